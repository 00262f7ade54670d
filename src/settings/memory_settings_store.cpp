/*
 * Keeps settings in a map and adds test hooks that count calls and simulate failures. read counts
 * itself and gives the default while a simulated unreadable reason is set. write and remove both
 * go through mayChange, which counts the attempt and refuses it on an unreadable store or when
 * failWrites is set, leaving the map unchanged.
 */
#include "settings/settings_store.h"

namespace {
std::string joinKey(std::string_view app, std::string_view section, std::string_view key)
{
    std::string k;
    // The separator keeps the triples apart: ("a","bc","d") and ("ab","c","d") give different
    // keys.
    k.append(app).push_back('\x1f');
    k.append(section).push_back('\x1f');
    k.append(key);
    return k;
}
} // namespace

std::string MemorySettingsStore::read(std::string_view app, std::string_view section, std::string_view key,
                                      std::string_view defaultValue)
{
    ++reads;
    if (!unreadableReason().empty())
        return std::string(defaultValue);
    auto it = values.find(joinKey(app, section, key));
    return it == values.end() ? std::string(defaultValue) : it->second;
}

bool MemorySettingsStore::mayChange()
{
    ++writes;
    if (!unreadableReason().empty()) {
        m_error = unreadable;
        return false;
    }
    if (failWrites) {
        m_error = "the settings could not be written (simulated failure)";
        return false;
    }
    return true;
}

bool MemorySettingsStore::remove(std::string_view app, std::string_view section, std::string_view key)
{
    if (!mayChange())
        return false;
    values.erase(joinKey(app, section, key));
    return true;
}

bool MemorySettingsStore::write(std::string_view app, std::string_view section, std::string_view key,
                                std::string_view value)
{
    if (!mayChange())
        return false;
    values[joinKey(app, section, key)] = std::string(value);
    return true;
}

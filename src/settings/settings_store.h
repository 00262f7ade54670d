#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// A per-user store of text values addressed by application, section and key.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    // The stored text, or defaultValue when the value does not exist.
    virtual std::string read(std::string_view app, std::string_view section, std::string_view key,
                             std::string_view defaultValue) = 0;
    // Creates or replaces the value and makes it durable. Returns false when
    // that failed; the reason is then in lastError() and the store keeps the
    // values it had before.
    virtual bool write(std::string_view app, std::string_view section, std::string_view key,
                       std::string_view value) = 0;
    // Takes the value out, durably; a value that does not exist is removed
    // already. Returns false when that failed: the reason is then in
    // lastError() and the store keeps the values it had before.
    virtual bool remove(std::string_view app, std::string_view section, std::string_view key) = 0;
    virtual std::string lastError() const = 0;

    // Why the stored settings exist but cannot be read (a folder or a pipe in
    // the file's place, no permission, a file too large): empty when they can
    // be read or do not exist yet. While it is not empty, reads give their
    // defaults and writes are refused, so nothing the player cannot see is
    // thrown away, until allowReplacingUnreadable() gives the player's word.
    virtual std::string unreadableReason() { return {}; }
    // The player chose to start afresh: later writes may replace what could
    // not be read, where that is possible.
    virtual void allowReplacingUnreadable() {}
};

// In-memory store for tests (and for a table that runs without a settings file).
class MemorySettingsStore : public ISettingsStore {
public:
    std::string read(std::string_view app, std::string_view section, std::string_view key,
                     std::string_view defaultValue) override;
    bool write(std::string_view app, std::string_view section, std::string_view key,
               std::string_view value) override;
    bool remove(std::string_view app, std::string_view section, std::string_view key) override;
    std::string lastError() const override { return m_error; }
    std::string unreadableReason() override { return replacingAllowed ? std::string() : unreadable; }
    void allowReplacingUnreadable() override { replacingAllowed = true; }

    // Test hooks: make the next writes (and removals) fail; count reads and
    // writes (a removal counts as a write).
    bool failWrites = false;
    // Test hook: the store acts as a file that cannot be read, for this reason.
    std::string unreadable;
    bool replacingAllowed = false;
    int reads = 0;
    int writes = 0;
    std::map<std::string, std::string> values; // "app\x1fsection\x1fkey" -> text

private:
    // Counts the attempt; false (with the reason) when the hooks refuse it.
    bool mayChange();

    std::string m_error;
};

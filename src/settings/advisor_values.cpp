#include "settings/advisor_values.h"

using namespace settings_keys;

StoredValue<bool> readAdvisorOpen(ISettingsStore& store)
{
    StoredValue<bool> r;
    r.storedText = store.read(kAdvisorApp, kAdvisorSection, kAdvisorOpenKey, "0");
    r.value = r.storedText == "1";
    r.fellBack = r.storedText != "0" && r.storedText != "1";
    return r;
}

bool writeAdvisorOpen(ISettingsStore& store, bool open)
{
    return store.write(kAdvisorApp, kAdvisorSection, kAdvisorOpenKey, open ? "1" : "0");
}

std::string readAdvisorStatistics(ISettingsStore& store)
{
    return store.read(kAdvisorApp, kAdvisorSection, kAdvisorStatisticsKey, "");
}

bool writeAdvisorStatistics(ISettingsStore& store, std::string_view text)
{
    return store.write(kAdvisorApp, kAdvisorSection, kAdvisorStatisticsKey, text);
}

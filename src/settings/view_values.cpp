/*
 * Turns stored zoom text into one of the offered steps and moves between neighbouring steps,
 * falling back to the first step when the text or the zoom is not one of them.
 */
#include "settings/view_values.h"

#include <algorithm>
#include <string>

using namespace settings_keys;

namespace view_zoom {

std::optional<int> parse(std::string_view text)
{
    for (int zoom : kSteps)
        if (text == std::to_string(zoom))
            return zoom;
    return std::nullopt;
}

std::optional<int> stepped(int zoom, int step)
{
    if (step == 0)
        return kNone;
    const auto* at = std::find(kSteps.begin(), kSteps.end(), zoom);
    if (at == kSteps.end())
        return kNone;
    // Only the sign of step counts: stepped(125, 3) gives 150, and stepped(200, 1) reaches index 4
    // and gives none.
    const auto index = (at - kSteps.begin()) + (step > 0 ? 1 : -1);
    if (index < 0 || index >= std::ssize(kSteps))
        return std::nullopt;
    return kSteps[size_t(index)];
}

} // namespace view_zoom

int readZoom(ISettingsStore& store)
{
    return view_zoom::parse(store.read(kViewApp, kViewSection, kZoomKey, "")).value_or(view_zoom::kNone);
}

bool writeZoom(ISettingsStore& store, int zoom)
{
    return store.write(kViewApp, kViewSection, kZoomKey, std::to_string(zoom));
}

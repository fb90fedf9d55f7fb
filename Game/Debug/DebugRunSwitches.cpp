/*
 * Splits a comma-separated list in place, without copying, and switches on the bool setting that
 * each name matches. TurnOn finds and trims the names, and FindBoolSwitch looks them up in both
 * groups.
 */
#include "Game/Debug/DebugRunSwitches.h"

#include "Core/Utility/Output.h"
#include "Core/Utility/Setting.h"
#include "Game/Debug/DebugWorldSettings.h"
#include "Game/Debug/RenderDebugSettings.h"

#include <cstring>

namespace
{
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The bool switch whose key is the length characters at name, or null.
Setting<bool>* FindBoolSwitch(const char* name, size_t length, RenderDebugSettings& renderDebug,
                              DebugWorldSettings& debugWorld)
{
    const auto matches = [name, length](const SettingBase& setting) {
        // The type test is what makes the static_cast below valid. The lengths are compared too,
        // because strncmp alone would accept a name that is only the beginning of a key.
        return setting.GetTypeId() == Setting<bool>::kTypeId && std::strlen(setting.GetName()) == length &&
               std::strncmp(setting.GetName(), name, length) == 0;
    };
    for (int32_t i = 0; i < RenderDebugSettings::kSettingCount; ++i)
    {
        if (matches(renderDebug.GetSetting(i)))
            return static_cast<Setting<bool>*>(&renderDebug.GetSetting(i));
    }
    for (int32_t i = 0; i < DebugWorldSettings::kSettingCount; ++i)
    {
        if (matches(debugWorld.GetSetting(i)))
            return static_cast<Setting<bool>*>(&debugWorld.GetSetting(i));
    }
    return nullptr;
}
}

int32_t DebugRunSwitches::TurnOn(const char* names, RenderDebugSettings& renderDebug, DebugWorldSettings& debugWorld)
{
    if (names == nullptr)
        return 0;
    int32_t refused = 0;
    const char* start = names;
    while (*start != '\0')
    {
        const char* end = start;
        while (*end != '\0' && *end != ',')
            ++end;
        const char* first = start;
        const char* last = end;
        // Both trims stop where first and last meet, so a name of blanks alone ends with length 0
        // and is skipped.
        while (first < last && IsBlank(*first))
            ++first;
        while (last > first && IsBlank(last[-1]))
            --last;
        const size_t length = static_cast<size_t>(last - first);
        // An empty name between two commas names nothing.
        if (length > 0)
        {
            Setting<bool>* setting = FindBoolSwitch(first, length, renderDebug, debugWorld);
            if (setting != nullptr)
            {
                setting->SetValue(true);
                // Silently: the groups are never saved, and "Debug-World" sends the state only in a match.
                setting->NotifyChanged(true);
                OUTPUT_PRINT("Debug switch %s turned on for this run", setting->GetName());
            }
            else
            {
                ++refused;
                // The name is not terminated at its end, so its length is passed as the precision.
                OUTPUT_PRINT("Debug switch \"%.*s\" refused: no bool switch of Render-Debug or Debug-World has that "
                             "name",
                             static_cast<int>(length), first);
            }
        }
        // Steps over a comma but stays on the terminator, which ends the loop; "a,b," gives the
        // two names a and b.
        start = *end == ',' ? end + 1 : end;
    }
    return refused;
}

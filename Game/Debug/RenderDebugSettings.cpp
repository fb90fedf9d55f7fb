/*
 * Builds the debug switches by expanding the RENDER_DEBUG_SETTINGS table once for each job:
 * counting the rows, constructing the members, naming them and noting their addresses, and listing
 * them for the debug windows. The terrain overlay has no row, so each of these steps adds it by
 * hand after the table. A new row therefore needs no edit here, only a higher kSettingCount in the
 * header.
 */
#include "Game/Debug/RenderDebugSettings.h"

namespace
{
// The listing column of the table.
constexpr bool kListed = true;
// The table's words Listed and Unlisted become these two constants when AddValues pastes a k in
// front of them.
constexpr bool kUnlisted = false;

// Each row turns into +1, so the whole table becomes a constant sum the compiler can check: 85
// rows and the overlay make 86.
#define RENDER_DEBUG_SETTINGS_COUNT(listing, type, key, defaultValue, group, name) +1
// The table's switches and the terrain overlay.
static_assert(RENDER_DEBUG_SETTINGS(RENDER_DEBUG_SETTINGS_COUNT) + 1 == RenderDebugSettings::kSettingCount);
#undef RENDER_DEBUG_SETTINGS_COUNT
}

// The leading comma lets each row follow the initializer before it, which is why the base class is
// initialized explicitly ahead of the table. #key makes the key string from the member's own name.
#define RENDER_DEBUG_SETTINGS_CONSTRUCT(listing, type, key, defaultValue, group, name) \
    , key(#key, kGroupName, defaultValue, kReflectedSetting)

RenderDebugSettings::RenderDebugSettings()
    : ReflectionAdaptor() RENDER_DEBUG_SETTINGS(RENDER_DEBUG_SETTINGS_CONSTRUCT)
    , EnabledTerrainOverlay("EnabledTerrainOverlay", kGroupName, 0, kReflectedSetting)
{
    // After the table index is 85, the last slot, which goes to the overlay. The static_assert
    // above keeps this fill in step with the size of the array.
    int32_t index = 0;
#define RENDER_DEBUG_SETTINGS_SET_UP(listing, type, key, defaultValue, group, name) \
    key.SetReflectionNames(name, group);                                            \
    settings[index++] = &key;
    RENDER_DEBUG_SETTINGS(RENDER_DEBUG_SETTINGS_SET_UP)
#undef RENDER_DEBUG_SETTINGS_SET_UP
    settings[index] = &EnabledTerrainOverlay;
}

#undef RENDER_DEBUG_SETTINGS_CONSTRUCT

void RenderDebugSettings::AddValues(ReflectionValueList& list)
{
#define RENDER_DEBUG_SETTINGS_ADD(listing, type, key, defaultValue, group, name) AddListedValues(list, key, k##listing);
    RENDER_DEBUG_SETTINGS(RENDER_DEBUG_SETTINGS_ADD)
#undef RENDER_DEBUG_SETTINGS_ADD
    EnabledTerrainOverlay.AddValues(list);
}

// An unlisted setting is only left out of the list; it is still constructed and can be reached by
// its member name and through GetSetting.
void RenderDebugSettings::AddListedValues(ReflectionValueList& list, SettingBase& setting, bool isListed)
{
    // The windows show the animation switch first, then what refines it.
    if (!isListed || &setting == &doAnimation)
        return;
    // The table has blending, interpolation, animation; adding the animation switch here turns
    // that into animation, blending, interpolation. Its own row is skipped above, so it appears
    // once. It depends on the blending row: were that one unlisted, the animation switch would
    // drop out of the list too.
    if (&setting == &doAnimationBlending)
        doAnimation.AddValues(list);
    setting.AddValues(list);
}

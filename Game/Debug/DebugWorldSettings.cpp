/*
 * Builds the debug world switches from the one macro list DEBUG_WORLD_SETTINGS, which is expanded
 * to construct, register and copy them. The list's order gives the indexes of settings, to which
 * kReflectionOrder refers. A change during a started game goes out through OnSettingChanged, which
 * has MakeState fill a command for the world client.
 */
#include "Game/Debug/DebugWorldSettings.h"

#include "Core/Utility/Output.h"
#include "Game/Command/Type/ExecuteDebugActionCommand.h"
#include "Game/World/DebugWorldState.h"
#include "Game/WorldClient/WorldClient.h"

namespace
{
// The debug windows' order, by index into the construction order: the wave, creep, day-night,
// experience, capture, pure-damage and cannot-be-damaged switches after the wave start, surrender
// and first-spawner switches.
constexpr int32_t kReflectionOrder[DebugWorldSettings::kSettingCount] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
    25, 26, 27, 18, 19, 20, 21, 22, 23, 24, 28, 29, 30, 31, 32, 33, 34, 35};

#define DEBUG_WORLD_SETTINGS_COUNT(type, key, group, defaultValue, name) +1
// Each entry expands to +1, so the list becomes a sum that equals its number of entries. An entry
// added without raising kSettingCount stops the build here, before the constructor could write
// past settings.
static_assert(DEBUG_WORLD_SETTINGS(DEBUG_WORLD_SETTINGS_COUNT) == DebugWorldSettings::kSettingCount);
#undef DEBUG_WORLD_SETTINGS_COUNT
}

#define DEBUG_WORLD_SETTINGS_CONSTRUCT(type, key, group, defaultValue, name) \
    , key(#key, group, defaultValue, kReflectedSetting)

DebugWorldSettings::DebugWorldSettings()
    : ReflectionAdaptor() DEBUG_WORLD_SETTINGS(DEBUG_WORLD_SETTINGS_CONSTRUCT)
{
    int32_t index = 0;
#define DEBUG_WORLD_SETTINGS_SET_UP(type, key, group, defaultValue, name) \
    key.SetReflectionNames(name, kReflectionGroupName);                   \
    key.AddChangedCallback(this);                                         \
    settings[index++] = &key;
    DEBUG_WORLD_SETTINGS(DEBUG_WORLD_SETTINGS_SET_UP)
#undef DEBUG_WORLD_SETTINGS_SET_UP
}

#undef DEBUG_WORLD_SETTINGS_CONSTRUCT

DebugWorldSettings::~DebugWorldSettings()
{
    for (int32_t i = 0; i < kSettingCount; ++i)
        settings[i]->RemoveChangedCallback(this);
}

void DebugWorldSettings::AddValues(ReflectionValueList& list)
{
    // Position 18 of the list shows the setting constructed at index 25. The table must name each
    // index once, or a setting would be missing or listed twice.
    for (const int32_t index : kReflectionOrder)
        settings[index]->AddValues(list);
}

void DebugWorldSettings::OnSettingChanged(SettingBase& setting)
{
    bool isOwn = false;
    for (int32_t i = 0; i < kSettingCount; ++i)
        isOwn = isOwn || settings[i] == &setting;
    ASSERT_AS(isOwn, "false");
    // Outside a started game the host takes the switches with its new game instead.
    if (worldClient == nullptr || !worldClient->IsGameStarted())
        return;
    ExecuteDebugActionCommand command;
    command.action = ExecuteDebugActionType::SyncDebugWorldState;
    // The whole state is sent, not just the switch that changed.
    MakeState(command.debugWorldState);
    worldClient->SendCommand(command);
}

void DebugWorldSettings::MakeState(DebugWorldState& state) const
{
// Copies by equal names, so each key in the list needs a field of that name in DebugWorldState, or
// this does not compile.
#define DEBUG_WORLD_SETTINGS_TAKE(type, key, group, defaultValue, name) state.key = key.GetValue();
    DEBUG_WORLD_SETTINGS(DEBUG_WORLD_SETTINGS_TAKE)
#undef DEBUG_WORLD_SETTINGS_TAKE
}

/*
 * Turns changes of the setting into game signals. Set and any other notifier of the setting meet
 * in OnSettingChanged, which compares with toldValue, so a repeated notification of the same value
 * sends nothing.
 */
#include "Game/Debug/DebugHudTestState.h"

#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"

DebugHudTestState::DebugHudTestState(const char* groupName)
    : state("hudTestState", groupName, kNone)
{
    state.AddChangedCallback(this);
}

DebugHudTestState::~DebugHudTestState()
{
    state.RemoveChangedCallback(this);
}

void DebugHudTestState::Set(int32_t newValue)
{
    if (newValue == state.GetValue())
        return;
    state.SetValue(newValue);
    state.NotifyChanged(false);
}

void DebugHudTestState::OnSettingChanged(SettingBase& setting)
{
    if (!ASSERT(&setting == &state))
        return;
    const int32_t newValue = state.GetValue();
    if (newValue == toldValue)
        return;
    GameSignal signal(GameSignalType::DebugHudTestStateChanged);
    signal.previousValue = toldValue;
    signal.value = newValue;
    // Updated before sending, so a handler that calls Set again gets the right previous value and
    // is not told the old change twice.
    toldValue = newValue;
    SendGameSignal(signal);
}

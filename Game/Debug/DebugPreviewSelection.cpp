/*
 * Turns changes of a debug setting into a game signal. Set and changes made on the setting itself
 * both arrive in OnSettingChanged, which compares with the value last told, so a repeated
 * notification sends nothing.
 */
#include "Game/Debug/DebugPreviewSelection.h"

#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"

DebugPreviewSelection::DebugPreviewSelection(const char* groupName)
    : selection("previewSelection", groupName, kNone)
    , previewText("previewText", groupName, SettingString("A message to look at, long enough to wrap over two lines."))
{
    selection.AddChangedCallback(this);
}

DebugPreviewSelection::~DebugPreviewSelection()
{
    selection.RemoveChangedCallback(this);
}

void DebugPreviewSelection::Set(int32_t newValue)
{
    if (newValue == selection.GetValue())
        return;
    selection.SetValue(newValue);
    selection.NotifyChanged(false);
}

void DebugPreviewSelection::OnSettingChanged(SettingBase& setting)
{
    if (!ASSERT(&setting == &selection))
        return;
    const int32_t newValue = selection.GetValue();
    if (newValue == toldValue)
        return;
    GameSignal signal(GameSignalType::DebugPreviewSelectionChanged);
    signal.previousValue = toldValue;
    signal.value = newValue;
    // Stored before sending, so that a handler that changes the selection again is compared with
    // the new value and not the old one.
    toldValue = newValue;
    SendGameSignal(signal);
}

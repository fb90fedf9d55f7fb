/*
 * Acts as its own text callback, so the remaining seconds are formatted anew each time the text is
 * filled.
 */
#include "Game/Window/Options/TimeRemainingLabel.h"

#include "Core/String/DynamicString.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringLib.h"
#include "Game/Window/Options/OptionsDialogSaveVideoSettingsDialog.h"

TimeRemainingLabel::TimeRemainingLabel(const OptionsDialogSaveVideoSettingsDialog& dialog_)
    : ScreenLabel(kWindowName)
    , dialog(dialog_)
{
    SetTextCallback(this);
}

TimeRemainingLabel::~TimeRemainingLabel()
{
    SetTextCallback(nullptr);
}

void TimeRemainingLabel::FillText(const Window&, char* buffer, int32_t capacity) const
{
    // No decimals, rounded to the nearest: 9.6 seconds shows as 10, and 0.4 as 0 though time is
    // left.
    const FixedString<32> seconds("%.*f", 0, static_cast<double>(dialog.TimeRemaining()));
    DynamicString text;
    labelDef.timeRemainingFormat.Format(text, seconds.GetBuffer());
    StringCopy(buffer, static_cast<size_t>(capacity), text);
}

/*
 * Looks the caption up through the parent panel whenever the text is asked for, storing none
 * itself.
 */
#include "Game/Window/Options/RebindKeyButton.h"

#include "Game/Window/Options/KeybindInputTexts.h"
#include "Game/Window/Options/KeybindKeyPanel.h"

RebindKeyButton::RebindKeyButton(const KeybindKeyPanel& panel_, bool isPrimary_)
    : ScreenButton(kWindowName)
    , panel(panel_)
    , isPrimary(isPrimary_)
{
}

void RebindKeyButton::GetText(char* buffer, int32_t capacity) const
{
    if (capacity > 0)
        buffer[0] = '\0';
    // Binding 0 is the primary, 1 the secondary; without an input the caption stays empty.
    if (panel.GetInputId() != KeybindKeyPanel::kNoInput)
        FillInputMappingText(panel.InputStrings(), panel.GetInputId(), isPrimary ? 0 : 1, buffer, capacity);
}

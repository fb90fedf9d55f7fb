/*
 * Looks up the input through the parent panel on each call, for both the name drawn and the card,
 * so the label keeps no copy of either.
 */
#include "Game/Window/Options/RebindKeyLabel.h"

#include "Core/String/StringLib.h"
#include "Game/Input/GameInputStrings.h"
#include "Game/Window/Options/KeybindInputTexts.h"
#include "Game/Window/Options/KeybindKeyPanel.h"

RebindKeyLabel::RebindKeyLabel(const KeybindKeyPanel& panel_)
    : ScreenLabel(kWindowName)
    , panel(panel_)
{
}

bool RebindKeyLabel::IgnoresMouse(const Point&) const
{
    // Its card is the input's.
    return false;
}

void RebindKeyLabel::GetText(char* buffer, int32_t capacity) const
{
    if (capacity <= 0)
        return;
    // Emptied first, so a missing string table or input leaves an empty text.
    buffer[0] = '\0';
    const GameInputStrings* strings = panel.InputStrings();
    if (strings != nullptr && panel.GetInputId() != KeybindKeyPanel::kNoInput)
        StringCopy(buffer, capacity, strings->GetInputName(panel.GetInputId()));
}

void RebindKeyLabel::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    // Without an input the card is left as it came.
    if (panel.GetInputId() != KeybindKeyPanel::kNoInput)
        FillInputCard(card, panel.InputStrings(), panel.GetInputId(), GameInfoCardAnchorType::TopLeft, Area());
}

/*
 * Fills the card of a mute button from the mute state that its row reports. The state is asked
 * each time the card is filled, so the texts follow the latest answer.
 */
#include "Game/Window/Hud/ScoreWindow/MutePlayerButton.h"

#include "Game/Window/Hud/ScoreWindow/ScoreWindowTeamMemberPanel.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"

MutePlayerButton::MutePlayerButton(bool isVoice_)
    : ScreenButton("MutePlayerButton", def)
    , isVoice(isVoice_)
{
}

MutePlayerButton::~MutePlayerButton() = default;

void MutePlayerButton::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    if (owner == nullptr)
        return;
    const MutePlayerInfoCardDef& texts = def.infoCardDef;
    // The button passes itself, so the row can tell which of its buttons is asking.
    const bool isMuted = owner->IsMuted(*this);
    const BrushId& icon = isMuted ? texts.unmutePlayerIcon : texts.mutePlayerIcon;
    const char* title = (isMuted ? texts.unmutePlayerTitle : texts.mutePlayerTitle).GetText();
    const char* desc = (isMuted ? texts.unmutePlayerDesc : texts.mutePlayerDesc).GetText();
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::TopLeft, Area());
    // The icon goes in with the title, so an empty title drops both, while the description is
    // judged separately.
    if (title != nullptr && title[0] != '\0')
        renderer.AddTitle(GameInfoCardTitleType::Standard, icon.GetBrush(), title);
    if (desc != nullptr && desc[0] != '\0')
        renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description, desc);
}

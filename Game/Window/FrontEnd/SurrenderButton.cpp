/*
 * Builds the surrender button's card from the state of the local player's team. FillCard finds
 * that state through FindLocalTeamSurrender, picks one description by the first condition that
 * holds, and adds the wait, formatted by FormatTimeUntilNextVote, only when no vote is running or
 * possible and the match goes on. Nothing is kept between calls, so a fill shows the state at that
 * moment.
 */
#include "Game/Window/FrontEnd/SurrenderButton.h"

#include "Core/Time/TimeOfDay.h"
#include "Core/Utility/Output.h"
#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/World/Surrender/WorldSurrender.h"
#include "Game/World/Surrender/WorldTeamSurrender.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

SurrenderButton::SurrenderButton(FrontEnd& owner_)
    : ScreenButton(kWindowName, surrenderDef)
    , owner(owner_)
{
}

SurrenderButton::~SurrenderButton() = default;

const WorldTeamSurrender* SurrenderButton::FindLocalTeamSurrender(WorldClient* worldClient)
{
    World* world = worldClient != nullptr ? worldClient->GetWorld() : nullptr;
    if (world == nullptr || worldClient->GetActivePlayer().GetPlayer() == nullptr)
        return nullptr;
    const int32_t teamIndex = worldClient->GetActivePlayer().TeamIndex();
    if (teamIndex != 0 && teamIndex != 1)
        return nullptr;
    return world->Surrender().FindTeam(teamIndex);
}

void SurrenderButton::FormatTimeUntilNextVote(float seconds, FixedString<64>& out)
{
    out.Clear();
    // A time already passed (or not a number) is no wait: never a negative clock.
    if (!(seconds > 0.0f))
        return;
    // 125 s splits into 2 minutes and 5 seconds and gives " 2:05"; 42 s has no minutes and gives
    // "42". Hours are folded into the minutes, so 3900 s reads "65:00".
    const TimeOfDay time(seconds);
    if (time.minutes > 0.0f)
        out.Format("%2.0f:%02.0f", static_cast<double>(time.hours * 60.0f + time.minutes),
                   static_cast<double>(time.seconds));
    else if (time.seconds > 0.0f)
        out.Format("%2.0f", static_cast<double>(time.seconds + 60.0f * (time.minutes + 60.0f * time.hours)));
}

void SurrenderButton::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    FillCard(card.GetRenderer());
}

void SurrenderButton::FillCard(GameInfoCardRenderer& renderer)
{
    WorldClient* worldClient = owner.GetWorldClient();
    const WorldTeamSurrender* team = FindLocalTeamSurrender(worldClient);
    if (team == nullptr)
        return;
    // A team that was found also proves the client and its world, so both are used from here
    // without a test.
    const World& world = *worldClient->GetWorld();
    const SurrenderButtonInfoCardDef& def = surrenderDef.infoCardDef;
    // The renderer must come without an anchor, since this fill sets its own.
    ASSERT_AS(renderer.GetAnchorType() == GameInfoCardAnchorType::Invalid,
              "_anchorType == GameInfoCardAnchorType::Invalid");
    renderer.SetAnchor(GameInfoCardAnchorType::TopRight, Area());
    renderer.AddTitle(GameInfoCardTitleType::Standard, def.titleIcon.GetBrush(), def.titleText.GetText());

    FixedString<64> timeText;
    const char* description = "";
    // The order matters: a running vote is told before a possible one, and the match's end before
    // the wait, so a finished match shows no countdown.
    if (team->IsVoteActive())
        description = def.voteActiveDesc.GetText();
    else if (team->CanTeamInitiateVote())
        description = def.voteNotActiveDesc.GetText();
    else if (world.GetGameOver().IsGameOver())
        description = def.gameOverDesc.GetText();
    else
    {
        description = def.voteUnavailableDesc.GetText();
        FormatTimeUntilNextVote(team->GetNextVoteAllowedTime() - world.GetTimeSeconds(), timeText);
    }
    // An empty description adds no section, so the card gets no gap without words.
    if (description != nullptr && description[0] != '\0')
    {
        renderer.BeginSection();
        renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description, description);
        renderer.AddSectionGap();
    }
    if (!timeText.IsEmpty())
    {
        renderer.BeginSection();
        renderer.AddLabelAndValue(GameInfoCardTextColor::Label, def.timeUntilNextVoteLabel.GetText(),
                                  timeText.GetBuffer());
        renderer.AddSectionGap();
    }
}

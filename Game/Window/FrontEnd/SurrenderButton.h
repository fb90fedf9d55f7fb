// The in-game menu's button that votes to surrender ("SurrenderButton"). Its card tells where the
// local player's team stands: a vote running, a vote possible now, the match over, or how long until
// the team may vote again. It shows nothing without a surrender state (no client world, no active
// player, or a player outside teams 0 and 1). Main thread only.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/Window/FrontEnd/SurrenderButtonDef.h"
#include "Game/Window/Screen/ScreenButton.h"

class FrontEnd;
class GameInfoCardRenderer;
class WorldClient;
class WorldTeamSurrender;

class SurrenderButton : public ScreenButton
{
public:
    static constexpr const char* kWindowName = "SurrenderButton";

    // owner: not owned, outlives the button; its client world is the one asked.
    explicit SurrenderButton(FrontEnd& owner);
    ~SurrenderButton() override;
    SurrenderButton(const SurrenderButton&) = delete;
    SurrenderButton& operator=(const SurrenderButton&) = delete;

    // The surrender state of the client world's active player's team; null without one.
    static const WorldTeamSurrender* FindLocalTeamSurrender(WorldClient* worldClient);
    // "%2.0f:%02.0f" (whole minutes, seconds) from a minute on, "%2.0f" (seconds) below it, empty
    // when nothing is left or the time has passed.
    static void FormatTimeUntilNextVote(float seconds, FixedString<64>& out);

    // The team's vote state as the card's title, description and time until the next vote.
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;
    // The same lines into the card's renderer, in either pass.
    void FillCard(GameInfoCardRenderer& renderer);

    SurrenderButtonDef& GetSurrenderDef() { return surrenderDef; }

private:
    FrontEnd& owner;
    SurrenderButtonDef surrenderDef;
};

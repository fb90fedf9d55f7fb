// The team window's score ("TeamScoreLabel"): its team's hero kills taken down to a whole number,
// with the card of its definition below it.
#pragma once

#include "Game/Window/Screen/ScreenInfoCardCallback.h"
#include "Game/Window/Screen/ScreenLabel.h"
#include "Game/Window/Screen/ScreenTextCallback.h"

class TeamStatusWindow;

class TeamScoreLabel : public ScreenLabel, private ScreenTextCallback, private ScreenInfoCardCallback
{
public:
    static constexpr const char* kWindowName = "TeamScoreLabel";

    // owner outlives the label and keeps its card's definition.
    explicit TeamScoreLabel(TeamStatusWindow& owner);
    ~TeamScoreLabel() override;

    using ScreenLabel::FillGameInfoCard;

private:
    void FillText(const Window& window, char* buffer, int32_t capacity) const override;
    void FillGameInfoCard(Window& window, GameInfoCard& card, const Point& cursor) override;

    TeamStatusWindow& owner;
};

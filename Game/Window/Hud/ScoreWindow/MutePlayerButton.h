// One of a score row's two mute buttons ("MutePlayerButton"): the chat one or the voice one. Its
// row answers whether it shows, whether it is drawn selected (muted) and what a press does; the
// button's card offers to mute or to unmute.
#pragma once

#include "Game/Window/Hud/ScoreWindow/MutePlayerButtonDef.h"
#include "Game/Window/Screen/ScreenButton.h"

class ScoreWindowTeamMemberPanel;

class MutePlayerButton : public ScreenButton
{
public:
    explicit MutePlayerButton(bool isVoice);
    ~MutePlayerButton() override;

    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    void SetOwner(const ScoreWindowTeamMemberPanel* row) { owner = row; }
    bool IsVoice() const { return isVoice; }
    MutePlayerButtonDef& GetDef() { return def; }

private:
    const bool isVoice;
    const ScoreWindowTeamMemberPanel* owner = nullptr;
    MutePlayerButtonDef def;
};

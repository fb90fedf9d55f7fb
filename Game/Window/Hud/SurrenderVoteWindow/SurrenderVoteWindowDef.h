// The surrender vote window's definition "surrenderVoteWindow" of the HUD's: the panel's keys, how
// far below the HUD's anchor point the window's bottom lies ("bottomOffset"), its size and underlay
// before the local player has answered ("unansweredSize", "unasweredUnderlay", the label spelled
// so in the data) and after ("answeredSize", "answeredUnderlay"), then its children's definitions
// (which they own and this names) and the sound played as the window shows ("onIsVisibleSound").
#pragma once

#include "Core/Math/Size.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Sound/SoundId.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

#include <cstdint>

class ScreenButtonDef;
class ScreenLabelDef;
class VoteStatePanelDef;

class SurrenderVoteWindowDef : public ScreenPanelDef
{
public:
    // Each definition outlives this.
    SurrenderVoteWindowDef(ScreenLabelDef& titleLabel, VoteStatePanelDef& voteStatePanel, ScreenPanelDef& buttonsPanel,
                           ScreenButtonDef& acceptButton, ScreenButtonDef& declineButton);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    int32_t bottomOffset = 0;
    Size unansweredSize{0, 0};
    BrushId unansweredUnderlay;
    Size answeredSize{0, 0};
    BrushId answeredUnderlay;
    SoundId onIsVisibleSound;

private:
    template <typename Io>
    void Visit(Io& io);

    ScreenLabelDef& titleLabel;
    VoteStatePanelDef& voteStatePanel;
    ScreenPanelDef& buttonsPanel;
    ScreenButtonDef& acceptButton;
    ScreenButtonDef& declineButton;
};

// The vote state panel's definition: the panel's keys, its layout before and after the local
// player has answered, the member slots' definition (which the slots panel owns and this names),
// and the countdown bar's place and look before and after the answer.
#pragma once

#include "Core/Window/WindowLayout.h"
#include "Game/UserInterface/CompositeBarRenderData.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class SurrenderVoteWindowSlotsPanelDef;

class VoteStatePanelDef : public ScreenPanelDef
{
public:
    // slotsPanel: outlives this.
    explicit VoteStatePanelDef(SurrenderVoteWindowSlotsPanelDef& slotsPanel);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout unansweredLayout;
    WindowLayout answeredLayout;
    WindowLayout unansweredCountdownBarLayout;
    CompositeBarRenderData unansweredCountdownBarRenderData;
    WindowLayout answeredCountdownBarLayout;
    CompositeBarRenderData answeredCountdownBarRenderData;

private:
    template <typename Io>
    void Visit(Io& io);

    SurrenderVoteWindowSlotsPanelDef& slotsPanel;
};

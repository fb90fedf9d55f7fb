// The look every score panel of the duel window shares: where the kill limit's icon and the
// threshold number stand, the threshold's font, both sides' bars and their look, and both sides'
// pips and their look.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/UserInterface/CompositeBarRenderData.h"
#include "Game/UserInterface/PipCountRenderData.h"

class DuelScoreSharedDef : public Archivable
{
public:
    // "iconLayout", "thresholdTextLayout", "thresholdTextFont", "friendlyBarLayout",
    // "enemyBarLayout", "barData", "friendlyPipCountLayout", "enemyPipCountLayout", "pipCountData".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout iconLayout;
    WindowLayout thresholdTextLayout;
    FontRef thresholdTextFont;
    WindowLayout friendlyBarLayout;
    WindowLayout enemyBarLayout;
    CompositeBarRenderData barData;
    WindowLayout friendlyPipCountLayout;
    WindowLayout enemyPipCountLayout;
    PipCountRenderData pipCountData;

private:
    template <typename Io>
    void Visit(Io& io);
};

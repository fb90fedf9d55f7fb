// The top bar team panel's definition: the styled panel's keys, the definitions of "centerPanel",
// "leftEndCap" and "rightEndCap", then, only for a panel with team windows, the members' shared
// look ("teamStatusWindowSharedDef") and both team windows' definitions
// ("alliedTeamStatusWindow", "enemyTeamStatusWindow"), and last the definition of the derived top
// bar's own child under the child's label. The parts own their definitions; this names them.
#pragma once

#include "Game/Window/Screen/ScreenPanelDef.h"

class HudTopBarTeamPanel;

class HudTopBarTeamPanelDef : public ScreenPanelDef
{
public:
    // panel: the panel whose parts the definition names, outliving it.
    explicit HudTopBarTeamPanelDef(HudTopBarTeamPanel& panel);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Once, before the definition is read: the derived top bar's own child, read under label after
    // the team keys. childDef outlives this; label is a string literal.
    void SetOwnChild(const char* label, ScreenPanelDef& childDef);

private:
    template <typename Io>
    void Visit(Io& io);

    HudTopBarTeamPanel& panel;
    const char* ownChildLabel = nullptr;
    ScreenPanelDef* ownChildDef = nullptr;
};

// How one kind of ping is drawn: its variant on the ground and, unless the kind uses that one
// everywhere, its variants on a friendly and on an enemy unit.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Window/Hud/PingDef.h"

class PingRenderDef : public Archivable
{
public:
    // "atPosition", "hasUnitDefs" and with it "onFriendlyUnit", "onEnemyUnit".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The variant of a ping on a unit of the active player's team (friendly) or another, or on
    // the ground.
    const PingDef& Def(bool isOnUnit, bool isFriendly) const;

    // Loads the 3D decal textures of the variants shown in the 3D view; the teardown gives back
    // those of all three.
    void RenderSetup();
    void RenderTeardown();

    PingDef atPosition;
    bool hasUnitDefs = true;
    PingDef onFriendlyUnit;
    PingDef onEnemyUnit;

private:
    template <typename Io>
    void Visit(Io& io);
};

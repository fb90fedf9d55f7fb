// An actor's unit speaks one of its voice lines to the local player.
#pragma once

#include "Game/Render/Unit/UnitDialogType.h"
#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"

class PlayUnitDialogOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    // "dialogActor", "dialogType".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Only a world with a client speaks; the simulation is not touched.
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;

    WorldActionActor dialogActor = WorldActionActor::Invalid;
    UnitDialogType dialogType = UnitDialogType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};

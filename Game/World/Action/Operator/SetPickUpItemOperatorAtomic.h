// Chooses which of its items a pick-up unit grants.
#pragma once

#include "Game/Entity/EntityDefId.h"
#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"

class SetPickUpItemOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    // "pickUpItem".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;
    // The item must name an item definition.
    void Validate(const EntityDef& requestingDef) const override;

    EntityDefId pickUpItem;

private:
    template <typename Io>
    void Visit(Io& io);
};

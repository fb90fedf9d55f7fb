// One side's part of the VIP escort quest: its waiting VIP and the agent marking the pick-up, the
// VIP item once a hero carries it, and its chain of checkpoints still to complete with the
// capturable unit at the current one.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/EntityList.h"

#include <cstdint>

class Entity;

class VIPEscortTeamState : public Archivable, public Checksummable
{
public:
    // "vipPickupUnit", "vipPickUpBuffAgent", "vipPickupItem", "totalCheckpointCount",
    // "checkpointBuffAgents", "checkpointUnit", "pickupPosition".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    // The unit is gone: every reference to it is cleared.
    void Forget(const Entity& unit);
    // The hero carrying the VIP item; null while nobody does.
    Entity* VIPHero() const;

    Entity* vipPickupUnit = nullptr;
    Entity* vipPickUpBuffAgent = nullptr;
    Entity* vipPickupItem = nullptr;
    int32_t totalCheckpointCount = 0;
    // In chain order; the first is the current checkpoint.
    EntityList checkpointBuffAgents;
    Entity* checkpointUnit = nullptr;
    // On the ground.
    Vector3 pickupPosition;

private:
    template <typename Io>
    void Visit(Io& io);
};

// What an order asks of a unit's move: its kind, the target point, unit or direction, where it
// counts as arrived and whether it may end by itself.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Unit/Movement/UnitMovePhysicsEnums.h"

class Entity;

class UnitMoveParams : public Archivable, public Checksummable
{
public:
    // "moveType" (as a number), "targetPosition", "targetDefId", "targetEntity",
    // "arrivalDistance", "offset", "canAngularBeDone", "avoidTowers". The target entity travels
    // through the registry of the world state being read or written.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The fields in archive order: the move type's number, floats by their bits, the definition's
    // index (-1 for none), the target's id, booleans as 1 or 0; a 32-bit wrap-around sum.
    void GetChecksum(int32_t& checksum) const override;
    // The checksum's two parts: the plain values, which the bytes of moveType, targetPosition,
    // ArrivalDistance(), offset and the two flags decide, and the definition and unit named.
    uint32_t ValuesChecksum() const;
    // Inline, since every unit's move sums it at every world checksum; an empty id, as most moves
    // carry, gives -1 without a look-up.
    uint32_t ReferencesChecksum() const
    {
        const int32_t defIndex = targetDefId.IsEmpty() ? -1 : targetDefId.ResolvedIndex(false);
        return static_cast<uint32_t>(defIndex) + EntityIdTerm(targetEntity);
    }

    // A negative distance is stored as 0.
    void SetArrivalDistance(float distance) { arrivalDistance = distance < 0.0f ? 0.0f : distance; }
    float ArrivalDistance() const { return arrivalDistance; }

    UnitMovePhysicsMoveType moveType = UnitMovePhysicsMoveType::Invalid;
    // A position, or a unit direction for MoveInDirection and TurnToDirection.
    Vector3 targetPosition;
    // Carried for the order; the motion does not read it.
    EntityDefId targetDefId;
    // The target unit of MoveToEntityBoundary, MoveToEntityPosition and TurnToEntity.
    Entity* targetEntity = nullptr;
    // Added to the target point; for MoveToEntityBoundary it also orients the boundary offset.
    Vector3 offset;
    // When false the move never finishes by itself and runs until it is stopped.
    bool canAngularBeDone = true;
    bool avoidTowers = false;

private:
    float arrivalDistance = 0.0f;

    template <typename Io>
    void Visit(Io& io);
};

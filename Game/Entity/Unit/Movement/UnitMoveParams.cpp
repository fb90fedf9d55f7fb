/*
 * Archives an order's move parameters and sums them for the world checksum; one Visit serves both
 * directions, so the field order stays the same.
 */
#include "Game/Entity/Unit/Movement/UnitMoveParams.h"

#include "Core/Type/ContainerChecksum.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UnitMoveParams)

template <typename Io>
void UnitMoveParams::Visit(Io& io)
{
    int32_t type = io.IsReading() ? -1 : static_cast<int32_t>(moveType);
    io.Int("moveType", type);
    if (io.IsReading() && (type < -1 || type >= kUnitMovePhysicsMoveTypeCount))
    {
        // A number outside the range is reported and replaced by -1, so the cast below never makes
        // a move type that the switches do not know.
        io.archive.ReportErrorFormat("%s out of range. %d read but only -1 to %d allowed.", "moveType", type,
                                     kUnitMovePhysicsMoveTypeCount - 1);
        type = -1;
    }
    moveType = static_cast<UnitMovePhysicsMoveType>(type);
    io.Vector3("targetPosition", targetPosition);
    io.Field("targetDefId", targetDefId);
    WorldEntities* entities = io.Entities();
    // Without a registry the reference can't be resolved, and targetEntity stays as it was.
    if (entities != nullptr)
        io.EntityReference(*entities, "targetEntity", &targetEntity, EntityType::Unit);
    float distance = io.IsReading() ? 0.0f : arrivalDistance;
    io.Float("arrivalDistance", distance);
    // Goes through the setter, so a stored -2 arrives as 0.
    if (io.IsReading())
        SetArrivalDistance(distance);
    io.Vector3("offset", offset);
    io.Bool("canAngularBeDone", canAngularBeDone);
    io.Bool("avoidTowers", avoidTowers);
}

void UnitMoveParams::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ValuesChecksum() + ReferencesChecksum());
}

uint32_t UnitMoveParams::ValuesChecksum() const
{
    return static_cast<uint32_t>(moveType) + ElementChecksum(targetPosition) + ElementChecksum(arrivalDistance) +
           ElementChecksum(offset) + ElementChecksum(canAngularBeDone) + ElementChecksum(avoidTowers);
}

/*
 * Stores, sums and compares the order a mission gives to a recruit's bot. Visit, the checksum and
 * operator== cover the same ten fields, so a new field has to be added to all three. The plain
 * values are summed through valuesSum, while the targets' ids are added at each call.
 */
#include "Game/Entity/Mission/MissionObjective.h"

#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/AutoCastStance.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Mission/MissionObjectiveType.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

namespace
{
// In these three ranges -1 is the lowest value allowed and the count less one, or 2, the highest.
const IntFormat kObjectiveTypeFormat = IntFormat::InRange(-1, kMissionObjectiveTypeCount - 1);
const IntFormat kAttackMoveTypeFormat = IntFormat::InRange(-1, 2);
const IntFormat kAutoCastStanceFormat = IntFormat::InRange(-1, kAutoCastStanceCount - 1);

// Order matters: the same two units listed the other way round are not equal. The count test lets
// j advance without an end test of its own.
bool HaveEqualElements(const EntityList& a, const EntityList& b)
{
    if (a.Count() != b.Count())
        return false;
    EntityList::ConstIterator j = b.Begin();
    for (EntityList::ConstIterator i = a.Begin(); i != a.End(); ++i, ++j)
    {
        if (*i != *j)
            return false;
    }
    return true;
}

// No tolerance: the smallest change in a coordinate makes a different objective.
bool AreExactlyEqual(const Vector3& a, const Vector3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
} // namespace

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(MissionObjective)

template <typename Io>
void MissionObjective::Visit(Io& io)
{
    WorldEntities* entities = io.Entities();
    // Nothing is visited without the entities, not even the plain numbers, so a read leaves the
    // objective as it was.
    if (!ASSERT(entities != NULL))
        return;
    io.Int("missionObjectiveType", missionObjectiveType, kObjectiveTypeFormat);
    io.EntityReferenceList(*entities, "targetUnits", targetUnits);
    io.EntityReference(*entities, "targetUnit", &targetUnit);
    io.Vector3("targetPosition", targetPosition);
    io.Float("duplicateTargetPositionTolerence", duplicateTargetPositionTolerence);
    io.Vector3("offset", offset);
    io.Float("arrivalTolerence", arrivalTolerence);
    io.Int("laneIndex", laneIndex);
    io.Int("attackMoveType", attackMoveType, kAttackMoveTypeFormat);
    // A record without the key has no stance of its own.
    if (io.IsReading())
        defaultMissionAutoCastStance = -1;
    io.Int("defaultMissionAutoCastStance", defaultMissionAutoCastStance, kAutoCastStanceFormat);
}

void MissionObjective::GetChecksum(int32_t& checksum) const
{
    // The run of 44 bytes goes from targetPosition to the stance: 12 + 4 + 12 + 4 + 4 + 4 + 4. A
    // field added between them changes that number and belongs in SumValues too.
    const uint32_t values = valuesSum.Get([this] { return SumValues(); }, RunOf(missionObjectiveType),
                                          RunOf<44>(targetPosition, defaultMissionAutoCastStance));
    checksum = static_cast<int32_t>(values + targetUnits.IdChecksum() + ElementChecksum(targetUnit));
}

uint32_t MissionObjective::SumValues() const
{
    // Unsigned, so that negative values such as a stance of -1 and overflows wrap in a defined
    // way.
    uint32_t sum = static_cast<uint32_t>(missionObjectiveType);
    sum += ElementChecksum(targetPosition);
    sum += ElementChecksum(duplicateTargetPositionTolerence);
    sum += ElementChecksum(offset);
    sum += ElementChecksum(arrivalTolerence);
    sum += static_cast<uint32_t>(laneIndex);
    sum += static_cast<uint32_t>(attackMoveType);
    sum += static_cast<uint32_t>(defaultMissionAutoCastStance);
    return sum;
}

// Decides whether a repeated objective counts as the same one; the cached sum takes no part in it.
bool MissionObjective::operator==(const MissionObjective& other) const
{
    return missionObjectiveType == other.missionObjectiveType && HaveEqualElements(targetUnits, other.targetUnits) &&
           targetUnit == other.targetUnit && AreExactlyEqual(targetPosition, other.targetPosition) &&
           duplicateTargetPositionTolerence == other.duplicateTargetPositionTolerence &&
           AreExactlyEqual(offset, other.offset) && arrivalTolerence == other.arrivalTolerence &&
           laneIndex == other.laneIndex && attackMoveType == other.attackMoveType &&
           defaultMissionAutoCastStance == other.defaultMissionAutoCastStance;
}

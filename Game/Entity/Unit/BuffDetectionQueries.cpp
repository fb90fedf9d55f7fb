/*
 * Answers detection's questions from a buff's IBuff part, through a global pointer that starts at
 * the program's own instance.
 */
#include "Game/Entity/Unit/BuffDetectionQueries.h"

#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"

namespace
{
const BuffDetectionQueries g_programBuffDetectionQueries;
} // namespace

const BuffDetectionQueries* g_buffDetectionQueries = &g_programBuffDetectionQueries;

float BuffDetectionQueries::FloatModifier(const Entity& buff, UnitFloatModifierType type) const
{
    return buff.IBuff() != nullptr ? buff.IBuff()->FloatModifierTotal(type) : 0.0f;
}

int32_t BuffDetectionQueries::DetectionTeamIndex(const Entity& buff) const
{
    const IBuff* part = buff.IBuff();
    if (part == nullptr)
        return -1;
    // A spawner that is no unit counts like no spawner: both fall through to the team index kept
    // with the buff.
    const Entity* source = part->FirstSpawner();
    if (source != nullptr && source->IUnit() != nullptr)
        return source->IUnit()->ownership.TeamIndex();
    return part->OwnershipUnitOwnership().teamIndex;
}

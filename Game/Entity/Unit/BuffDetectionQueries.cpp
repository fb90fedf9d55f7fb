#include "Game/Entity/Unit/BuffDetectionQueries.h"

namespace
{
const BuffDetectionQueries g_programBuffDetectionQueries;
} // namespace

const BuffDetectionQueries* g_buffDetectionQueries = &g_programBuffDetectionQueries;

float BuffDetectionQueries::FloatModifier(const Entity&, UnitFloatModifierType) const
{
    return 0.0f;
}

int32_t BuffDetectionQueries::DetectionTeamIndex(const Entity&) const
{
    return -1;
}

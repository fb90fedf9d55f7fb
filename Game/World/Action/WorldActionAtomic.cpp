/*
 * Asserts and answers Invalid for a kind that does not override TargetingType.
 */
#include "Game/World/Action/WorldActionAtomic.h"

#include "Core/Utility/Output.h"

WorldActionTargetingType WorldActionAtomic::TargetingType() const
{
    ASSERT(false);
    return WorldActionTargetingType::Invalid;
}

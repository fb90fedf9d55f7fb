/*
 * Keeps the behaviour records in an array indexed by type value, which archiving, resetting and
 * lookup share.
 */
#include "Game/World/Const/UseAbilityOrdersBehaviorConstData.h"

#include "Core/Archive/ArchiveFieldSteps.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UseAbilityOrdersBehaviorConstData)

template <typename Io>
void UseAbilityOrdersBehaviorConstData::Visit(Io& io)
{
    VisitEnumIndexedArray<UseAbilityOrdersBehaviorType>(io, behaviors);
}

void UseAbilityOrdersBehaviorConstData::Reset()
{
    for (int32_t i = 0; i < kUseAbilityOrdersBehaviorTypeCount; ++i)
        behaviors[i] = UseAbilityOrdersBehavior();
}

const UseAbilityOrdersBehavior* UseAbilityOrdersBehaviorConstData::FindBehavior(UseAbilityOrdersBehaviorType type) const
{
    // The cast accepts values outside the enumeration too, so the index is checked before it is
    // used.
    const int32_t index = static_cast<int32_t>(type);
    return behaviors.IsIndexValid(index) ? &behaviors[index] : nullptr;
}

#include "Game/World/Const/UseAbilityOrdersBehaviorConstData.h"

void UseAbilityOrdersBehaviorConstData::Read(Archive& archive)
{
    ReadEnumIndexedArray<UseAbilityOrdersBehaviorType>(archive, behaviors);
}

void UseAbilityOrdersBehaviorConstData::Write(Archive& archive)
{
    WriteEnumIndexedArray<UseAbilityOrdersBehaviorType>(archive, behaviors);
}

void UseAbilityOrdersBehaviorConstData::Reset()
{
    for (int32_t i = 0; i < kUseAbilityOrdersBehaviorTypeCount; ++i)
        behaviors[i] = UseAbilityOrdersBehavior();
}

const UseAbilityOrdersBehavior* UseAbilityOrdersBehaviorConstData::FindBehavior(UseAbilityOrdersBehaviorType type) const
{
    const int32_t index = static_cast<int32_t>(type);
    return behaviors.IsIndexValid(index) ? &behaviors[index] : nullptr;
}

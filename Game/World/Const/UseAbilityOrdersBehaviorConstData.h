// The "useAbilityOrdersBehavior" section of the world constants: for each shape of ability use
// (UseAbilityOrdersBehaviorType), which of the user's orders survive the use, each record under
// the type's name.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Entity/Ability/UseAbilityOrdersBehavior.h"
#include "Game/World/WorldConstData.h"

class UseAbilityOrdersBehaviorConstData : public WorldConstData
{
public:
    // One object per type, under the type's name, in type order.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void Reset() override;

    // Null for Invalid or a value outside the enumeration.
    const UseAbilityOrdersBehavior* FindBehavior(UseAbilityOrdersBehaviorType type) const;

    FixedArray<UseAbilityOrdersBehavior, kUseAbilityOrdersBehaviorTypeCount> behaviors;

private:
    template <typename Io>
    void Visit(Io& io);
};

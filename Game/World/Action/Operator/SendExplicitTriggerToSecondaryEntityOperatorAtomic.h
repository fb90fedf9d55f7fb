// Sends a labelled trigger with a value to the buffs of the secondary unit, naming another entity
// as its target; a trigger without a target is not sent.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

class SendExplicitTriggerToSecondaryEntityOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    static constexpr int32_t kLabelCapacity = 257;

    // "eventLabel" (at most 256 characters), "eventTargetActor", "eventValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;

    FixedString<kLabelCapacity> eventLabel;
    WorldActionActor eventTargetActor = WorldActionActor::Invalid;
    WorldActionValueType eventValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};

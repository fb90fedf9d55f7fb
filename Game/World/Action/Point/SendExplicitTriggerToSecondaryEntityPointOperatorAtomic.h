// Sends a labelled trigger with a value to the buffs of the unit at the point.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/World/Action/Point/WorldActionPointOperatorAtomic.h"
#include "Game/World/Action/WorldActionValueType.h"

class SendExplicitTriggerToSecondaryEntityPointOperatorAtomic : public WorldActionPointOperatorAtomic
{
public:
    static constexpr int32_t kLabelCapacity = 256;

    // "eventLabel" (at most 255 characters), "eventValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The entity's buffs hear OnExplicitTriggerEvent with the label, the value and the point; nothing
    // without a unit.
    WorldActionResult Apply(const WorldActionParams& params, const Vector3& point, Entity* entity, float delayTime,
                            float travelTime) const override;

    FixedString<kLabelCapacity> eventLabel;
    WorldActionValueType eventValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};

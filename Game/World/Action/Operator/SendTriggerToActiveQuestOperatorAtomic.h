// A labelled trigger with a value for the behaviour of the world's active quest; without an active
// quest it goes nowhere.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"
#include "Game/World/Action/WorldActionValueType.h"

class SendTriggerToActiveQuestOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    static constexpr int32_t kMaxLabelLength = 256;

    // "triggerLabel", "triggerValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;

    FixedString<kMaxLabelLength + 1> triggerLabel;
    WorldActionValueType triggerValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};

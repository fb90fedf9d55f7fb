// Puts a buff on the unit running the action, aimed at the params' target and target point.
#pragma once

#include "Game/World/Action/BuffToSelfAtomic.h"

class ApplyEntityTargetedBuffToSelfAtomic : public BuffToSelfAtomic
{
public:
    // "buff", "copyParentBuffValues", "hasRange" and, when set, "rangeValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Execute(const WorldActionParams& params) override;
    WorldActionTargetingType TargetingType() const override { return WorldActionTargetingType::EntityTarget; }

private:
    template <typename Io>
    void Visit(Io& io);
};

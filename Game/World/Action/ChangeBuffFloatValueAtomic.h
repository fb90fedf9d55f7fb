// Changes one float value of the running buff by a list of arithmetic steps.
#pragma once

#include "Game/World/Action/BuffFloatValueChange.h"
#include "Game/World/Action/WorldActionAtomic.h"

class ChangeBuffFloatValueAtomic : public WorldActionAtomic
{
public:
    // "index", "operatorCount" and the "operator" records.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Execute(const WorldActionParams& params) override;
    // The value's own changed event may not change it again.
    void ValidateForTriggerEvent(int32_t triggerEvent, const EntityDef& def) const override;

    BuffFloatValueChange change;

private:
    template <typename Io>
    void Visit(Io& io);
};

// Changes one float value of the running buff by a list of arithmetic steps whose operands may
// read the unit it reached.
#pragma once

#include "Game/World/Action/BuffFloatValueChange.h"
#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"

class ChangeBuffFloatValueOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    // "index", "operatorCount" and the "operator" records.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;
    // The value's own changed event may not change it again.
    void ValidateForTriggerEvent(int32_t triggerEvent, const EntityDef& def) const override;

    BuffFloatValueChange change;

private:
    template <typename Io>
    void Visit(Io& io);
};

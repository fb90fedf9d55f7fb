// The float-value change made on the running buff's parent; its events are the parent's, so the
// value's own changed event of the running buff may run it.
#pragma once

#include "Game/World/Action/BuffFloatValueChange.h"
#include "Game/World/Action/WorldActionAtomic.h"

class ChangeBuffFloatValueOfParentBuffAtomic : public WorldActionAtomic
{
public:
    // "index", "operatorCount" and the "operator" records.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Execute(const WorldActionParams& params) override;

    BuffFloatValueChange change;

private:
    template <typename Io>
    void Visit(Io& io);
};

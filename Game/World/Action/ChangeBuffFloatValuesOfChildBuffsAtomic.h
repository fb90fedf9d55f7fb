// The float-value change made on the running buff's chosen active children.
#pragma once

#include "Game/World/Action/BuffFloatValueChange.h"
#include "Game/World/Action/WorldActionAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"

class ChangeBuffFloatValuesOfChildBuffsAtomic : public WorldActionAtomic
{
public:
    // "childBuffType", "index", "operatorCount" and the "operator" records.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Execute(const WorldActionParams& params) override;

    WorldActionChildBuffType childBuffType = WorldActionChildBuffType::Invalid;
    BuffFloatValueChange change;

private:
    template <typename Io>
    void Visit(Io& io);
};

// Ends the running buff's chosen active children with their death events.
#pragma once

#include "Game/World/Action/WorldActionAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"

class MakeChildBuffDeadAtomic : public WorldActionAtomic
{
public:
    // "childBuffType".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Execute(const WorldActionParams& params) override;

    WorldActionChildBuffType childBuffType = WorldActionChildBuffType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};

// The "buff" section of the world constants: buff clean-up, the tenacity cap and the buff that
// keeps a creep camp from spawning.
#pragma once

#include "Game/Entity/EntityDefId.h"
#include "Game/World/WorldConstData.h"

class BuffConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void ValidateEntityDefIds(const char* requestedBy) override;

    // Seconds a finished buff remains before it is released.
    float finishedBuffCleanUpDuration = 0.0f;
    float maxTenacityHardCap = 0.0f;
    EntityDefId creepCampSpawnDisablingBuff;

private:
    template <typename Io>
    void Visit(Io& io);
};

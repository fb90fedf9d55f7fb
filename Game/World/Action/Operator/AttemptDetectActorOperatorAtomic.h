// The unit's side sees an actor's unit where it stands, as after that unit used an ability on it.
#pragma once

#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"

class AttemptDetectActorOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    // "detectedActor".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;

    WorldActionActor detectedActor = WorldActionActor::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};

// Gives gold to the player who owns a unit, through the game mode's script, which decides how
// income is paid and shown.
#pragma once

#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

class GiveAssetsOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    // "goldValue", "visualsContextActor", "playGoldOnDeathEffect".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The scale does not apply to gold.
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;

    WorldActionValueType goldValue = WorldActionValueType::Invalid;
    WorldActionActor visualsContextActor = WorldActionActor::Invalid;
    bool playGoldOnDeathEffect = false;

private:
    template <typename Io>
    void Visit(Io& io);
};

// Gives a unit experience points when it may still gain them.
#pragma once

#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"
#include "Game/World/Action/WorldActionValueType.h"

// Holds which value to read, not an amount, so one operator can give different amounts from one
// run to the next.
class GiveExperienceOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    // "experienceValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;

    // Stays Invalid until data or code chooses a value.
    WorldActionValueType experienceValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};

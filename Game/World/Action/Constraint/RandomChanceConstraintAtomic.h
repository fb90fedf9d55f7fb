// Holds with a chance read from a value: the roll comes from the world's stream on every
// evaluation, before the chance is read, so that the stream advances the same way whatever the
// value (and in every world that runs the same commands).
#pragma once

#include "Game/World/Action/WorldActionConstraintAtomic.h"
#include "Game/World/Action/WorldActionValueType.h"

class RandomChanceConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    // "executionChanceValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // True when the chance is at least the roll (0 to just below 1). Without a world there is no
    // stream to draw from: reported, and false.
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return false; }

    WorldActionValueType executionChanceValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};

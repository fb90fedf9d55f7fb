// Swaps the ability that runs the action to its secondary ability, or back to itself: the ability
// bar then shows the other one. Swapping back restarts the cooldown.
#pragma once

#include "Game/World/Action/WorldActionAtomic.h"

class SwapSourceAbilityAtomic : public WorldActionAtomic
{
public:
    // "isSwappedToSecondaryAbility".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Execute(const WorldActionParams& params) override;

    bool isSwappedToSecondaryAbility = false;

private:
    template <typename Io>
    void Visit(Io& io);
};

// Whether an ability may learn its next level now: only an ability whose level comes from its
// own learning (level source Internal), below its top level, whose owner has reached the
// experience level the definition asks for the next level and holds an unspent ability point.
// The level-up command, the interface and the computer players ask it.
#pragma once

#include <cstdint>

class Entity;

class IncreaseAbilityLevelQuery
{
public:
    // ability may be null: such a query refuses everything.
    explicit IncreaseAbilityLevelQuery(const Entity* ability);

    // Below the top level, source Internal, owner level and a point, tested in that order.
    bool CanIncrease() const;
    // Whether the owner's experience level reaches the requirement of the next level. A
    // definition whose table lacks the next level is logged and refuses.
    bool CanIncreaseForOwnerLevel() const;
    bool HasUnspentAbilityPoints() const;
    // The level is at least the level count minus 1; true without an ability.
    bool IsAtMaxLevel() const;

    const Entity* Ability() const { return ability; }

private:
    // The ability's current level; -1 without an ability.
    int32_t CurrentLevel() const;
    int32_t LevelCount() const;
    const Entity* OwnerUnit() const;

    const Entity* ability;
};

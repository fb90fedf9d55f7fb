// The gold for killing a hero under a game mode's reward record.
#pragma once

#include "Game/Entity/Player/Assets.h"

class Entity;
class HeroDeathRewardDef;

class HeroKillRewards
{
public:
    // The definition outlives the rule: the script owns both.
    explicit HeroKillRewards(const HeroDeathRewardDef& def);
    HeroKillRewards(const HeroKillRewards&) = delete;
    HeroKillRewards& operator=(const HeroKillRewards&) = delete;

    // The base for the game time, raised by the victim's player's kill streak of 2 or more up to
    // the cap, else lowered by its death streak down to the floor. A victim without a player is
    // worth the base.
    Assets Compute(const Entity& killedUnit) const;
    // The base at a game time: the minimum up to the first threshold, the maximum from the second,
    // in between along the line joining them. Thresholds out of order are reported, and the base
    // then jumps from the minimum to the maximum at the first.
    float BaseReward(float gameTime) const;

private:
    const HeroDeathRewardDef& def;
};

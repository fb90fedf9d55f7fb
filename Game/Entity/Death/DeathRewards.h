// What a unit's death pays, worked out while the death is processed: whether it pays at all, who
// counts as the killer, which other players share the gold and the experience, how much each gets,
// and which heroes assisted. Gold goes through the players' economy and the world script,
// experience to the heroes' experience.
#pragma once

#include "Game/Entity/EntityList.h"

class Entity;
class World;

class DeathRewards
{
public:
    // The killer of a reward: a unit, a player, either or none.
    struct Killer
    {
        Entity* unit = nullptr;
        Entity* player = nullptr;
    };

    explicit DeathRewards(Entity& deadUnit);
    DeathRewards(const DeathRewards&) = delete;
    DeathRewards& operator=(const DeathRewards&) = delete;

    // A death pays when its dealer or killer player is on another side, and the dead unit is no
    // buff agent and no skill-shot projectile.
    bool ShouldRewardDeath(const Entity* dealer, const Entity* killerPlayer) const;
    // The unit that takes credit for the dealer's kills, when it names one; else, for a hero
    // killed by a unit of no player, the first assisting player's unit; else the dealer.
    Killer ResolveRewardKiller(Entity* dealer, Entity* killerPlayer) const;
    void GiveDeathRewards(const Killer& killer);
    // For a dead hero: the heroes of the assisting players other than the killer's, once each.
    // assistingHeroes must be empty.
    void GetAssistingHeroes(const Entity* killerPlayer, EntityList& assistingHeroes) const;
    // The gold the unit's death pays its killer before the killer's bounty factor: a hero's from
    // the world script, any other unit's from its definition's range and level.
    float KillRewardGold() const;

private:
    void AddCandidates(const Killer& killer, EntityList& goldEarners, EntityList& experienceOwners) const;
    // The players of the team other than except, whose hero lives near the dead unit.
    void AddNearPlayersOfTeam(int32_t teamIndex, const Entity* except, EntityList& candidates) const;
    void AddAllPlayersOfTeam(int32_t teamIndex, const Entity* except, EntityList& candidates) const;
    // The assisting players of the dead unit now, other than except.
    void AddAssistingPlayers(const Entity* except, EntityList& candidates) const;
    void GiveGold(const Killer& killer, const EntityList& goldEarners) const;
    // What the player's hero makes of a bounty: 1 without a hero.
    static float BountyFactor(const Entity& player);
    void GiveExperience(const Killer& killer, const EntityList& experienceOwners) const;
    void GiveExperienceToPlayer(const Entity* player, float experience) const;
    // The scale of experience for a hero by the levels between it and a dead player's hero.
    float LevelDeltaScalar(const Entity& hero) const;

    Entity& deadUnit;
    World& world;
};

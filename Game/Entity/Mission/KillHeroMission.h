// The hunt of one enemy hero. Every update it frees its recruits and takes again the heroes that
// can reach the enemy hero safely and win the fight against the enemy hero's group. It ends once
// the enemy hero has left the world.
#pragma once

#include "Game/Entity/Mission/Mission.h"
#include "Game/Entity/Mission/MissionType.h"

#include <cstdint>

class KillHeroMission : public Mission
{
public:
    static constexpr MissionType kMissionType = MissionType::KillHero;
    static constexpr float kPriority = 8.0f;
    // While the enemy hero stands inside the team's base.
    static constexpr float kIntruderPriority = 10.0f;

    explicit KillHeroMission(Entity* missionEntity);

    // The base's fields, then "enemyHero" (an entity reference).
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The base's checksum + the enemy hero's id, 0 for none.
    void GetChecksum(int32_t& checksum) const override;

    // 10 while the enemy hero stands within the team's base (margin 10), else 8.
    float GetPriority() const;
    // The unit's current mission is other, a hunt of equal priority: whether this hunt takes the
    // unit, that is whether it reaches and kills this hunt's enemy hero strictly sooner than
    // other's. A hunt without its enemy hero never takes a unit.
    bool CanTakeOverUnitFrom(const Entity& unit, const KillHeroMission& other) const;

    // The enemy hero's death frees the recruits at once.
    void OnUnitKilled(Entity& unit) override;
    // The enemy hero's release ends the hunt at the next update.
    void OnUnitReleased(Entity& unit) override;

    Entity* GetEnemyHero() const { return enemyHero; }
    // Set by the team AI when it makes the mission.
    void SetEnemyHero(Entity* hero) { enemyHero = hero; }

protected:
    // True once the enemy hero is gone.
    bool OnUpdate(float dt) override;

private:
    Entity* enemyHero = nullptr;

    template <typename Io>
    void Visit(Io& io);
};

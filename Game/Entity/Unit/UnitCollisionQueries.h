// What unit collisions ask of a unit's event physics and orders, each answered by the unit's
// part. No order reports itself busy.
#pragma once

#include <cstdint>

class Entity;

class UnitCollisionQueries
{
public:
    // Event physics collision modes: the unit then collides with skill shots only, or with skill
    // shots and terrain only.
    static constexpr int32_t kSkillShotsOnlyMode = 2;
    static constexpr int32_t kSkillShotsAndTerrainOnlyMode = 3;
    // The event physics collision behaviour by which it handles its contacts itself.
    static constexpr int32_t kHandlesContactsBehavior = 2;

    virtual ~UnitCollisionQueries() = default;

    // Whether the unit's event physics runs (its kind is not -1).
    virtual bool IsEventPhysicsActive(const Entity& unit) const;
    // Of the running event physics; -1 when none runs.
    virtual int32_t EventPhysicsCollisionMode(const Entity& unit) const;
    virtual int32_t EventPhysicsCollisionBehavior(const Entity& unit) const;
    // The unit's running event physics meets other.
    virtual void HandleEventPhysicsContact(Entity& unit, Entity& other) const;
    // The unit's event physics settles the skill-shot contacts it registered this step.
    virtual void HandleSkillShotCollisions(Entity& unit) const;

    // The unit's current order: whether there is one, whether it says it is busy, and the unit it
    // follows (null for none).
    virtual bool HasCurrentOrder(const Entity& unit) const;
    virtual bool IsCurrentOrderBusy(const Entity& unit) const;
    virtual const Entity* CurrentFollowTarget(const Entity& unit) const;
};

// Never null: the program's queries unless a test puts its own in their place.
extern const UnitCollisionQueries* g_unitCollisionQueries;

// The world member that moves units every tick, after the simulation's passes. Non-hero units
// move and collide every fifth tick with a five times longer step; heroes, which players steer
// directly, every tick: the cost of a tick is the heroes plus a fifth of the others. A unit
// joins the main list of its rate at the next step of that rate.
//
// Everything here is simulation state, archived under the world state key "physics" (the
// stream, then the six lists) and checksummed. The physics has its own stream so that pushes and
// clear-position searches never draw from the world's.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/RandomStream.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/KeptListGroupChecksum.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/Movement/UnitBoundingType.h"
#include "Game/World/UnitCollision.h"

#include <cstdint>

class IUnit;
class World;
struct Vector3;

class WorldPhysics : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kSlowStepPeriod = 5;
    static constexpr float kSlowStepSeconds = 0.05f;
    static constexpr float kFastStepSeconds = 0.01f;
    // Higher than this above the ground, a unit falls.
    static constexpr float kFreeFallHeight = 0.1f;
    static constexpr float kFreeFallSpeed = 9.81f;
    static constexpr float kFreeFallStopDelay = 0.83333f;

    explicit WorldPhysics(World* world);
    // Every list is empty by now.
    ~WorldPhysics();
    WorldPhysics(const WorldPhysics&) = delete;
    WorldPhysics& operator=(const WorldPhysics&) = delete;

    // After every unit was released: empties what a refused state read left and seeds the
    // stream as a new world does.
    void Reset();
    // The stream starts over from the match's seed with each new game.
    void SetRandomSeed(int32_t seed) { rand.SetSeed(seed); }
    RandomStream& GetRandomStream() { return rand; }

    // The step of one world tick.
    void Update();

    // At a unit's creation: a unit whose static traits let it move joins the newly created list
    // of its rate.
    void AddMovableUnit(Entity* unit);
    // A unit that can move joins the newly created fast list when a hero, else the slow one.
    void AddNewlyCreatedMovableUnit(Entity* unit, bool isHero);
    // At a unit's release: it leaves its newly created or main list, and the running event
    // physics forget it.
    void RemoveUnit(Entity* unit);
    void AddEventPhysicsUnit(Entity* unit);
    void RemoveEventPhysicsUnit(Entity* unit);
    void AddSkillShotCollisionUnit(Entity* unit);
    // Stops with TargetDisjoined the event physics that other units have from source; the source's
    // own physics goes on.
    void StopEventPhysicsFromSource(Entity* source);

    // Between the bounding shapes of that type: 0 for a unit and itself, negative when they overlap.
    static float DistanceBetweenUnits(const IUnit& a, const IUnit& b, UnitBoundingType boundingType);
    // From point on the ground to the unit's box (when asked and it has one) or to the edge of its
    // circle; negative inside.
    static float DistanceFromPointToUnit(const Vector3& point, const IUnit& unit, bool useBox,
                                         UnitBoundingType boundingType);
    // unit walks (a linear move faster than 0.01) in a direction within maxAngle radians of the
    // way from other to unit, heights ignored: it leaves other behind by itself.
    static bool IsMovingAwayFrom(const IUnit& unit, const IUnit& other, float maxAngle);
    // The unit of units closest to unit; the first of equally close ones; null for none.
    static Entity* FindClosestUnit(const EntityList& units, const IUnit& unit, UnitBoundingType boundingType);
    // As FindClosestUnit, passing over a unit that overlaps by at least its own radius.
    static Entity* FindClosestUnitNotDeeplyOverlapping(const EntityList& units, const IUnit& unit,
                                                       UnitBoundingType boundingType);

    // Set only while the collisions of that rate are resolved.
    bool IsUpdatingSlowCollisions() const { return isUpdatingSlowCollisions; }
    bool IsUpdatingFastCollisions() const { return isUpdatingFastCollisions; }

    // "rand", then "slowMovableUnits", "newlyCreatedSlowMovableUnits", "fastMovableUnits",
    // "newlyCreatedFastMovableUnits", "eventPhysicsUnits", "skillShotCollisionUnits", through the
    // world's registry.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The stream's checksum plus the id checksums of the six lists.
    void GetChecksum(int32_t& checksum) const override;

    const EntityList& SlowMovableUnits() const { return slowMovableUnits; }
    const EntityList& NewlyCreatedSlowMovableUnits() const { return newlyCreatedSlowMovableUnits; }
    const EntityList& FastMovableUnits() const { return fastMovableUnits; }
    const EntityList& NewlyCreatedFastMovableUnits() const { return newlyCreatedFastMovableUnits; }
    const EntityList& EventPhysicsUnits() const { return eventPhysicsUnits; }
    const EntityList& SkillShotCollisionUnits() const { return skillShotCollisionUnits; }

private:
    // One rate: the newly created units join, each unit begins its velocity update and is moved.
    void BeginRate(EntityList& units, EntityList& newlyCreated, const char* beginScope, const char* updateScope,
                   float dt);
    // The rate's collisions with its flag set, then the velocity update ends and sounds follow.
    void EndRate(EntityList& units, bool isFast, const char* collisionScope, const char* endScope,
                 const char* soundScope, float dt);
    void UpdateUnits(EntityList& units, float dt);
    // A unit in the air starts falling: true when it did.
    static bool StartFreeFallIfAboveGround(Entity& unit);
    static Entity* FindClosest(const EntityList& units, const IUnit& unit, UnitBoundingType boundingType,
                               bool skipDeeplyOverlapping);

    World* world;
    RandomStream rand;
    EntityList slowMovableUnits;
    EntityList newlyCreatedSlowMovableUnits;
    EntityList fastMovableUnits;
    EntityList newlyCreatedFastMovableUnits;
    EntityList eventPhysicsUnits;
    EntityList skillShotCollisionUnits;
    // The main lists of the two rates and the event physics' units change as units are created
    // and released, not each tick, and lose a unit before it is released: one sum kept for the
    // three. The other three are emptied at every step they are used in and are summed directly.
    KeptListGroupChecksum<Entity*, 3> settledListsSum;
    UnitCollision collision;
    bool isUpdatingSlowCollisions = false;
    bool isUpdatingFastCollisions = false;

    template <typename Io>
    void Visit(Io& io);
};

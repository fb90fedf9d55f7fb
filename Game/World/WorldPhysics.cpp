/*
 * Advances a world's units tick by tick at two rates, heroes at every tick and the other movable
 * units at every fifth. Within a tick the units of both rates are moved first, then it is
 * refreshed which units can collide, and only then are collisions resolved and velocities updated,
 * so collisions work on positions after all moves. A new unit waits in a newly created list until
 * its rate begins a step, which is where the main lists grow. The lists hold plain pointers, so a
 * unit has to pass through RemoveUnit before it is released. The static distance and search
 * functions use none of this state.
 */
#include "Game/World/WorldPhysics.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Box.h"
#include "Core/Math/Circle.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Simulation/WorldSimulation.h"
#include "Game/World/World.h"

WorldPhysics::WorldPhysics(World* world)
    : world(world)
    , collision(world)
{
    // A fixed seed gives every new world the same draws, and so the same checksum, until
    // SetRandomSeed is called.
    rand.SetSeed(RandomStream::kDefaultSeed);
}

WorldPhysics::~WorldPhysics()
{
    // The lists do not own their units: an entry left here belongs to a unit that was never taken
    // out with RemoveUnit.
    ASSERT(slowMovableUnits.Count() == 0);
    ASSERT(newlyCreatedSlowMovableUnits.Count() == 0);
    ASSERT(fastMovableUnits.Count() == 0);
    ASSERT(newlyCreatedFastMovableUnits.Count() == 0);
    ASSERT(eventPhysicsUnits.Count() == 0);
    ASSERT(skillShotCollisionUnits.Count() == 0);
}

void WorldPhysics::Reset()
{
    // Only the entries are dropped. The units are not touched and no event physics is stopped,
    // which is why the units must be gone before.
    for (EntityList* list : {&slowMovableUnits, &newlyCreatedSlowMovableUnits, &fastMovableUnits,
                             &newlyCreatedFastMovableUnits, &eventPhysicsUnits, &skillShotCollisionUnits})
        list->Clear();
    rand.SetSeed(RandomStream::kDefaultSeed);
}

void WorldPhysics::Update()
{
    // Ticks 0, 5, 10 and so on are slow steps. Five fast steps of 0.01 s make one slow step of
    // 0.05 s, so both rates cover the same time. The answer is kept for the whole tick, as each
    // BeginRate needs its EndRate.
    const bool isSlowStep = world->GetTick() % kSlowStepPeriod == 0;
    if (isSlowStep)
    {
        BeginRate(slowMovableUnits, newlyCreatedSlowMovableUnits, "Slow::BeginVelocityUpdate", "Slow::UpdateUnits",
                  kSlowStepSeconds);
    }
    // The slow units have already moved when the heroes do, so on a slow step a hero meets them at
    // their new places.
    BeginRate(fastMovableUnits, newlyCreatedFastMovableUnits, "Fast::BeginVelocityUpdate", "Fast::UpdateUnits",
              kFastStepSeconds);
    {
        // Runs at every tick and for all updatable units, also for slow units on a tick that does
        // not move them.
        ProfilerScope scope("UpdateCanUnitsCollide");
        const EntityList& units = world->Simulation().UpdatableUnits();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
            (*i)->IUnit()->movePhysics.UpdateCanUnitCollide();
    }
    if (isSlowStep)
    {
        EndRate(slowMovableUnits, false, "Slow::UpdateCollisions", "Slow::EndVelocityUpdate",
                "Slow::AttemptUpdateSoundPositions", kSlowStepSeconds);
    }
    EndRate(fastMovableUnits, true, "Fast::UpdateCollisions", "Fast::EndVelocityUpdate",
            "Fast::AttemptUpdateSoundPositions", kFastStepSeconds);
}

void WorldPhysics::BeginRate(EntityList& units, EntityList& newlyCreated, const char* beginScope,
                             const char* updateScope, float dt)
{
    // New units go to the end in the order of their creation, and list order is the order of
    // moving. Clearing the source list at once keeps a unit from being entered again at the next
    // step.
    units.InsertRange(units.End(), newlyCreated.Begin(), newlyCreated.End());
    newlyCreated.Clear();
    {
        ProfilerScope scope(beginScope);
        // Every basis is stored before the first unit moves. In a shared loop, a unit shifted by
        // an earlier unit's update would store a place already changed in this step.
        for (EntityList::Iterator i = units.Begin(); i != units.End(); ++i)
            (*i)->IUnit()->basis.StorePrevBasis();
    }
    ProfilerScope scope(updateScope);
    UpdateUnits(units, dt);
}

void WorldPhysics::UpdateUnits(EntityList& units, float dt)
{
    // In list order, each unit runs its event physics when active; else a unit more than 0.1
    // above the ground starts falling and one more than 0.01 below it is put on it; else its
    // movement physics moves it. Afterwards the orders of every unit whose move ended hear of it.
    UnitPhysicsStep step;
    step.dt = dt;
    step.tick = world->GetTick();
    step.time = world->GetTimeSeconds();
    // Ended moves are only collected during the walk, so that orders react when all units of this
    // rate stand at their new places, not halfway through the step.
    EntityList movesEnded;
    for (EntityList::Iterator i = units.Begin(); i != units.End(); ++i)
    {
        IUnit& unit = *(*i)->IUnit();
        // One kind of physics runs per unit and step. A unit that starts to fall here skips its
        // movement and gets its first event physics update at the next step of its rate, five
        // ticks later for a slow unit.
        if (unit.eventPhysics.IsActive())
            unit.eventPhysics.Update(step);
        else if (!StartFreeFallIfAboveGround(**i) && unit.movePhysics.Update(step))
            movesEnded.PushBack(*i);
    }
    for (EntityList::Iterator i = movesEnded.Begin(); i != movesEnded.End(); ++i)
        (*i)->IUnit()->orders.UpdateOrders();
}

bool WorldPhysics::StartFreeFallIfAboveGround(Entity& unit)
{
    const Vector3& position = unit.IUnit()->basis.Basis().position;
    const Vector3 ground = unit.World()->GetTerrainPropSurfaceForPhysics().GetGroundPosition(position.x, position.z);
    // A unit exactly 0.1 above the ground stays. Written as a negation, the test also turns away a
    // height that is not a number.
    if (!(position.y - ground.y > kFreeFallHeight))
        return false;
    UnitEventPhysicsParams fall;
    fall.eventType = UnitEventPhysicsEventType::FreeFall;
    // The falling unit is its own source, so StopEventPhysicsFromSource, which passes over the
    // source itself, does not end its fall.
    fall.physicsSourceUnit = &unit;
    fall.speed = kFreeFallSpeed;
    fall.stopDelay = kFreeFallStopDelay;
    fall.collisionType = UnitEventPhysicsCollisionType::Standard;
    fall.collideWithType = UnitEventPhysicsCollideWithType::Standard;
    fall.stopAbilityUseLevel = 0;
    unit.IUnit()->eventPhysics.Start(fall);
    // Asks the physics instead of assuming the start worked: if it is not active, the caller still
    // moves the unit by its movement physics in this step.
    return unit.IUnit()->eventPhysics.IsActive();
}

void WorldPhysics::StopEventPhysicsFromSource(Entity* source)
{
    // Each stop leaves the list: the walk starts over until no such unit is left.
    bool stopped = true;
    while (stopped)
    {
        stopped = false;
        for (EntityList::Iterator i = eventPhysicsUnits.Begin(); i != eventPhysicsUnits.End(); ++i)
        {
            UnitEventPhysics& physics = (*i)->IUnit()->eventPhysics;
            // The IsActive test lets the search come to an end: a unit whose physics has stopped
            // no longer matches, even if it were still listed.
            if (*i != source && physics.IsActive() && physics.GetParams().physicsSourceUnit == source)
            {
                physics.Stop(UnitEventPhysicsStopType::TargetDisjoined);
                stopped = true;
                // Stop can change the list being walked, so the iterator must not be used after
                // it.
                break;
            }
        }
    }
}

void WorldPhysics::EndRate(EntityList& units, bool isFast, const char* collisionScope, const char* endScope,
                           const char* soundScope, float dt)
{
    // The flag covers UpdateCollisions alone and is down again before the velocities are updated.
    // Code called from the collisions can ask for it through the two getters.
    bool& isUpdatingCollisions = isFast ? isUpdatingFastCollisions : isUpdatingSlowCollisions;
    isUpdatingCollisions = true;
    {
        ProfilerScope scope(collisionScope);
        // Both rates get the same skill shot list, whereas units holds only those of the current
        // rate.
        collision.UpdateCollisions(units, skillShotCollisionUnits, dt, isFast);
    }
    isUpdatingCollisions = false;
    {
        ProfilerScope scope(endScope);
        // Counterpart of StorePrevBasis in BeginRate. It comes after the collisions so that their
        // pushes are already in the basis, and dt must be the one the units were moved with.
        for (EntityList::Iterator i = units.Begin(); i != units.End(); ++i)
            (*i)->IUnit()->basis.UpdateVelocities(dt);
    }
    ProfilerScope scope(soundScope);
    // On a client world, the voice lines that follow their unit move with it here.
}

void WorldPhysics::AddMovableUnit(Entity* unit)
{
    if (!ASSERT(unit != NULL) || !ASSERT(unit->IUnit() != NULL))
        return;
    const UnitTraits& traits = unit->IUnit()->traits;
    // A unit that affects the navigation mesh may turn but not travel. A breach is reported only,
    // and the unit is still added below.
    ASSERT_AS(!unit->IUnit()->Def()->navMesh.affectsNavMesh ||
                  !traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear),
              "!unit->IUnit()->navMesh.Def()->affectsNavMesh || "
              "!unit->IUnit()->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear)");
    // Being able to turn is enough to join. A unit with neither trait enters no movable list, so
    // Update never steps it.
    if (traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear) ||
        traits.HasTraitWithoutSuppression(UnitTrait::CanMoveAngular))
        AddNewlyCreatedMovableUnit(unit, static_cast<bool>(traits.HasTrait(UnitTrait::Hero)));
}

// AddUnique looks only into the newly created list. A unit that is already in a main list must not
// be passed again, or it would be moved twice in each step.
void WorldPhysics::AddNewlyCreatedMovableUnit(Entity* unit, bool isHero)
{
    if (!ASSERT(unit != NULL))
        return;
    (isHero ? newlyCreatedFastMovableUnits : newlyCreatedSlowMovableUnits).AddUnique(unit);
}

void WorldPhysics::RemoveUnit(Entity* unit)
{
    if (!ASSERT(unit != NULL))
        return;
    // A unit is in one movable list; a damaged state may have put it in more, and no entry may
    // outlive the unit.
    for (EntityList* list : {&newlyCreatedSlowMovableUnits, &slowMovableUnits, &newlyCreatedFastMovableUnits,
                             &fastMovableUnits, &eventPhysicsUnits})
    {
        while (list->TryRemove(unit))
        {
        }
    }
    // The physics from the unit end; the others forget it in their references and hit lists.
    StopEventPhysicsFromSource(unit);
    // The unit has left eventPhysicsUnits above, so this reaches only the other units whose
    // physics may still refer to it.
    for (EntityList::Iterator i = eventPhysicsUnits.Begin(); i != eventPhysicsUnits.End(); ++i)
        (*i)->IUnit()->eventPhysics.ClearReferencesTo(unit);
    // A unit should have left this list before its release. One still in it is reported and then
    // removed, so that no pointer to it stays behind.
    ASSERT(!skillShotCollisionUnits.Contains(unit));
    while (skillShotCollisionUnits.TryRemove(unit))
    {
    }
}

void WorldPhysics::AddEventPhysicsUnit(Entity* unit)
{
    eventPhysicsUnits.AddUnique(unit);
}

void WorldPhysics::RemoveEventPhysicsUnit(Entity* unit)
{
    // A unit that is not listed is fine here, for instance when RemoveUnit has already taken it
    // out.
    eventPhysicsUnits.TryRemove(unit);
}

void WorldPhysics::AddSkillShotCollisionUnit(Entity* unit)
{
    skillShotCollisionUnits.AddUnique(unit);
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(WorldPhysics)

template <typename Io>
void WorldPhysics::Visit(Io& io)
{
    // The lists are stored as references that need the entity registry. Without one nothing is
    // visited, not even the random stream.
    WorldEntities* entities = io.Entities();
    if (entities == nullptr)
        return;
    io.Object("rand", rand);
    io.EntityReferenceList(*entities, "slowMovableUnits", slowMovableUnits, EntityType::Unit);
    // The waiting units belong to the state too: a slow unit created at tick 7 joins at tick 10,
    // and a state taken at tick 8 would otherwise lose it.
    io.EntityReferenceList(*entities, "newlyCreatedSlowMovableUnits", newlyCreatedSlowMovableUnits, EntityType::Unit);
    io.EntityReferenceList(*entities, "fastMovableUnits", fastMovableUnits, EntityType::Unit);
    io.EntityReferenceList(*entities, "newlyCreatedFastMovableUnits", newlyCreatedFastMovableUnits, EntityType::Unit);
    io.EntityReferenceList(*entities, "eventPhysicsUnits", eventPhysicsUnits, EntityType::Unit);
    io.EntityReferenceList(*entities, "skillShotCollisionUnits", skillShotCollisionUnits, EntityType::Unit);
}

void WorldPhysics::GetChecksum(int32_t& checksum) const
{
    int32_t randChecksum = 0;
    rand.GetChecksum(randChecksum);
    // Summed unsigned because the sum may wrap around, which is undefined for signed integers.
    uint32_t sum = static_cast<uint32_t>(randChecksum);
    sum += settledListsSum.Get(slowMovableUnits, fastMovableUnits, eventPhysicsUnits);
    for (const EntityList* list :
         {&newlyCreatedSlowMovableUnits, &newlyCreatedFastMovableUnits, &skillShotCollisionUnits})
        sum += list->IdChecksum();
    checksum = static_cast<int32_t>(sum);
}

float WorldPhysics::DistanceBetweenUnits(const IUnit& a, const IUnit& b, UnitBoundingType boundingType)
{
    if (&a == &b)
        return 0.0f;
    const bool aHasBox = a.movePhysics.HasBoundingBox();
    const bool bHasBox = b.movePhysics.HasBoundingBox();
    if (!aHasBox && !bHasBox)
    {
        const Circle aSphere = a.movePhysics.GetBoundingSphere(boundingType);
        const Circle bSphere = b.movePhysics.GetBoundingSphere(boundingType);
        // Centres 5 apart with radii 1 and 1.5 give 2.5; centres 2 apart give -0.5, an overlap.
        // The subtraction runs in double and is rounded to float once.
        return static_cast<float>(static_cast<double>(Vector3::Distance(aSphere.position, bSphere.position)) -
                                  aSphere.radius - bSphere.radius);
    }
    // Only b has a box, so the roles are swapped and a is measured by its circle.
    if (!aHasBox)
        return b.movePhysics.GetBoundingBox().DistanceToCircle(a.movePhysics.GetBoundingSphere(boundingType));
    // As soon as a has a box, b is measured by its circle, whether or not it has a box as well.
    const Circle bSphere = b.movePhysics.GetBoundingSphere(boundingType);
    Vector3 normal;
    return static_cast<float>(
        static_cast<double>(a.movePhysics.GetBoundingBox().DistanceToPoint(bSphere.position, normal)) - bSphere.radius);
}

bool WorldPhysics::IsMovingAwayFrom(const IUnit& unit, const IUnit& other, float maxAngle)
{
    // Slower than this a unit stands.
    constexpr float kMovingSpeed = 0.01f;
    const Vector3& velocity = unit.movePhysics.Velocity();
    // Speed is measured with the vertical part, while the direction below uses only the ground
    // plane.
    if (!DoesMoveTypeMoveLinearly(unit.movePhysics.MoveType()) || !(velocity.Length() > kMovingSpeed))
        return false;
    Vector3 walk(velocity.x, 0.0f, velocity.z);
    Vector3 away = unit.basis.Basis().position - other.basis.Basis().position;
    away.y = 0.0f;
    // A zero vector has no direction to normalize: walk is zero for purely vertical motion, away
    // for two units on the same spot.
    if (walk.LengthSquared() > 0.0f)
        walk.Normalize();
    if (away.LengthSquared() > 0.0f)
        away.Normalize();
    // With other at the origin, unit at (3, 0, 0) and velocity (1, 0, 1), the angle is about
    // 0.785: true for a maxAngle of 1, false for 0.5.
    return Vector3::AngleBetween(walk, away) <= maxAngle;
}

float WorldPhysics::DistanceFromPointToUnit(const Vector3& point, const IUnit& unit, bool useBox,
                                            UnitBoundingType boundingType)
{
    // The point's height is dropped, so points straight above one another give the same distance.
    const Vector3 groundPoint(point.x, 0.0f, point.z);
    if (useBox && unit.movePhysics.HasBoundingBox())
    {
        Vector3 normal;
        return unit.movePhysics.GetBoundingBox().DistanceToPoint(groundPoint, normal);
    }
    return unit.movePhysics.GetBoundingSphere(boundingType).DistanceToEdge(groundPoint);
}

Entity* WorldPhysics::FindClosestUnit(const EntityList& units, const IUnit& unit, UnitBoundingType boundingType)
{
    return FindClosest(units, unit, boundingType, false);
}

Entity* WorldPhysics::FindClosestUnitNotDeeplyOverlapping(const EntityList& units, const IUnit& unit,
                                                          UnitBoundingType boundingType)
{
    return FindClosest(units, unit, boundingType, true);
}

Entity* WorldPhysics::FindClosest(const EntityList& units, const IUnit& unit, UnitBoundingType boundingType,
                                  bool skipDeeplyOverlapping)
{
    // Null marks that nothing was taken yet, so the first candidate not passed over is accepted at
    // any distance. The unit itself is not left out: if listed, it counts with distance 0.
    Entity* closest = nullptr;
    float closestDistance = 0.0f;
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        const IUnit& candidate = *(*i)->IUnit();
        const float distance = DistanceBetweenUnits(unit, candidate, boundingType);
        // With a candidate radius of 1, a distance of -1.2 or exactly -1 is passed over, while
        // -0.4 stays in the running.
        if (skipDeeplyOverlapping && distance < 0.0f &&
            -distance >= candidate.movePhysics.GetBoundingRadius(boundingType))
            continue;
        // Strictly closer: the first of equally close units wins.
        if (closest == nullptr || distance < closestDistance)
        {
            closest = *i;
            closestDistance = distance;
        }
    }
    return closest;
}

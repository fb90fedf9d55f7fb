#include "Game/World/WorldPhysics.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

WorldPhysics::WorldPhysics(World* world)
    : world(world)
{
    rand.SetSeed(RandomStream::kDefaultSeed);
}

WorldPhysics::~WorldPhysics()
{
    ASSERT(slowMovableUnits.Count() == 0);
    ASSERT(newlyCreatedSlowMovableUnits.Count() == 0);
    ASSERT(fastMovableUnits.Count() == 0);
    ASSERT(newlyCreatedFastMovableUnits.Count() == 0);
    ASSERT(eventPhysicsUnits.Count() == 0);
    ASSERT(skillShotCollisionUnits.Count() == 0);
}

void WorldPhysics::Update()
{
    const bool isSlowStep = world->GetTick() % kSlowStepPeriod == 0;
    if (isSlowStep)
    {
        BeginRate(slowMovableUnits, newlyCreatedSlowMovableUnits, "Slow::BeginVelocityUpdate", "Slow::UpdateUnits",
                  kSlowStepSeconds);
    }
    BeginRate(fastMovableUnits, newlyCreatedFastMovableUnits, "Fast::BeginVelocityUpdate", "Fast::UpdateUnits",
              kFastStepSeconds);
    {
        ProfilerScope scope("UpdateCanUnitsCollide");
        // Every updatable unit of the simulation refreshes whether it can collide here.
    }
    if (isSlowStep)
    {
        EndRate(slowMovableUnits, isUpdatingSlowCollisions, "Slow::UpdateCollisions", "Slow::EndVelocityUpdate",
                "Slow::AttemptUpdateSoundPositions", kSlowStepSeconds);
    }
    EndRate(fastMovableUnits, isUpdatingFastCollisions, "Fast::UpdateCollisions", "Fast::EndVelocityUpdate",
            "Fast::AttemptUpdateSoundPositions", kFastStepSeconds);
}

void WorldPhysics::BeginRate(EntityList& units, EntityList& newlyCreated, const char* beginScope,
                             const char* updateScope, float dt)
{
    units.InsertRange(units.End(), newlyCreated.Begin(), newlyCreated.End());
    newlyCreated.Clear();
    {
        ProfilerScope scope(beginScope);
        // Each unit's basis saves where it starts for its velocity here.
    }
    ProfilerScope scope(updateScope);
    UpdateUnits(units, dt);
}

void WorldPhysics::UpdateUnits(EntityList&, float)
{
    // In list order, each unit runs its event physics when active; else a unit more than 0.1
    // above the ground starts falling and one more than 0.01 below it is put on it; else its
    // movement physics moves it. Afterwards the orders of every unit that moved hear of it.
}

void WorldPhysics::EndRate(EntityList&, bool& isUpdatingCollisions, const char* collisionScope, const char* endScope,
                           const char* soundScope, float)
{
    isUpdatingCollisions = true;
    {
        ProfilerScope scope(collisionScope);
        // The rate's units push each other apart here.
    }
    isUpdatingCollisions = false;
    {
        ProfilerScope scope(endScope);
        // Each unit's velocity is set from where its basis moved in the step here.
    }
    ProfilerScope scope(soundScope);
    // On a client world, the voice lines that follow their unit move with it here.
}

void WorldPhysics::AddMovableUnit(Entity* unit)
{
    if (!ASSERT(unit != NULL))
        return;
    // Whether the unit can move (the static traits CanMoveLinear or CanMoveAngular) and whether
    // it is a Hero come from its traits, which join here; until then no unit moves.
}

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
    if (!newlyCreatedSlowMovableUnits.TryRemove(unit) && !slowMovableUnits.TryRemove(unit) &&
        !newlyCreatedFastMovableUnits.TryRemove(unit))
        fastMovableUnits.TryRemove(unit);
    // Every unit of eventPhysicsUnits forgets the unit in its hit list and references here.
    ASSERT(!skillShotCollisionUnits.Contains(unit));
}

void WorldPhysics::AddEventPhysicsUnit(Entity* unit)
{
    eventPhysicsUnits.AddUnique(unit);
}

void WorldPhysics::RemoveEventPhysicsUnit(Entity* unit)
{
    eventPhysicsUnits.TryRemove(unit);
}

void WorldPhysics::AddSkillShotCollisionUnit(Entity* unit)
{
    skillShotCollisionUnits.AddUnique(unit);
}

void WorldPhysics::Write(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities == nullptr)
        return;
    archive.WriteObject("rand", rand);
    entities->WriteEntityReferenceList(archive, "slowMovableUnits", slowMovableUnits);
    entities->WriteEntityReferenceList(archive, "newlyCreatedSlowMovableUnits", newlyCreatedSlowMovableUnits);
    entities->WriteEntityReferenceList(archive, "fastMovableUnits", fastMovableUnits);
    entities->WriteEntityReferenceList(archive, "newlyCreatedFastMovableUnits", newlyCreatedFastMovableUnits);
    entities->WriteEntityReferenceList(archive, "eventPhysicsUnits", eventPhysicsUnits);
    entities->WriteEntityReferenceList(archive, "skillShotCollisionUnits", skillShotCollisionUnits);
}

void WorldPhysics::Read(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities == nullptr)
        return;
    archive.ReadObject("rand", rand);
    entities->ReadEntityReferenceList(archive, "slowMovableUnits", slowMovableUnits);
    entities->ReadEntityReferenceList(archive, "newlyCreatedSlowMovableUnits", newlyCreatedSlowMovableUnits);
    entities->ReadEntityReferenceList(archive, "fastMovableUnits", fastMovableUnits);
    entities->ReadEntityReferenceList(archive, "newlyCreatedFastMovableUnits", newlyCreatedFastMovableUnits);
    entities->ReadEntityReferenceList(archive, "eventPhysicsUnits", eventPhysicsUnits);
    entities->ReadEntityReferenceList(archive, "skillShotCollisionUnits", skillShotCollisionUnits);
}

void WorldPhysics::GetChecksum(int32_t& checksum) const
{
    int32_t randChecksum = 0;
    rand.GetChecksum(randChecksum);
    uint32_t sum = static_cast<uint32_t>(randChecksum);
    for (const EntityList* list : {&slowMovableUnits, &newlyCreatedSlowMovableUnits, &fastMovableUnits,
                                   &newlyCreatedFastMovableUnits, &eventPhysicsUnits, &skillShotCollisionUnits})
        sum += list->IdChecksum();
    checksum = static_cast<int32_t>(sum);
}

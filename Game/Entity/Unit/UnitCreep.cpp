/*
 * Holds what a creep remembers about its camp, its enemies and its home, and marks the kept
 * checksum whenever one of these changes. The camp writes most of it: it sets itself as camp,
 * gives out overflow places and shares aggro teams.
 */
#include "Game/Entity/Unit/UnitCreep.h"

#include "Core/Math/Vector2.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

UnitCreep::UnitCreep(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UnitCreep)

template <typename Io>
void UnitCreep::Visit(Io& io)
{
    WorldEntities* entities = io.Entities();
    // Without a set of entities the camp reference is skipped, while the other keys are still
    // handled.
    if (entities != nullptr)
        io.EntityReferenceOrClear(*entities, "creepCamp", &creepCamp, EntityType::Unit);
    io.List("CreepAggroTeamCount", "CreepAggroTeam", creepAggroTeams, true);
    io.Object("startBasis", startBasis);
    io.Int("overflowIndex", overflowIndex);
    creepSum.MarkChanged();
}

void UnitCreep::SetCreepCamp(Entity* camp)
{
    // Moving from one camp to another needs a null in between; clearing is allowed at any time.
    ASSERT_AS(camp == nullptr || creepCamp == nullptr, "creepCamp == NULL || _creepCamp == NULL");
    creepCamp = camp;
    creepSum.MarkChanged();
}

void UnitCreep::ClearReferencesTo(const Entity* entity)
{
    if (entity == creepCamp)
    {
        creepCamp = nullptr;
        creepSum.MarkChanged();
    }
}

void UnitCreep::ForgetUnits()
{
    creepCamp = nullptr;
    creepSum.MarkChanged();
}

void UnitCreep::AddAggroTeam(int32_t teamIndex)
{
    // A team already present and a team beyond the limit are both dropped silently.
    if (!HasAggroTeam(teamIndex) && creepAggroTeams.Count() < kMaxAggroTeamCount)
    {
        creepAggroTeams.PushBack(teamIndex);
        creepSum.MarkChanged();
    }
}

bool UnitCreep::HasAggroTeam(int32_t teamIndex) const
{
    for (int32_t i = 0; i < creepAggroTeams.Count(); ++i)
    {
        if (creepAggroTeams[i] == teamIndex)
            return true;
    }
    return false;
}

void UnitCreep::SetStartBasis(const Basis& basis)
{
    // The argument must not be this creep's own StartBasis(); callers that alter it work on a
    // copy.
    ASSERT_AS(&startBasis != &basis, "this != &rhs");
    startBasis = basis;
    creepSum.MarkChanged();
    World* world = thisEntity->World();
    // Outside a world there is no mesh to search, so the basis stays as given.
    if (world == nullptr)
        return;
    const float radius = thisEntity->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::Collision);
    Vector2 clear;
    // The search runs on the ground plane, so Vector2's y carries the world's z. If no clear
    // position is found, the given position stays.
    if (world->GetNavMesh().MoveToClearPosition(nullptr, clear, Vector2(basis.position.x, basis.position.z), radius,
                                                false))
        startBasis.position = world->GetTerrainPropSurfaceForPhysics().GetGroundPosition(clear.x, clear.y);
}

/*
 * Opens a gate while qualifying units of its team are near, and keeps the relation on both sides:
 * the gate lists its units in unitsInGate, and each such unit lists the gate in its own gates.
 * Update rebuilds the gate's side from a range scan and tells the units that came or went.
 * RemoveEntity undoes the relation for one entity. Changes to the lists mark relationSum, so its
 * kept value is not used stale.
 */
#include "Game/Entity/Unit/UnitGate.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitPatchGrid.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

UnitGate::UnitGate(Entity* thisEntity_)
    : thisEntity(thisEntity_)
{
}

// Both lists must have been emptied before, by RemoveEntity or ForgetUnits, since other units may
// still point here.
UnitGate::~UnitGate()
{
    ASSERT(unitsInGate.Count() == 0);
    ASSERT(gates.Count() == 0);
}

// Other gates are turned away here because AddGate asserts that its unit is not a gate.
bool UnitGate::Qualifies(Entity* unit) const
{
    if (unit == thisEntity)
        return false;
    const IUnit& candidate = *unit->IUnit();
    return !candidate.traits.HasTrait(UnitTrait::Gate) &&
           candidate.ownership.TeamIndex() == thisEntity->IUnit()->ownership.TeamIndex() && !candidate.death.IsDead() &&
           candidate.traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear);
}

void UnitGate::Update()
{
    IUnit& gate = *thisEntity->IUnit();
    if (!gate.traits.HasTrait(UnitTrait::Gate))
        return;
    // Stays empty for a dead gate, so the loop further down releases every unit; isOpen then keeps
    // its last value.
    EntityList found;
    if (!gate.death.IsDead())
    {
        const float range = kScanRadiusScale * gate.movePhysics.GetBoundingRadius(UnitBoundingType::Collision);
        EntityList nearby;
        thisEntity->World()->UnitPatchGridForAi().GetUnitsWithinRange(nearby, UnitBoundingType::WorldAction, range,
                                                                      gate, true);
        for (EntityList::Iterator i = nearby.Begin(); i != nearby.End(); ++i)
        {
            if (!Qualifies(*i))
                continue;
            isOpen = true;
            found.PushBack(*i);
            UnitGate& other = (*i)->IUnit()->gate;
            if (!other.gates.Contains(thisEntity))
                other.AddGate(thisEntity);
        }
        if (isOpen && found.IsEmpty())
            isOpen = false;
    }
    // With A and B listed before and B and C found now, C was told in the scan, A is told here and
    // B is left alone.
    for (EntityList::Iterator i = unitsInGate.Begin(); i != unitsInGate.End(); ++i)
    {
        if (!found.Contains(*i))
            (*i)->IUnit()->gate.RemoveGate(thisEntity);
    }
    // Has to follow the loop above, which still needs the previous list.
    unitsInGate.Swap(found);
    relationSum.MarkChanged();
}

void UnitGate::AddGate(Entity* gate)
{
    ASSERT_AS(!thisEntity->IUnit()->traits.HasTrait(UnitTrait::Gate),
              "!thisEntity->IUnit()->traits.HasTrait(UnitTrait::Gate)");
    ASSERT_AS(!gates.Contains(gate), "!Contains(data)");
    gates.PushBack(gate);
    relationSum.MarkChanged();
}

void UnitGate::RemoveGate(Entity* gate)
{
    gates.Remove(gate);
    relationSum.MarkChanged();
}

void UnitGate::RemoveEntity(Entity* entity)
{
    // A leaving gate tells all its units; they change only their own gates, so the list being
    // walked stays intact.
    if (entity == thisEntity)
    {
        for (EntityList::Iterator i = unitsInGate.Begin(); i != unitsInGate.End(); ++i)
            (*i)->IUnit()->gate.RemoveGate(thisEntity);
        unitsInGate.Clear();
        relationSum.MarkChanged();
        return;
    }
    // For another entity, only a listed one has this gate to forget.
    if (unitsInGate.TryRemove(entity))
    {
        relationSum.MarkChanged();
        entity->IUnit()->gate.RemoveGate(thisEntity);
    }
}

// Clears this side only. The partners' lists still name this unit until they are cleared as well.
void UnitGate::ForgetUnits()
{
    unitsInGate.Clear();
    gates.Clear();
    relationSum.MarkChanged();
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UnitGate)

template <typename Io>
void UnitGate::Visit(Io& io)
{
    io.Bool("isOpen", isOpen);
    // Marked here already because the function may return before the lists are visited.
    relationSum.MarkChanged();
    WorldEntities* entities = io.Entities();
    if (entities == nullptr)
        return;
    io.EntityReferenceList(*entities, "unitsInGate", unitsInGate, EntityType::Unit);
    io.EntityReferenceList(*entities, "gates", gates, EntityType::Unit);
    relationSum.MarkChanged();
}

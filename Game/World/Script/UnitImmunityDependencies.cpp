/*
 * Grants and lifts script immunity on a team's units according to which labelled units of the same
 * team are dead. OnNewGameStarted grants it without conditions; after that, each death or revival
 * passed to OnUnitDeathChanged puts the team's dependents through ArePrerequisitesDead again. The
 * object stores no state of its own: the trait reference counts on the units are the sole record
 * of who is immune, so IsImmune is asked before a count is changed there.
 */
#include "Game/World/Script/UnitImmunityDependencies.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Script/UnitImmunityDependenciesDef.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"

#include <cstring>

namespace
{
// The unit's script label, or null for a unit the map did not place.
const char* ScriptLabel(const Entity& unit)
{
    const UnitMetaData* metaData = unit.IUnit()->MetaData();
    return metaData != nullptr ? static_cast<const char*>(metaData->scriptLabel) : nullptr;
}

bool HasLabel(const Entity& unit, const char* label)
{
    const char* own = ScriptLabel(unit);
    return own != nullptr && std::strcmp(own, label) == 0;
}

bool IsImmune(const Entity& unit)
{
    // One trait of the pair answers for both, so the two must be added and removed together. The
    // count includes references added from elsewhere.
    return unit.IUnit()->traits.RefCounts()[UnitTrait::CannotBeDamagedFromScript] > 0;
}

// Whether a unit of the team with one of the labels is dead (wantDead) or alive.
bool AnyWithLabel(const ITeam& team, const UnitImmunityDependency::Labels& labels, bool wantDead)
{
    const EntityList& units = team.Units();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        // Entities without a unit part are passed over before their death state is read.
        if ((*i)->IUnit() == nullptr || (*i)->IUnit()->death.IsDead() != wantDead)
            continue;
        for (int32_t l = 0; l < labels.Count(); ++l)
        {
            if (HasLabel(**i, labels[l]))
                return true;
        }
    }
    // An empty label list ends here as false, whichever state was wanted; ArePrerequisitesDead
    // depends on that.
    return false;
}
}

UnitImmunityDependencies::UnitImmunityDependencies(const WorldScript& script, const UnitImmunityDependenciesDef& def)
    : script(script)
    , def(def)
{
}

ITeam* UnitImmunityDependencies::TeamAt(int32_t teamIndex) const
{
    World* world = script.GetWorld();
    if (!ASSERT(world != NULL))
        return nullptr;
    Entity* team = world->Teams().GetTeam(teamIndex);
    return team != nullptr ? team->ITeam() : nullptr;
}

void UnitImmunityDependencies::OnNewGameStarted() const
{
    for (int32_t teamIndex = 0; teamIndex < UnitImmunityDependenciesDef::kTeamCount; ++teamIndex)
    {
        ITeam* team = TeamAt(teamIndex);
        if (team == nullptr)
            continue;
        // Dependencies belong to a team by index, so a label used by both teams is matched
        // separately for each.
        const UnitImmunityDependenciesDef::Dependencies& dependencies = def.teams[teamIndex];
        for (int32_t d = 0; d < dependencies.Count(); ++d)
        {
            const EntityList& units = team->Units();
            for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
            {
                if ((*i)->IUnit() != nullptr && HasLabel(**i, dependencies[d].dependentUnitLabel))
                    MakeImmune(**i);
            }
        }
    }
}

void UnitImmunityDependencies::OnUnitDeathChanged(const Entity& unit) const
{
    if (unit.IUnit() == nullptr || ScriptLabel(unit) == nullptr)
        return;
    const int32_t teamIndex = unit.IUnit()->ownership.TeamIndex();
    // The index selects an entry of def.teams, which has just the slots 0 and 1; any other owner
    // takes no part.
    if (teamIndex < 0 || teamIndex >= UnitImmunityDependenciesDef::kTeamCount)
        return;
    ITeam* team = TeamAt(teamIndex);
    if (team == nullptr)
        return;
    const UnitImmunityDependenciesDef::Dependencies& dependencies = def.teams[teamIndex];
    // The unit that changed only selects the team. All its dependents are weighed, since the unit
    // may be a prerequisite of several of them.
    const EntityList& units = team->Units();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        Entity& dependent = **i;
        if (dependent.IUnit() == nullptr || ScriptLabel(dependent) == nullptr)
            continue;
        for (int32_t d = 0; d < dependencies.Count(); ++d)
        {
            if (!HasLabel(dependent, dependencies[d].dependentUnitLabel))
                continue;
            if (ArePrerequisitesDead(*team, dependencies[d]))
            {
                if (IsImmune(dependent))
                    LiftImmunity(dependent);
            }
            else if (!IsImmune(dependent))
            {
                // A prerequisite that came back to life leads here: the dependent had lost its
                // immunity and gains it again. One that is still immune is left alone, so repeated
                // events do not pile up references.
                MakeImmune(dependent);
            }
        }
    }
}

bool UnitImmunityDependencies::ArePrerequisitesDead(const ITeam& team, const UnitImmunityDependency& dependency)
{
    // "All dead" is asked as "none alive", so an empty list, or a label that no unit carries,
    // passes.
    const bool allDead = !AnyWithLabel(team, dependency.allDeadPrerequisiteUnitLabels, false);
    // An empty list must pass explicitly, because the search would answer false and keep the
    // dependent immune for good. Example: with all-dead labels A and B and any-dead labels C and
    // D, the deaths of A, B and D are enough while C lives.
    const bool anyDead = dependency.anyDeadPrerequisiteUnitLabels.Count() == 0 ||
                         AnyWithLabel(team, dependency.anyDeadPrerequisiteUnitLabels, true);
    return allDead && anyDead;
}

void UnitImmunityDependencies::MakeImmune(Entity& unit)
{
    unit.IUnit()->traits.AddDynamicTrait(UnitTrait::CannotBeTargetedByEnemiesDynamic);
    unit.IUnit()->traits.AddDynamicTrait(UnitTrait::CannotBeDamagedFromScript);
}

void UnitImmunityDependencies::LiftImmunity(Entity& unit)
{
    unit.IUnit()->traits.RemoveDynamicTrait(UnitTrait::CannotBeTargetedByEnemiesDynamic);
    unit.IUnit()->traits.RemoveDynamicTrait(UnitTrait::CannotBeDamagedFromScript);
}

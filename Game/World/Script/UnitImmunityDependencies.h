// Keeps labelled units immune while their prerequisites stand. Immune means carrying the dynamic
// traits CannotBeTargetedByEnemiesDynamic and CannotBeDamagedFromScript, one reference each.
#pragma once

#include <cstdint>

class Entity;
class ITeam;
class UnitImmunityDependenciesDef;
class UnitImmunityDependency;
class WorldScript;

class UnitImmunityDependencies
{
public:
    // Both outlive the rule: the script owns it and the definition.
    UnitImmunityDependencies(const WorldScript& script, const UnitImmunityDependenciesDef& def);
    UnitImmunityDependencies(const UnitImmunityDependencies&) = delete;
    UnitImmunityDependencies& operator=(const UnitImmunityDependencies&) = delete;

    // Every dependent unit of both teams becomes immune.
    void OnNewGameStarted() const;
    // The unit died or came back: the dependent units of its team are weighed again. Only units
    // the map placed (with a spawn record) take part.
    void OnUnitDeathChanged(const Entity& unit) const;

private:
    // The team entity's part at the index, or null for a slot without a team.
    ITeam* TeamAt(int32_t teamIndex) const;
    // Whether the dependency's prerequisites have all fallen on the team.
    static bool ArePrerequisitesDead(const ITeam& team, const UnitImmunityDependency& dependency);
    static void MakeImmune(Entity& unit);
    static void LiftImmunity(Entity& unit);

    const WorldScript& script;
    const UnitImmunityDependenciesDef& def;
};

// Which abilities a constraint or operator means: one named by the params, or those of an actor
// unit's ability set.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/World/Action/WorldActionEnums.h"

#include <cstdint>

class EntityList;
class WorldActionParams;

class WorldActionAbilities : public Archivable
{
public:
    // The two types that select a list rather than one ability.
    static bool IsListType(WorldActionAbilitiesType type);
    // The types that read an actor unit's abilities.
    static bool HasActor(WorldActionAbilitiesType type);

    // Appends the selected abilities to abilities, in slot order for the set types; empty slots count.
    void Resolve(const WorldActionParams& params, EntityList& abilities) const;

    // "abilityType"; "actorWithAbilities" for the actor types; "abilityIndex" for SpecialAbilityAtIndex.
    // A type outside the list reports "false".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool operator==(const WorldActionAbilities& rhs) const;

    WorldActionAbilitiesType abilityType = WorldActionAbilitiesType::Invalid;
    WorldActionActor actorWithAbilities = WorldActionActor::Invalid;
    int32_t abilityIndex = -1;

private:
    template <typename Io>
    void Visit(Io& io);
};

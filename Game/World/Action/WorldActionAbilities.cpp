/*
 * Turns a configured choice of abilities into entities appended to a caller's list. The choice
 * either names one ability carried by the params, or needs an actor whose unit is found first and
 * then asked through WorldActionLookups. HasActor is the shared switch: Resolve uses it to decide
 * whether a unit must be found, and Visit to decide whether the actor is archived.
 */
#include "Game/World/Action/WorldActionAbilities.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionLookups.h"
#include "Game/World/Action/WorldActionParams.h"

namespace
{
// Takes the enumerators to run from 0 without gaps, so a negative value or one equal to the count
// fails.
bool IsKnownType(WorldActionAbilitiesType type)
{
    const int32_t value = static_cast<int32_t>(type);
    return value >= 0 && value < kWorldActionAbilitiesTypeCount;
}

void AddIfSet(EntityList& abilities, Entity* ability)
{
    if (ability != nullptr)
        abilities.PushBack(ability);
}
}

bool WorldActionAbilities::IsListType(WorldActionAbilitiesType type)
{
    return type == WorldActionAbilitiesType::AllSpecialAbilities ||
           type == WorldActionAbilitiesType::AllSpecialAbilitiesButSourceAbility;
}

// Each type whose case in Resolve dereferences unit has to be named here; one left out would reach
// its case with unit still null.
bool WorldActionAbilities::HasActor(WorldActionAbilitiesType type)
{
    return IsListType(type) || type == WorldActionAbilitiesType::SpecialAbilityAtIndex ||
           type == WorldActionAbilitiesType::AttackAbility || type == WorldActionAbilitiesType::RecallAbility;
}

void WorldActionAbilities::Resolve(const WorldActionParams& params, EntityList& abilities) const
{
    if (!ASSERT_AS(IsKnownType(abilityType), "false"))
        return;
    const IUnit* unit = nullptr;
    if (HasActor(abilityType))
    {
        const Entity* actor = params.GetActorEntity(actorWithAbilities, nullptr, nullptr);
        unit = actor != nullptr ? actor->IUnit() : nullptr;
        // Without an actor or a unit nothing is appended and nothing is reported; past this point
        // the actor cases can dereference unit.
        if (unit == nullptr)
            return;
    }
    switch (abilityType)
    {
    case WorldActionAbilitiesType::SourceAbility:
        AddIfSet(abilities, params.sourceAbility);
        break;
    case WorldActionAbilitiesType::RootTriggerEventAbility:
        AddIfSet(abilities, params.rootTriggerEventAbility);
        break;
    case WorldActionAbilitiesType::ProxyRootTriggerEventAbility:
        AddIfSet(abilities, params.proxyRootTriggerEventAbility);
        break;
    case WorldActionAbilitiesType::CurrentTriggerEventAbility:
        AddIfSet(abilities, params.currentTriggerEventAbility);
        break;
    case WorldActionAbilitiesType::ProxyCurrentTriggerEventAbility:
        AddIfSet(abilities, params.proxyCurrentTriggerEventAbility);
        break;
    case WorldActionAbilitiesType::SourceAbilitySecondaryAbility:
        if (params.sourceAbility != nullptr)
        {
            Entity* secondaryAbility = WorldActionLookups::SecondaryAbility(*params.sourceAbility);
            // A source ability without a secondary one is reported and adds no entry, while a
            // missing source ability is passed over silently.
            if (ASSERT(secondaryAbility != NULL))
                abilities.PushBack(secondaryAbility);
        }
        break;
    case WorldActionAbilitiesType::AllSpecialAbilities:
    case WorldActionAbilitiesType::AllSpecialAbilitiesButSourceAbility:
    {
        const bool skipsSource = abilityType == WorldActionAbilitiesType::AllSpecialAbilitiesButSourceAbility;
        const int32_t slotCount = WorldActionLookups::SpecialAbilitySlotCount(*unit);
        for (int32_t slot = 0; slot < slotCount; ++slot)
        {
            Entity* ability = WorldActionLookups::SpecialAbility(*unit, slot);
            // With abilities A, B, C and source B the list gains A and C. A null source matches
            // only null entries, so the abilities present are still all added.
            if (!skipsSource || ability != params.sourceAbility)
                abilities.PushBack(ability);
        }
        break;
    }
    case WorldActionAbilitiesType::SpecialAbilityAtIndex:
        abilities.PushBack(WorldActionLookups::SpecialAbility(*unit, abilityIndex));
        break;
    case WorldActionAbilitiesType::AttackAbility:
        abilities.PushBack(WorldActionLookups::AttackAbility(*unit));
        break;
    case WorldActionAbilitiesType::RecallAbility:
        abilities.PushBack(WorldActionLookups::RecallAbility(*unit));
        break;
    default:
        break;
    }
}

DEFINE_READ_WRITE_THROUGH_VISIT(WorldActionAbilities)

template <typename Io>
void WorldActionAbilities::Visit(Io& io)
{
    io.Enum("abilityType", abilityType);
    // Depends on the abilityType visited just above, so when reading, the type has to come first.
    if (HasActor(abilityType))
        io.Enum("actorWithAbilities", actorWithAbilities);
    if (abilityType == WorldActionAbilitiesType::SpecialAbilityAtIndex)
        io.Int("abilityIndex", abilityIndex);
}

bool WorldActionAbilities::operator==(const WorldActionAbilities& rhs) const
{
    // Fields the type does not use count too: two SourceAbility choices with abilityIndex -1 and 2
    // are unequal, though both archive only their type.
    return abilityType == rhs.abilityType && actorWithAbilities == rhs.actorWithAbilities &&
           abilityIndex == rhs.abilityIndex;
}

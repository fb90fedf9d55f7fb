/*
 * Archives a unit's ability definition and checks that its parts fit together and fit the ability
 * and skin definitions they refer to. Sets, captures, the spawn and the buff reward hold indices
 * into one ability list, so a check first resolves an index and then looks at the definition
 * behind it. Validate walks these references and passes all but the buff reward to
 * ValidateAbility, which goes on to levels, resource costs and animations. The checks are const:
 * they report a mismatch and leave the data as it was.
 */
#include "Game/Entity/Unit/UnitAbilitiesDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Skin/ISkin.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/UnitEntityDef.h"

namespace
{
// Tells the contexts whose abilities sit in an ability set from those referenced directly by the
// unit. ValidateAbility uses it twice: such a context needs a valid set index, and its ability
// gets the level check.
bool IsSetContext(AbilityContext context)
{
    return context == AbilityContext::Attack || context == AbilityContext::Special || context == AbilityContext::Emote;
}

// The places of a set that hold abilities of the context.
const int32_t* SlotsOf(const UnitAbilitySetDef& set, AbilityContext context, int32_t& count)
{
    // Giving all three contexts the form of an array and a count lets the searches below compare
    // places by slot number. The pointer leads into the set itself, so it holds only as long as
    // the set does.
    switch (context)
    {
    case AbilityContext::Attack:
        // The single attack index counts as an array of one, even when it is -1 for no attack;
        // callers must therefore still check the index they get.
        count = 1;
        return &set.attackIndex;
    case AbilityContext::Special:
        count = set.specials.Count();
        // An empty list has no element 0 to take the address of, so it answers null with a count
        // of 0 and the callers' loops never read it.
        return count > 0 ? &set.specials[0] : nullptr;
    case AbilityContext::Emote:
        count = set.emotes.Count();
        return count > 0 ? &set.emotes[0] : nullptr;
    default:
        count = 0;
        return nullptr;
    }
}
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(UnitAbilitiesDef)

template <typename Io>
void UnitAbilitiesDef::Visit(Io& io)
{
    // Indices pass through here as plain numbers; whether they point into the ability list is
    // checked in Validate.
    io.List("abilityCount", "ability", abilities);
    io.List("abilitySetCount", "abilitySet", abilitySets);
    io.List("captureIndexCount", "captureIndex", captureIndices);
    io.Int("spawnIndex", spawnIndex);
    io.Int("buffRewardIndex", buffRewardIndex);
    io.Bool("hasRecall", hasRecall);
    io.Float("baseSpecialPower", baseSpecialPower);
    io.Float("perLevelSpecialPower", perLevelSpecialPower);
    io.List("resourceCount", "resource", resources);
}

bool UnitAbilitiesDef::UsesResourceType(AbilityResourceType type) const
{
    for (const UnitAbilityResource& resource : resources)
    {
        if (resource.type == type)
            return true;
    }
    return false;
}

int32_t UnitAbilitiesDef::ResourceIndex(AbilityResourceType type) const
{
    // Asking for a type the unit lacks counts as a caller's mistake, so callers that are unsure
    // test UsesResourceType first.
    if (!ASSERT_AS(UsesResourceType(type), "UsesResourceType(_resourceType)"))
        return -1;
    for (int32_t i = 0; i < resources.Count(); ++i)
    {
        if (resources[i].type == type)
            return i;
    }
    return -1;
}

void UnitAbilitiesDef::Validate(const EntityDef& unitDef) const
{
    const char* unitName = unitDef.entityDefId.GetName();
    if (!ASSERT_AS(unitDef.entityType == EntityType::Unit, "entityDef->entityType == EntityType::Unit"))
        return;
    // An invalid type is reported without leaving the loop, so one run lists every bad resource.
    // Health is among the refused types.
    for (int32_t i = 0; i < resources.Count(); ++i)
    {
        const AbilityResourceType type = resources[i].type;
        if (type != AbilityResourceType::Mana && type != AbilityResourceType::Rage &&
            type != AbilityResourceType::Energy)
            REPORT_ERROR("%s 's resource at index: %d has an invalid type: %s", unitName, i, ToString(type));
    }
    // Captures and the spawn belong to no set, which the set index of -1 states; ValidateAbility
    // reports any other value for them.
    for (int32_t captureIndex : captureIndices)
        ValidateAbility(unitDef, captureIndex, -1, AbilityContext::Capture);
    ValidateAbility(unitDef, spawnIndex, -1, AbilityContext::Spawn);
    // A buff reward takes an ability of any context; only its index must hold.
    if (buffRewardIndex != -1 && !abilities.IsIndexValid(buffRewardIndex))
        REPORT_ERROR("Invalid %s ability index: %d\nEntity: %s", "BuffReward", buffRewardIndex, unitName);
    for (int32_t setIndex = 0; setIndex < abilitySets.Count(); ++setIndex)
    {
        const UnitAbilitySetDef& set = abilitySets[setIndex];
        // An ability that several sets share is validated once for each place, so the same problem
        // can be reported more than once.
        ValidateAbility(unitDef, set.attackIndex, setIndex, AbilityContext::Attack);
        for (int32_t special : set.specials)
            ValidateAbility(unitDef, special, setIndex, AbilityContext::Special);
        for (int32_t emote : set.emotes)
            ValidateAbility(unitDef, emote, setIndex, AbilityContext::Emote);
    }
    if (abilitySets.Count() == 0)
        REPORT_ERROR("Entity: %s has 0 ability sets", unitName);
}

void UnitAbilitiesDef::ValidateAbility(const EntityDef& unitDef, int32_t index, int32_t setIndex,
                                       AbilityContext context) const
{
    const char* unitName = unitDef.entityDefId.GetName();
    // An index outside the list ends the check here, since there is no definition to look at. With
    // 10 abilities, an attack index of -1 passes silently as "none", a special index of -1 is
    // reported, and an index of 10 is reported in every context.
    if (!abilities.IsIndexValid(index))
    {
        const bool mayBeNone =
            context == AbilityContext::Attack || context == AbilityContext::Capture || context == AbilityContext::Spawn;
        if (index != -1 || !mayBeNone)
            REPORT_ERROR("Invalid %s ability index: %d\nEntity: %s", ToString(context), index, unitName);
        return;
    }
    if (IsSetContext(context))
    {
        if (!abilitySets.IsIndexValid(setIndex))
        {
            REPORT_ERROR("Invalid %s ability abilitySetIndex: %d\nEntity: %s", ToString(context), setIndex, unitName);
            return;
        }
    }
    else if (setIndex != -1)
    {
        REPORT_ERROR("Invalid %s ability has non -1 abilitySetIndex: %d\nEntity: %s", ToString(context), setIndex,
                     unitName);
        return;
    }
    const EntityDef* abilityDef = abilities[index].IsValid() ? abilities[index].EntityDef() : nullptr;
    const IAbilityDef* ability = IAbilityDef::FromDef(abilityDef);
    if (!ASSERT_AS(ability != NULL, "ability != NULL && ability->IAbility() != NULL"))
        return;
    ability->ValidateContext(context, unitDef, -1, abilityDef->entityDefId.GetName());
    // Runs only after the set index was found valid. The index is known to stand in a set at this
    // point, so the search for its first set finds one.
    if (IsSetContext(context))
        ValidateSetLevels(unitDef, *abilityDef, index, context);
    ValidateResourceCosts(unitDef, *abilityDef);
    if (ability->effectsDef.hasAnimations)
        ValidateAnimations(unitDef, *abilityDef);
}

void UnitAbilitiesDef::ValidateAnimations(const EntityDef& unitDef, const EntityDef& abilityDef) const
{
    if (!ASSERT_AS(unitDef.entityType == EntityType::Unit, "entityDef->entityType == EntityType::Unit"))
        return;
    // A definition of the unit kind is always a unit entity definition (the entity pool makes it so).
    const UnitSkinsDef& skins = static_cast<const UnitEntityDef&>(unitDef).iUnitDef.skins;
    // Every skin of every group is looked at, and each one lacking the animations gets its own
    // line. This is printed as a warning, not reported as an error.
    for (const UnitSkinGroupDef& group : skins.skinGroupDefs)
    {
        for (const EntityDefId& skinId : group._skins.ids)
        {
            Entity* skin = skinId.GetProxySkin();
            if (!ASSERT_AS(skin != NULL, "skin != NULL"))
                continue;
            if (skin->ISkin()->Def()->animator.FindAbilityAnimations(abilityDef.entityDefId) != nullptr)
                continue;
            OUTPUT_PRINT("*** Warning: Ability has been marked as needing animations but found a skin that doesn't "
                         "contain those animations. Ability:%s , Skin:%s",
                         abilityDef.entityDefId.GetName(), skin->ToString().GetBuffer());
        }
    }
}

// Sets are searched in ascending order, so an ability shared by sets 0 and 1 answers 0 and counts
// as one of the default set.
int32_t UnitAbilitiesDef::FirstSetHolding(int32_t index, AbilityContext context) const
{
    for (int32_t setIndex = 0; setIndex < abilitySets.Count(); ++setIndex)
    {
        int32_t count = 0;
        const int32_t* slots = SlotsOf(abilitySets[setIndex], context, count);
        for (int32_t slot = 0; slot < count; ++slot)
        {
            if (slots[slot] == index)
                return setIndex;
        }
    }
    return -1;
}

int32_t UnitAbilitiesDef::DefaultSetIndexAtPlaceOf(int32_t index, AbilityContext context) const
{
    if (abilitySets.Count() == 0)
        return -1;
    int32_t defaultCount = 0;
    const int32_t* defaultSlots = SlotsOf(abilitySets[0], context, defaultCount);
    // The search starts at set 1 because set 0 is the one being mapped to. With specials {1, 2} in
    // set 0 and {5, 6, 7} in set 1, index 6 is found in slot 1 and answers 2, while index 7 in
    // slot 2 has no counterpart and answers -1.
    for (int32_t setIndex = 1; setIndex < abilitySets.Count(); ++setIndex)
    {
        int32_t count = 0;
        const int32_t* slots = SlotsOf(abilitySets[setIndex], context, count);
        for (int32_t slot = 0; slot < count; ++slot)
        {
            if (slots[slot] == index)
                return slot < defaultCount ? defaultSlots[slot] : -1;
        }
    }
    return -1;
}

void UnitAbilitiesDef::ValidateSetLevels(const EntityDef& unitDef, const EntityDef& abilityDef, int32_t index,
                                         AbilityContext context) const
{
    const IAbilityDef& ability = *IAbilityDef::FromDef(&abilityDef);
    const char* unitName = unitDef.entityDefId.GetName();
    const int32_t firstSetIndex = FirstSetHolding(index, context);
    const bool followsDefaultSet = ability.levelSource == AbilityLevelSource::DefaultAbilitySetAbilityLevel;
    // The two conditions must differ: an ability found in set 0 must not take its level from the
    // default set, and one found only in a later set must. For example, a first set of 1 with
    // another level source gives false == false and is reported.
    if ((firstSetIndex == 0) == followsDefaultSet)
        REPORT_ERROR(
            "%s has levelSource %s which is incompatible with Entity: %s which has a firstAbilitySetIndex of %d",
            abilityDef.entityDefId.GetName(), ToString(ability.levelSource), unitName, firstSetIndex);
    if (!followsDefaultSet)
        return;
    const int32_t defaultIndex = DefaultSetIndexAtPlaceOf(index, context);
    // The counterpart may be absent, as when set 0 has no attack and the index is -1; the level
    // counts are then not compared.
    const EntityDef* defaultDef = abilities.IsIndexValid(defaultIndex) && abilities[defaultIndex].IsValid()
                                      ? abilities[defaultIndex].EntityDef()
                                      : nullptr;
    const IAbilityDef* defaultAbility = IAbilityDef::FromDef(defaultDef);
    // An ability that follows another's level must have as many levels as that one, or the two
    // level ranges would not match.
    if (defaultAbility != nullptr && defaultAbility->levelCount != ability.levelCount)
        REPORT_ERROR("%s has levelCount %d which is different than it's defaultSetAbility %s 's levelCount of %d in "
                     "Entity: %s",
                     abilityDef.entityDefId.GetName(), ability.levelCount, defaultDef->entityDefId.GetName(),
                     defaultAbility->levelCount, unitName);
}

void UnitAbilitiesDef::ValidateResourceCosts(const EntityDef& unitDef, const EntityDef& abilityDef) const
{
    const IAbilityDef& ability = *IAbilityDef::FromDef(&abilityDef);
    const char* unitName = unitDef.entityDefId.GetName();
    const char* abilityName = abilityDef.entityDefId.GetName();
    for (const AbilityResourceCost& cost : ability.resourceCosts)
    {
        const AbilityResourceType type = cost.resourceType;
        // Health and Invalid costs need no entry among the unit's resources, so they fit any unit.
        if (type == AbilityResourceType::Health || type == AbilityResourceType::Invalid || UsesResourceType(type))
            continue;
        // The cases differ only in how many resource types the message can name. The list holds at
        // most two, so the last case has exactly two and reading entry 1 is within range.
        if (resources.Count() == 0)
            REPORT_ERROR("%s has resourceCostType %s which is incompatible with Unit: %s which has no resources",
                         abilityName, ToString(type), unitName);
        else if (resources.Count() == 1)
            REPORT_ERROR("%s has resourceCostType %s which is incompatible with Unit: %s which has type %s",
                         abilityName, ToString(type), unitName, ToString(resources[0].type));
        else
            REPORT_ERROR("%s has resourceCostType %s which is incompatible with Unit: %s which has type %s and %s",
                         abilityName, ToString(type), unitName, ToString(resources[0].type),
                         ToString(resources[1].type));
    }
}

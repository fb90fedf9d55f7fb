/*
 * Holds a unit's ability entities and resource points in lists that run parallel to its
 * definition: abilities[i] belongs to def.abilities[i], resourcePoints[slot] to
 * def.resources[slot]. Ability sets, captures, spawn and buff reward are indices into the
 * abilities, and many lookups depend on activeAbilitySetIndex. The constructor makes empty slots,
 * CreateAbilities fills them, and ReleaseAbilities or ForgetAbilities has to empty them before
 * destruction. Code that changes an ability pointer calls MarkIdsChanged, and code that changes
 * the set or the points marks wholeSum.
 */
#include "Game/Entity/Unit/UnitAbilities.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitAttributeSources.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace
{
// A proxy stands for itself, an ability for its definition's proxy.
const Entity* ProxyOf(const Entity* ability)
{
    if (ability == nullptr)
        return nullptr;
    if (ability->IsProxy())
        return ability;
    // Null can therefore mean a null ability as well as an ability without a definition.
    return ability->Def() != nullptr ? ability->Def()->proxyEntity : nullptr;
}

// Yields null both for a null entity and for one without an ability part, so callers test a single
// pointer.
const IAbilityDef* AbilityDefOf(const Entity* ability)
{
    return ability != nullptr && ability->IAbility() != nullptr ? ability->IAbility()->Def() : nullptr;
}

// Answers false for null, so GetAbilityBeingUsed can pass empty slots and a missing recall ability
// straight in.
bool IsUsing(const Entity* ability)
{
    return ability != nullptr && ability->IAbility() != nullptr && ability->IAbility()->IsUsingAbility();
}

// Adds one whole cooldown and stops at 1: a progress of 0.3 gives min(1.3, 1) = 1, and a finished
// one stays at 1.
void CompleteProgress(TimeProgress& progress)
{
    progress.progress = std::min(progress.progress + 1.0f, 1.0f);
}

// The floating text of a gain of the resource; Invalid for one that shows none.
MainViewFloatingTextType ResourceGainTextType(AbilityResourceType type)
{
    switch (type)
    {
    case AbilityResourceType::Mana:
        return MainViewFloatingTextType::ManaGain;
    case AbilityResourceType::Rage:
        return MainViewFloatingTextType::RageGain;
    case AbilityResourceType::Energy:
        return MainViewFloatingTextType::EnergyGain;
    // Health and Invalid end here too, but AddResourcePoints has already turned both away before
    // it asks for a text type.
    default:
        return MainViewFloatingTextType::Invalid;
    }
}
} // namespace

UnitAbilities::UnitAbilities(Entity* thisEntity, IUnit& unit, const UnitAbilitiesDef& def)
    : thisEntity(thisEntity)
    , unit(unit)
    , def(def)
{
    // One empty slot for each definition entry, so that an index means the same ability in both
    // lists. CreateAbilities and Visit fill these slots in place and do not grow the list.
    for (int32_t i = 0; i < def.abilities.Count(); ++i)
        abilities.PushBack(nullptr);
    // Points start at zero, not at the maximum; ResetResourcePoints is what fills mana and energy.
    for (int32_t i = 0; i < def.resources.Count(); ++i)
        resourcePoints.PushBack(0.0f);
}

// Releases nothing itself. The slots must already be empty, either through ReleaseAbilities, which
// hands the entities back to the world, or through ForgetAbilities, which just drops the pointers.
UnitAbilities::~UnitAbilities()
{
    for (int32_t i = 0; i < abilities.Count(); ++i)
        ASSERT_AS(abilities[i] == NULL, "abilities.At(i) == NULL");
    ASSERT_AS(recallAbility == NULL, "recallAbility == NULL");
    ASSERT_AS(dynamicAbility == NULL, "dynamicAbility == NULL");
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UnitAbilities)

template <typename Io>
void UnitAbilities::Visit(Io& io)
{
    WorldEntities* entities = io.Entities();
    // Without the world's entities the references cannot be resolved, so nothing is read or
    // written, not even the set index and the points.
    if (entities == nullptr)
        return;
    io.Int("activeAbilitySetIndex", activeAbilitySetIndex);
    // The index is later used on def.abilitySets, so a bad one fails the read and falls back to 0.
    // With two sets, 0 and 1 pass and 2 is reported. A definition without sets still accepts 0,
    // the value its unit rests at.
    if (io.IsReading() && !IsSetIndexValid(activeAbilitySetIndex) &&
        !(activeAbilitySetIndex == 0 && def.abilitySets.Count() == 0))
    {
        io.archive.ReportErrorFormat("activeAbilitySetIndex names no ability set of %s: %d",
                                     thisEntity->ToString().GetBuffer(), activeAbilitySetIndex);
        io.archive.MarkFailed();
        activeAbilitySetIndex = 0;
    }
    // No count goes into the archive: the loop runs over the slots the constructor made. Reader
    // and writer therefore need definitions with equally many abilities, or the references after
    // them would be read from the wrong place.
    for (int32_t i = 0; i < abilities.Count(); ++i)
        io.EntityReference(*entities, "ability", &abilities[i], EntityType::Ability);
    io.EntityReference(*entities, "recallAbility", &recallAbility, EntityType::Ability);
    io.EntityReference(*entities, "dynamicAbility", &dynamicAbility, EntityType::Ability);
    MarkIdsChanged();
    io.List("resourcePointCount", "resourcePoints", resourcePoints);
    // Every slot operation indexes the points by the definition's resources.
    if (io.IsReading() && resourcePoints.Count() != def.resources.Count())
    {
        io.archive.ReportErrorFormat("resourcePointCount of %s is %d but its definition has %d resources",
                                     thisEntity->ToString().GetBuffer(), resourcePoints.Count(), def.resources.Count());
        io.archive.MarkFailed();
        // Zeros restore the rule of one entry per resource, so slot code still indexes within
        // range although the read has failed.
        resourcePoints.Clear();
        for (int32_t i = 0; i < def.resources.Count(); ++i)
            resourcePoints.PushBack(0.0f);
    }
    wholeSum.MarkChanged();
}

// Creates one entity per definition slot, then the recall ability. A slot with an invalid id, or
// one that is already filled, is passed over without moving the others, because sets and captures
// refer to abilities by index.
void UnitAbilities::CreateAbilities()
{
    ProfilerScope scope("CreateAbilities");
    World* world = thisEntity->World();
    if (!ASSERT(world != NULL))
        return;
    WorldEntities& entities = world->Entities();
    for (int32_t i = 0; i < def.abilities.Count(); ++i)
    {
        const EntityDefId& abilityDefId = def.abilities[i];
        if (!ASSERT(abilityDefId.IsValid()))
            continue;
        if (!ASSERT_AS(abilities[i] == NULL, "abilities.At(i) == NULL"))
            continue;
        abilities[i] = entities.CreateAbility(abilityDefId.EntityDef(), nullptr, thisEntity);
    }
    MarkIdsChanged();
    // A game mode without recall names no recall ability: the unit then has none.
    const WorldScript* script = world->GetScript();
    const Entity* proxyRecall = def.hasRecall && script != nullptr ? script->GetRecallAbility() : nullptr;
    // The script names the recall ability as a proxy, so its context can be checked before an
    // entity is made from its definition. A proxy of another context creates nothing, and an
    // ability already held is not replaced.
    if (proxyRecall != nullptr &&
        ASSERT_AS(AbilityDefOf(proxyRecall) != nullptr && AbilityDefOf(proxyRecall)->context == AbilityContext::Recall,
                  "proxyRecall->IAbility()->Def()->context == AbilityContext::Recall") &&
        ASSERT_AS(recallAbility == NULL, "recallAbility == NULL"))
    {
        recallAbility = entities.CreateAbility(proxyRecall->Def(), nullptr, thisEntity);
        MarkIdsChanged();
        ASSERT_AS(recallAbility != NULL, "recallAbility != NULL");
    }
    unit.ai.UpdateCachedMaxAbilityRange();
    // The unit's auto-cast state hears that its abilities exist once the auto-cast AI is part of
    // the unit.
}

// Takes an ability the caller has already created. The unit has room for one at a time, so the
// slot should be empty and the argument not null, though the assignment does not depend on either
// assert. ReleaseAbilities releases it along with the others.
void UnitAbilities::SetDynamicAbility(Entity* ability)
{
    ASSERT_AS(dynamicAbility == NULL, "dynamicAbility == NULL");
    dynamicAbility = ability;
    MarkIdsChanged();
    ASSERT_AS(dynamicAbility != NULL, "dynamicAbility != NULL");
}

// SetDynamicAbility has to come first; without an ability the call ends at the assert.
void UnitAbilities::UseDynamicAbility(Entity* targetUnit, const Vector3& targetPoint)
{
    if (!ASSERT_AS(dynamicAbility != NULL, "dynamicAbility != NULL"))
        return;
    IAbility& ability = *dynamicAbility->IAbility();
    ASSERT_AS(ability.CanUseAbility(), "dynamicAbility->IAbility()->CanUseAbility()");
    // Each targeting type passes on just the argument it uses: the unit for an entity target, the
    // point for a point or direction, neither for an untargeted action. A leftover value in the
    // other argument thus does not reach the ability.
    switch (ability.Def()->activeAction.TargetingType())
    {
    case WorldActionTargetingType::EntityTarget:
        ability.StartUse(targetUnit, Vector3());
        break;
    case WorldActionTargetingType::Untargeted:
        ability.StartUse(nullptr, Vector3());
        break;
    case WorldActionTargetingType::PointTarget:
    case WorldActionTargetingType::DirectionTarget:
        ability.StartUse(nullptr, targetPoint);
        break;
    default:
        ASSERT(false);
        break;
    }
}

// Hands each ability back to the world and clears its slot, so a second call finds only nulls and
// releases nothing twice. Without a world it returns before touching the slots.
void UnitAbilities::ReleaseAbilities()
{
    World* world = thisEntity->World();
    if (world == nullptr)
        return;
    WorldEntities& entities = world->Entities();
    for (int32_t i = 0; i < abilities.Count(); ++i)
    {
        if (abilities[i] != nullptr)
            entities.ReleaseAbility(abilities[i], nullptr, thisEntity);
        abilities[i] = nullptr;
    }
    // The loop walks the addresses of the two members, not their values, because each member has
    // to be set to null after its release.
    for (Entity** ability : {&recallAbility, &dynamicAbility})
    {
        if (*ability != nullptr)
            entities.ReleaseAbility(*ability, nullptr, thisEntity);
        *ability = nullptr;
    }
    MarkIdsChanged();
}

// Checks that what the unit holds are proxies and then merely forgets them; unlike
// ReleaseAbilities, it makes no release call.
void UnitAbilities::TeardownProxyAbilities()
{
    for (int32_t i = 0; i < abilities.Count(); ++i)
    {
        if (abilities[i] != nullptr)
            ASSERT_AS(abilities[i]->IsProxy(), "entity->IsProxy()");
    }
    for (const Entity* ability : {recallAbility, dynamicAbility})
    {
        if (ability != nullptr)
            ASSERT_AS(ability->IsProxy(), "entity->IsProxy()");
    }
    ForgetAbilities();
}

// Drops the pointers without releasing the entities, so whoever calls this must know that
// something else takes care of them. The list keeps its length, since slots are addressed by
// definition index.
void UnitAbilities::ForgetAbilities()
{
    for (int32_t i = 0; i < abilities.Count(); ++i)
        abilities[i] = nullptr;
    recallAbility = nullptr;
    dynamicAbility = nullptr;
    MarkIdsChanged();
}

void UnitAbilities::UpdateEffectHooks()
{
    for (Entity* ability : abilities)
    {
        if (ability == nullptr)
            continue;
        ability->IAbility()->UpdateEffectHooks();
        // A secondary ability is not kept in a slot of its own, so it is reached through its
        // primary here and would otherwise miss the update.
        if (Entity* secondary = ability->IAbility()->SecondaryAbility(); secondary != nullptr)
            secondary->IAbility()->UpdateEffectHooks();
    }
}

// Drops references that do not fit this unit. An ability stays if the unit owns it, it is not the
// secondary of another ability, and no earlier slot holds it too. Otherwise ReleaseAbilities could
// later release another unit's ability, or the same one twice.
void UnitAbilities::RestoreNonArchivableState()
{
    // Room for a full list of slots plus the recall and the dynamic ability, the most that can be
    // added.
    FixedVector<Entity*, UnitAbilitiesDef::kMaxAbilityCount + 2> seen;
    // Takes the pointer by reference, so a rejected ability is cleared in its slot and not just in
    // a copy. If slots 0 and 3 hold the same entity, slot 0 keeps it and slot 3 becomes null.
    const auto check = [&](Entity*& ability) {
        if (ability == nullptr)
            return;
        const IAbility& part = *ability->IAbility();
        bool isSeen = false;
        for (const Entity* other : seen)
            isSeen = isSeen || other == ability;
        if (part.OwnerUnit() == thisEntity && part.PrimaryAbility() == nullptr && !isSeen)
        {
            seen.PushBack(ability);
            return;
        }
        REPORT_ERROR("The state gives %s an ability it does not own: %s", thisEntity->ToString().GetBuffer(),
                     ability->ToString().GetBuffer());
        ability = nullptr;
        MarkIdsChanged();
    };
    for (int32_t i = 0; i < abilities.Count(); ++i)
        check(abilities[i]);
    check(recallAbility);
    check(dynamicAbility);
}

// Unsigned addition wraps on overflow instead of being undefined, and the order of the slots does
// not enter the sum.
uint32_t UnitAbilities::SumIds() const
{
    uint32_t sum = EntityIdTerm(recallAbility) + EntityIdTerm(dynamicAbility);
    for (const Entity* ability : abilities)
        sum += EntityIdTerm(ability);
    return sum;
}

// The lenient lookup: an index out of range, such as the -1 that definitions use for none, gives
// null without an assert. AbilityAt is the strict counterpart, for callers that should hold a
// valid index.
Entity* UnitAbilities::AbilityOfIndex(int32_t index) const
{
    return abilities.IsIndexValid(index) ? abilities[index] : nullptr;
}

Entity* UnitAbilities::AbilityAt(int32_t index) const
{
    if (!ASSERT_AS(abilities.IsIndexValid(index), "abilities.IsIndexValid(index)"))
        return nullptr;
    return abilities[index];
}

// Follows the active set, so the answer can change after SetActiveAbilitySet. It reads the unit's
// slots and is not meant for a proxy; AttackAbilityDef answers from the definition instead.
Entity* UnitAbilities::AttackAbility() const
{
    ASSERT_AS(!thisEntity->IsProxy(), "!thisEntity->IsProxy()");
    return AttackAbilityOfSet(activeAbilitySetIndex);
}

Entity* UnitAbilities::AttackAbilityOfSet(int32_t setIndex) const
{
    if (!IsSetIndexValid(setIndex))
        return nullptr;
    const int32_t attackIndex = def.abilitySets[setIndex].attackIndex;
    // A set without an attack is a normal case and gives null quietly; any other index out of
    // range asserts below.
    if (attackIndex == -1)
        return nullptr;
    if (!ASSERT_AS(abilities.IsIndexValid(attackIndex), "abilities.IsIndexValid(attackIndex)"))
        return nullptr;
    return abilities[attackIndex];
}

// Returns the proxy entity of the attack's definition, not the ability the unit holds. It needs
// nothing but the definition and the active set index, so it also answers while the slots are
// still empty.
Entity* UnitAbilities::AttackAbilityDef() const
{
    if (!IsSetIndexValid(activeAbilitySetIndex))
        return nullptr;
    const int32_t attackIndex = def.abilitySets[activeAbilitySetIndex].attackIndex;
    if (!def.abilities.IsIndexValid(attackIndex) || !def.abilities[attackIndex].IsValid())
        return nullptr;
    return def.abilities[attackIndex].GetProxyEntity();
}

Entity* UnitAbilities::SpecialAbility(int32_t slot) const
{
    return SpecialAbilityOfSet(activeAbilitySetIndex, slot);
}

// A slot beyond the set gives null: with two specials, slots 0 and 1 are looked up and slot 2 is
// not. The -1 that SpecialSlotOfProxy returns for no match ends as null in the same way.
Entity* UnitAbilities::SpecialAbilityOfSet(int32_t setIndex, int32_t slot) const
{
    if (!IsSetIndexValid(setIndex) || !def.abilitySets[setIndex].specials.IsIndexValid(slot))
        return nullptr;
    return AbilityOfIndex(def.abilitySets[setIndex].specials[slot]);
}

// An invalid set asserts here, whereas the lookups just return null. The count of 0 then ends a
// caller's slot loop before it starts.
int32_t UnitAbilities::SpecialCount(int32_t setIndex) const
{
    if (!ASSERT_AS(IsSetIndexValid(setIndex), "def->abilitySets.IsIndexValid(setIndex)"))
        return 0;
    return def.abilitySets[setIndex].specials.Count();
}

Entity* UnitAbilities::EmoteAbility(int32_t slot) const
{
    ASSERT_AS(!thisEntity->IsProxy(), "!thisEntity->IsProxy()");
    return EmoteAbilityOfSet(activeAbilitySetIndex, slot);
}

// Takes the same steps as SpecialAbilityOfSet, so a -1 from EmoteSlotOfProxy also comes back as
// null.
Entity* UnitAbilities::EmoteAbilityOfSet(int32_t setIndex, int32_t slot) const
{
    if (!IsSetIndexValid(setIndex) || !def.abilitySets[setIndex].emotes.IsIndexValid(slot))
        return nullptr;
    return AbilityOfIndex(def.abilitySets[setIndex].emotes[slot]);
}

int32_t UnitAbilities::EmoteCount(int32_t setIndex) const
{
    if (!ASSERT_AS(IsSetIndexValid(setIndex), "def->abilitySets.IsIndexValid(setIndex)"))
        return 0;
    return def.abilitySets[setIndex].emotes.Count();
}

Entity* UnitAbilities::SpawnAbility() const
{
    // No check of its own is needed: AbilityOfIndex turns an index out of range into null.
    return AbilityOfIndex(def.spawnIndex);
}

Entity* UnitAbilities::BuffRewardAbility() const
{
    // No reward is a normal case and returns before the assert, which is kept for an index that is
    // set but wrong.
    if (def.buffRewardIndex == -1)
        return nullptr;
    if (!ASSERT_AS(def.abilities.IsIndexValid(def.buffRewardIndex),
                   "def->abilities.IsIndexValid(def->buffRewardIndex)"))
        return nullptr;
    return AbilityOfIndex(def.buffRewardIndex);
}

// Goes through two lists: captureIndex picks an entry of def.captureIndices, and that entry is the
// ability slot. With entries 4 and 6, captureIndex 1 leads to abilities[6].
Entity* UnitAbilities::CaptureAbility(int32_t captureIndex) const
{
    if (!def.captureIndices.IsIndexValid(captureIndex))
        return nullptr;
    return AbilityOfIndex(def.captureIndices[captureIndex]);
}

// Compares with the argument as given, so it has to be a proxy; an ability created from that proxy
// would not match. The slot searches below convert their argument first.
Entity* UnitAbilities::FindCaptureAbilityForProxy(const Entity* proxy) const
{
    for (int32_t captureIndex : def.captureIndices)
    {
        Entity* ability = AbilityOfIndex(captureIndex);
        if (ability != nullptr && ProxyOf(ability) == proxy)
            return ability;
    }
    return nullptr;
}

// Searches all sets, not just the active one, and returns the slot within the first set that
// matches. Which set it was is not told: a match in slot 2 of set 1 gives plain 2.
int32_t UnitAbilities::SpecialSlotOfProxy(const Entity* proxy) const
{
    for (const UnitAbilitySetDef& set : def.abilitySets)
    {
        for (int32_t slot = 0; slot < set.specials.Count(); ++slot)
        {
            const Entity* ability = AbilityOfIndex(set.specials[slot]);
            // Both sides go through ProxyOf, so the argument may be a proxy or an ability made
            // from one.
            if (ability != nullptr && ProxyOf(ability) == ProxyOf(proxy))
                return slot;
        }
    }
    return -1;
}

int32_t UnitAbilities::EmoteSlotOfProxy(const Entity* proxy) const
{
    for (const UnitAbilitySetDef& set : def.abilitySets)
    {
        for (int32_t slot = 0; slot < set.emotes.Count(); ++slot)
        {
            const Entity* ability = AbilityOfIndex(set.emotes[slot]);
            if (ability != nullptr && ProxyOf(ability) == ProxyOf(proxy))
                return slot;
        }
    }
    return -1;
}

// Finds what setIndex has at the place the proxy takes in the sets. A special found in slot 1 of
// one set leads to slot 1 of the set asked for, which may be a different ability. An attack leads
// to that set's attack without comparing proxies, and a special or emote that no set holds ends as
// null through slot -1.
Entity* UnitAbilities::SetAbilityForProxy(int32_t setIndex, const Entity* proxy) const
{
    if (!ASSERT_AS(proxy != nullptr && proxy->IsProxy(), "proxyAbility->IsProxy()") ||
        !ASSERT_AS(IsSetIndexValid(setIndex), "def->abilitySets.IsIndexValid(setIndex)"))
        return nullptr;
    const IAbilityDef* proxyDef = AbilityDefOf(proxy);
    const AbilityContext context = proxyDef != nullptr ? proxyDef->context : AbilityContext::Invalid;
    switch (context)
    {
    case AbilityContext::Attack:
        return AttackAbilityOfSet(setIndex);
    case AbilityContext::Special:
        return SpecialAbilityOfSet(setIndex, SpecialSlotOfProxy(proxy));
    case AbilityContext::Emote:
        return EmoteAbilityOfSet(setIndex, EmoteSlotOfProxy(proxy));
    default:
        ASSERT_AS(false, "AbilityContext::IsInAbilitySet(context)");
        return nullptr;
    }
}

// Abilities whose context is not attack, special or emote, such as recall and items, do not belong
// to a set and count as active whichever set is chosen. The other three are searched in their own
// part of the active set.
bool UnitAbilities::IsInActiveSet(const Entity* ability) const
{
    const IAbilityDef* abilityDef = AbilityDefOf(ability);
    if (abilityDef == nullptr)
        return false;
    const AbilityContext context = abilityDef->context;
    if (context != AbilityContext::Attack && context != AbilityContext::Special && context != AbilityContext::Emote)
        return true;
    if (!ASSERT_AS(IsSetIndexValid(activeAbilitySetIndex), "def->abilitySets.IsIndexValid(activeAbilitySetIndex)"))
        return false;
    // Comparing proxies instead of pointers lets the question be asked with a proxy as well as
    // with the unit's own ability.
    const Entity* proxy = ProxyOf(ability);
    const UnitAbilitySetDef& set = def.abilitySets[activeAbilitySetIndex];
    if (context == AbilityContext::Attack)
        return ProxyOf(AbilityOfIndex(set.attackIndex)) == proxy;
    if (context == AbilityContext::Special)
    {
        for (int32_t index : set.specials)
        {
            if (ProxyOf(AbilityOfIndex(index)) == proxy)
                return true;
        }
        return false;
    }
    for (int32_t index : set.emotes)
    {
        if (ProxyOf(AbilityOfIndex(index)) == proxy)
            return true;
    }
    return false;
}

// The first match wins, in this order: specials of all sets, items of the player whose hero this
// is, recall, captures, emotes of the active set.
Entity* UnitAbilities::FindAbilityByProxy(const Entity* proxy) const
{
    // Without this return, null would match an ability that has no proxy itself.
    if (proxy == nullptr)
        return nullptr;
    for (const UnitAbilitySetDef& set : def.abilitySets)
    {
        for (int32_t index : set.specials)
        {
            Entity* ability = AbilityOfIndex(index);
            if (ability != nullptr && ProxyOf(ability) == proxy)
                return ability;
        }
    }
    const Entity* player = HeroPlayer();
    Entity* itemAbility = player != nullptr ? player->IPlayer()->items.FindItemAbility(proxy) : nullptr;
    if (itemAbility != nullptr)
        return itemAbility;
    if (recallAbility != nullptr && ProxyOf(recallAbility) == proxy)
        return recallAbility;
    Entity* capture = FindCaptureAbilityForProxy(proxy);
    if (capture != nullptr)
        return capture;
    // The set index matters for emotes alone, so it is checked this late: specials, items, recall
    // and captures are found without a valid active set.
    if (!IsSetIndexValid(activeAbilitySetIndex))
        return nullptr;
    for (int32_t index : def.abilitySets[activeAbilitySetIndex].emotes)
    {
        Entity* ability = AbilityOfIndex(index);
        if (ability != nullptr && ProxyOf(ability) == proxy)
            return ability;
    }
    return nullptr;
}

// Gives the owning player just when this unit is that player's hero. Items belong to the player
// and not to the unit, so without the hero test other units of the player would report the same
// item abilities as their own.
const Entity* UnitAbilities::HeroPlayer() const
{
    const Entity* player = unit.ownership.GetPlayer();
    return player != nullptr && player->IPlayer() != nullptr && player->IPlayer()->avatar.Hero() == thisEntity
               ? player
               : nullptr;
}

// Leaves the list untouched for a unit that is not a player's hero, so callers can loop over the
// result without asking first.
void UnitAbilities::CollectPlayerItemAbilities(EntityList& out, bool withFurtherList) const
{
    const Entity* player = HeroPlayer();
    if (player != nullptr)
        player->IPlayer()->items.CollectItemAbilities(out, withFurtherList);
}

// Looks through the unit's own slots, then recall, then items, and stops at the first ability in
// use. If two are in use at once, the earlier one in this order is returned.
Entity* UnitAbilities::GetAbilityBeingUsed() const
{
    for (Entity* ability : abilities)
    {
        if (IsUsing(ability))
            return ability;
    }
    if (IsUsing(recallAbility))
        return recallAbility;
    EntityList itemAbilities;
    CollectPlayerItemAbilities(itemAbilities, false);
    for (EntityList::ConstIterator i = itemAbilities.Begin(); i != itemAbilities.End(); ++i)
    {
        if (IsUsing(*i))
            return *i;
    }
    return nullptr;
}

float UnitAbilities::LastAbilityExecuteTime() const
{
    // Starts from the lowest finite float, so a later execute time replaces it. A unit without a
    // qualifying ability returns this value, and callers have to expect it.
    float latest = -std::numeric_limits<float>::max();
    const auto consider = [&latest](const Entity* ability) {
        // Only specials and items with an active action count. Attacks, emotes, recall and purely
        // passive abilities leave the time as it is.
        const IAbilityDef* abilityDef = AbilityDefOf(ability);
        if (abilityDef == nullptr || !abilityDef->HasActiveAction() ||
            (abilityDef->context != AbilityContext::Special && abilityDef->context != AbilityContext::Item))
            return;
        latest = std::max(latest, ability->IAbility()->lastExecuteTime);
    };
    for (const Entity* ability : abilities)
        consider(ability);
    EntityList itemAbilities;
    CollectPlayerItemAbilities(itemAbilities, false);
    for (EntityList::ConstIterator i = itemAbilities.Begin(); i != itemAbilities.End(); ++i)
        consider(*i);
    return latest;
}

// Lists the active set's specials first and item abilities after them, keeping those with an
// active action. Whether an ability can be used right now is not asked here, so callers have to
// check that themselves.
void UnitAbilities::CollectAutoCastAbilities(EntityList& out) const
{
    if (IsSetIndexValid(activeAbilitySetIndex))
    {
        for (int32_t index : def.abilitySets[activeAbilitySetIndex].specials)
        {
            Entity* ability = AbilityOfIndex(index);
            if (ability != nullptr && ability->IAbility()->HasActiveAction())
                out.PushBack(ability);
        }
    }
    const Entity* player = HeroPlayer();
    // The further item list is included just for a hero whose player AI is set to Hard; a unit
    // that is no player's hero adds no item abilities at all.
    const bool isHard = player != nullptr && player->IPlayer()->ai.HeroAi().GetDifficulty() == PlayerAiDifficulty::Hard;
    EntityList itemAbilities;
    CollectPlayerItemAbilities(itemAbilities, isHard);
    for (EntityList::ConstIterator i = itemAbilities.Begin(); i != itemAbilities.End(); ++i)
    {
        if ((*i)->IAbility()->HasActiveAction())
            out.PushBack(*i);
    }
}

// Finds the place of an ability in the sets and returns what set 0 has at that place. The flag
// tells two kinds of null apart: false means the ability is in no set, true that set 0 has nothing
// there. If set 0 has two specials, an ability in slot 2 of set 1 gives null with isInSets true.
Entity* UnitAbilities::DefaultSetAbilityAtPlaceOf(const Entity* ability, bool& isInSets) const
{
    isInSets = false;
    if (ability == nullptr || def.abilitySets.Count() == 0)
        return nullptr;
    const UnitAbilitySetDef& defaultSet = def.abilitySets[0];
    // Set 0 is searched too, and first, so an ability that already belongs to it comes back as
    // itself.
    for (const UnitAbilitySetDef& set : def.abilitySets)
    {
        if (set.attackIndex != -1 && AbilityOfIndex(set.attackIndex) == ability)
        {
            isInSets = true;
            return AbilityOfIndex(defaultSet.attackIndex);
        }
        for (int32_t slot = 0; slot < set.specials.Count(); ++slot)
        {
            if (AbilityOfIndex(set.specials[slot]) != ability)
                continue;
            isInSets = true;
            return defaultSet.specials.IsIndexValid(slot) ? AbilityOfIndex(defaultSet.specials[slot]) : nullptr;
        }
        for (int32_t slot = 0; slot < set.emotes.Count(); ++slot)
        {
            if (AbilityOfIndex(set.emotes[slot]) != ability)
                continue;
            isInSets = true;
            return defaultSet.emotes.IsIndexValid(slot) ? AbilityOfIndex(defaultSet.emotes[slot]) : nullptr;
        }
    }
    return nullptr;
}

// Adds the damage of the attack and the active set's specials, type by type. A special counts only
// if it has an active action and can be used at this moment; the attack is added without that
// test. An attack of 50 and a usable special of 120 in the same type give 170.
DamagePerType UnitAbilities::ExpectedDamagePerCooldown() const
{
    ASSERT_AS(!thisEntity->IsProxy(), "!thisEntity->IsProxy()");
    DamagePerType total;
    const Entity* attack = AttackAbility();
    if (attack != nullptr)
        total = attack->IAbility()->ExpectedDamagePerCooldown();
    for (int32_t slot = 0; slot < SpecialCount(activeAbilitySetIndex); ++slot)
    {
        const Entity* special = SpecialAbility(slot);
        if (special == nullptr || !special->IAbility()->HasActiveAction() || !special->IAbility()->CanUseAbility())
            continue;
        const DamagePerType expected = special->IAbility()->ExpectedDamagePerCooldown();
        for (int32_t i = 0; i < DamagePerType::Count(); ++i)
            total[i] += expected[i];
    }
    return total;
}

// Asking for the current set does nothing and sends no signal, and an invalid index leaves the
// current set in place.
void UnitAbilities::SetActiveAbilitySet(int32_t newSetIndex)
{
    if (newSetIndex == activeAbilitySetIndex)
        return;
    if (!ASSERT_AS(IsSetIndexValid(newSetIndex), "def->abilitySets.IsIndexValid(newSetIndex)"))
        return;
    // Kept because the loop below has to look up the previous set's specials after the member has
    // changed.
    const int32_t oldSetIndex = activeAbilitySetIndex;
    activeAbilitySetIndex = newSetIndex;
    wholeSum.MarkChanged();
    const UnitAbilitySetDef& newSet = def.abilitySets[newSetIndex];
    // Cooldowns pass between specials in the same slot when the new ability's definition asks for
    // it. If the old slot 1 stands at progress 0.4, the new slot 1 goes on from 0.4 instead of its
    // own earlier progress. Slots that are empty in either set, or that hold the same ability in
    // both, have nothing to copy.
    for (int32_t slot = 0; slot < newSet.specials.Count(); ++slot)
    {
        Entity* newAbility = AbilityOfIndex(newSet.specials[slot]);
        const Entity* oldAbility = SpecialAbilityOfSet(oldSetIndex, slot);
        if (newAbility == nullptr || oldAbility == nullptr || newAbility == oldAbility ||
            !newAbility->IAbility()->Def()->inheritAbilitySetCooldown)
            continue;
        IAbility& next = *newAbility->IAbility();
        const IAbility& previous = *oldAbility->IAbility();
        next.useState.cooldownProgress = previous.useState.cooldownProgress;
        next.passiveCooldownProgress = previous.passiveCooldownProgress;
    }
    const World* world = thisEntity->World();
    const Entity* player = unit.ownership.GetPlayer();
    // The signal goes out only if the world has a client and may send signals, and this unit is
    // the hero of the active player. Other units change their set silently.
    if (world != nullptr && world->GetWorldClient() != nullptr && world->ShouldSendGameSignals() && player != nullptr &&
        player->IPlayer()->avatar.Hero() == thisEntity && unit.ownership.IsOwnedByActivePlayer())
        SendGameSignal(GameSignal(GameSignalType::AbilitySetChanged));
}

// Covers the specials of all sets, but only those whose level source is Internal and whose level
// is at least 0. An ability shared by two sets is handled twice, which does no harm because a
// progress of 1 stays at 1.
void UnitAbilities::ResetInternalAbilityCooldowns()
{
    for (const UnitAbilitySetDef& set : def.abilitySets)
    {
        for (int32_t index : set.specials)
        {
            Entity* ability = AbilityOfIndex(index);
            if (ability == nullptr || ability->IAbility()->Def()->levelSource != AbilityLevelSource::Internal ||
                ability->IAbility()->Level() < 0)
                continue;
            CompleteProgress(ability->IAbility()->useState.cooldownProgress);
            CompleteProgress(ability->IAbility()->passiveCooldownProgress);
        }
    }
}

void UnitAbilities::RefundAllAbilityLevels()
{
    for (Entity* ability : abilities)
    {
        if (ability != nullptr)
            ability->IAbility()->RefundAllLevels();
    }
}

// A slot out of range becomes Invalid, for which the queries below return a default-built value
// instead of indexing the resources.
AbilityResourceType UnitAbilities::ResourceTypeOfSlot(int32_t slot) const
{
    return def.resources.IsIndexValid(slot) ? def.resources[slot].type : AbilityResourceType::Invalid;
}

void UnitAbilities::StopUsingAttackAbility(UnitTrait reason)
{
    ASSERT_AS(!thisEntity->IsProxy(), "!thisEntity->IsProxy()");
    StopForTrait(AttackAbility(), reason);
}

// Goes through the specials of every set because SetActiveAbilitySet does not stop an ability, so
// one from an inactive set may still be in use. The attack is left to StopUsingAttackAbility.
void UnitAbilities::StopUsingAbilities(UnitTrait reason)
{
    for (int32_t setIndex = 0; setIndex < def.abilitySets.Count(); ++setIndex)
    {
        for (int32_t slot = 0; slot < def.abilitySets[setIndex].specials.Count(); ++slot)
        {
            Entity* special = SpecialAbilityOfSet(setIndex, slot);
            if (special == nullptr)
                continue;
            StopForTrait(special, reason);
            const IAbility& part = *special->IAbility();
            // While the special is swapped, its secondary ability may be the one in use. It is not
            // listed in the set, so it has to be stopped separately.
            if (part.isSwappedToChild)
                StopForTrait(part.SecondaryAbility(), reason);
        }
    }
}

void UnitAbilities::StopForTrait(Entity* ability, UnitTrait reason)
{
    if (ability == nullptr || !ability->IAbility()->IsUsingAbility())
        return;
    IAbility& part = *ability->IAbility();
    // Silence is the one reason an ability can outlast, and only if its action has already
    // executed and its definition allows it. Silence before that moment, or any other trait, stops
    // the use.
    const bool finishesDespiteSilence = reason == UnitTrait::Silenced && part.useState.hasActionExecuted &&
                                        part.Def()->ignoreSilencedIfActionHasExecuted;
    if (!finishesDespiteSilence)
        part.StopUse(true, false);
}

void UnitAbilities::StopAbilitiesDisabledByEventPhysics(int32_t level)
{
    for (Entity* ability : abilities)
    {
        if (ability == nullptr || !ability->IAbility()->IsUsingAbility())
            continue;
        // The definition holds a threshold: an ability with minimum 2 is stopped by levels 2 and 3
        // and goes on at level 1.
        if (ability->IAbility()->Def()->minDisablingEventPhysicsLevel <= level)
            ability->IAbility()->StopUse(true, false);
    }
}

// Health takes its maximum from the unit's attributes, not from a resource of the definition. A
// type the definition does not use gets a default-built query, so ResourceIndex is asked only
// about types that are there.
PerLevelUnitValueQuery UnitAbilities::MaxResourcePointsQuery(AbilityResourceType type) const
{
    using M = UnitFloatModifierType;
    if (type == AbilityResourceType::Health)
        return unit.attributes.GetAttributeQuery(UnitAttributeType::MaxHitPoints);
    if (type == AbilityResourceType::Invalid || !def.UsesResourceType(type))
        return PerLevelUnitValueQuery();
    const UnitAbilityResource& resource = def.resources[def.ResourceIndex(type)];
    const UnitFloatModifiers& modifiers = unit.attributes.ModifierState().values;
    const int32_t level = unit.experience.Level();
    PerLevelUnitValueQuery query;
    switch (type)
    {
    case AbilityResourceType::Mana:
        query.SetFromUnitValues(resource.baseMaxPoints, resource.perLevelMaxPoints, level, modifiers,
                                static_cast<int32_t>(M::MaxManaPointsAdditive),
                                static_cast<int32_t>(M::MaxManaPointsScalar));
        break;
    case AbilityResourceType::Rage:
    case AbilityResourceType::Energy:
        // Rage and energy name no modifiers for their maximum, so -1 stands where mana passes its
        // two modifier indices; base, level growth and level still count.
        query.SetFromUnitValues(resource.baseMaxPoints, resource.perLevelMaxPoints, level, modifiers, -1, -1);
        break;
    default:
        ASSERT(false);
        break;
    }
    return query;
}

PerLevelUnitValueQuery UnitAbilities::MaxResourcePointsQueryOfSlot(int32_t slot) const
{
    return MaxResourcePointsQuery(ResourceTypeOfSlot(slot));
}

// Chooses its source as MaxResourcePointsQuery does, but describes a rate per second:
// UpdatePassiveAbilityResourceChange multiplies the result by the seconds passed.
PerLevelUnitValueQuery UnitAbilities::RestoreRateQuery(AbilityResourceType type) const
{
    using M = UnitFloatModifierType;
    using Dynamic = UnitDynamicFloatModifierType;
    if (type == AbilityResourceType::Health)
        return unit.attributes.GetAttributeQuery(UnitAttributeType::HitPointRestoreRate);
    if (type == AbilityResourceType::Invalid || !def.UsesResourceType(type))
        return PerLevelUnitValueQuery();
    const UnitAbilityResource& resource = def.resources[def.ResourceIndex(type)];
    const UnitFloatModifiers& modifiers = unit.attributes.ModifierState().values;
    const UnitAttributeSources& sources = GetUnitAttributeSources();
    const int32_t level = unit.experience.Level();
    const float base = resource.basePointRestoreRate;
    const float perLevel = resource.perLevelPointRestoreRate;
    const auto modifier = [&modifiers](M type) { return modifiers[static_cast<int32_t>(type)]; };
    PerLevelUnitValueQuery query;
    switch (type)
    {
    case AbilityResourceType::Mana:
        query.SetFromUnitValues(base, perLevel, level, modifiers, static_cast<int32_t>(M::ManaPointRestoreRateAdditive),
                                static_cast<int32_t>(M::ManaPointRestoreRateScalar));
        // Totals of dynamic buffs are asked from the attribute sources on each call; the other
        // modifiers come from the unit's stored modifier state.
        query.additiveFromDynamicBuffs = sources.DynamicModifierTotal(unit, Dynamic::ManaPointRestoreRateAdditive);
        query.additiveValueFromUnitAttributesForUI =
            modifier(M::ManaPointRestoreRateForUIAdditive) +
            sources.DynamicModifierTotal(unit, Dynamic::ManaPointRestoreRateForUIAdditive);
        break;
    case AbilityResourceType::Rage:
        query.SetFromUnitValues(base, perLevel, level, modifiers, static_cast<int32_t>(M::RageRestoreRateAdditive),
                                static_cast<int32_t>(M::RageRestoreRateScalar));
        // Rage also has depletion modifiers. They go into the reduction fields, apart from the
        // restore modifiers, so that the query can treat a drain differently from a gain.
        query.additiveReductionFromUnitAttributes = modifier(M::RageDepleteRateAdditive);
        query.scalarReductionFromUnitAttributes = modifier(M::RageDepleteRateScalar);
        query.additiveValueFromUnitAttributesForUI = modifier(M::RageRestoreRateForUIAdditive);
        break;
    case AbilityResourceType::Energy:
        query.SetFromUnitValues(base, perLevel, level, modifiers,
                                static_cast<int32_t>(M::EnergyPointRestoreRateAdditive),
                                static_cast<int32_t>(M::EnergyPointRestoreRateScalar));
        query.additiveFromDynamicBuffs = sources.DynamicModifierTotal(unit, Dynamic::EnergyPointRestoreRateAdditive);
        query.additiveValueFromUnitAttributesForUI =
            modifier(M::EnergyPointRestoreRateForUIAdditive) +
            sources.DynamicModifierTotal(unit, Dynamic::EnergyPointRestoreRateForUIAdditive);
        break;
    default:
        ASSERT(false);
        break;
    }
    return query;
}

float UnitAbilities::MaxResourcePoints(AbilityResourceType type) const
{
    const PerLevelUnitValueQuery query = MaxResourcePointsQuery(type);
    // Caps apply to the finished value, after base, level and modifiers have been combined.
    return query.ApplyCaps(query.CalculateUncappedValue());
}

float UnitAbilities::CappedMaxOfSlot(int32_t slot) const
{
    return MaxResourcePoints(ResourceTypeOfSlot(slot));
}

// Health is read from the unit's damage part. SetResourcePoints, AddResourcePoints and
// RemoveResourcePoints ignore that type, so hit points cannot be changed through them.
float UnitAbilities::ResourcePoints(AbilityResourceType type) const
{
    if (type == AbilityResourceType::Health)
        return unit.damage.CurrentHitPoints();
    if (type == AbilityResourceType::Invalid || !def.UsesResourceType(type))
        return 0.0f;
    const int32_t slot = def.ResourceIndex(type);
    return resourcePoints.IsIndexValid(slot) ? resourcePoints[slot] : 0.0f;
}

float UnitAbilities::ResourceFraction(AbilityResourceType type) const
{
    const float maximum = MaxResourcePoints(type);
    // A maximum of zero or less gives 0 instead of a division by zero; 150 points of 600 give
    // 0.25.
    return maximum > 0.0f ? ResourcePoints(type) / maximum : 0.0f;
}

void UnitAbilities::SetResourcePointsAtSlot(int32_t slot, float points)
{
    ASSERT_AS(points >= 0.f, "newResourcePoints >= 0.f");
    if (!ASSERT_AS(resourcePoints.IsIndexValid(slot), "resourcePoints.IsIndexValid(index)"))
        return;
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed. With a maximum of 500, 620 points are stored as 500.
    SetPointsOfSlot(slot, std::clamp(points, 0.0f, std::max(CappedMaxOfSlot(slot), 0.0f)));
}

void UnitAbilities::SetResourcePoints(AbilityResourceType type, float points)
{
    ASSERT_AS(points >= 0.f, "newResourcePoints >= 0.f");
    if (type == AbilityResourceType::Invalid || type == AbilityResourceType::Health || !def.UsesResourceType(type))
        return;
    // Raised to zero first, so a negative value is reported by the assert above and does not trip
    // the one in SetResourcePointsAtSlot as well.
    SetResourcePointsAtSlot(def.ResourceIndex(type), std::max(points, 0.0f));
}

// Takes gains only: a negative amount is logged and dropped, and losses go through
// RemoveResourcePoints. The CannotGainAbilityResource trait blocks regeneration too, since that
// arrives here, but not SetResourcePoints.
void UnitAbilities::AddResourcePoints(AbilityResourceType type, float amount, bool showText)
{
    if (amount < 0.0f)
    {
        OUTPUT_PRINT("Attempting to add negative resourcePoints. Unit: %s , ResourceType: %s , amount: %.2f",
                     thisEntity->Def() != nullptr ? thisEntity->Def()->entityDefId.GetName() : "", ToString(type),
                     static_cast<double>(amount));
        return;
    }
    if (type == AbilityResourceType::Invalid || type == AbilityResourceType::Health || !def.UsesResourceType(type) ||
        unit.traits.HasTrait(UnitTrait::CannotGainAbilityResource))
        return;
    const int32_t slot = def.ResourceIndex(type);
    if (!resourcePoints.IsIndexValid(slot))
        return;
    // The sum stops at the current maximum: 480 plus 50 with a maximum of 500 stores 500.
    SetPointsOfSlot(slot, std::min(resourcePoints[slot] + amount, CappedMaxOfSlot(slot)));
    // The gain shows the amount given, not the change.
    if (showText)
        unit.floatingText.ShowValue(ResourceGainTextType(type), amount);
}

void UnitAbilities::RemoveResourcePoints(AbilityResourceType type, float amount)
{
    ASSERT_AS(amount >= 0.f, "removeAmount >= 0.f");
    if (type == AbilityResourceType::Invalid || type == AbilityResourceType::Health || !def.UsesResourceType(type))
        return;
    const int32_t slot = def.ResourceIndex(type);
    // A loss stops at zero: taking 50 from 30 leaves 0, and the caller is not told that less was
    // removed.
    if (resourcePoints.IsIndexValid(slot))
        SetPointsOfSlot(slot, std::max(0.0f, resourcePoints[slot] - amount));
}

void UnitAbilities::UpdatePassiveAbilityResourceChange(float seconds)
{
    ProfilerScope scope("UpdatePassiveAbilityResourceChange");
    const World* world = thisEntity->World();
    // A dead unit neither regains nor drains points, and the debug switch stops both directions as
    // well.
    if (unit.death.IsDead() || (world != nullptr && world->GetDebugWorldState().ignorePassiveRegeneration))
        return;
    for (int32_t slot = 0; slot < def.resources.Count(); ++slot)
    {
        const AbilityResourceType type = def.resources[slot].type;
        const int32_t value = static_cast<int32_t>(type);
        if (!ASSERT_AS(value >= -1 && value < kAbilityResourceTypeCount, "false"))
            continue;
        if (type == AbilityResourceType::Health || type == AbilityResourceType::Invalid)
            continue;
        const PerLevelUnitValueQuery query = RestoreRateQuery(type);
        const float change = query.ApplyCaps(query.CalculateUncappedValue()) * seconds;
        // The sign picks the method, because AddResourcePoints refuses negative amounts. A rate of
        // 4 over 0.5 seconds adds 2 points; a rate of -4 removes 2. Neither shows floating text.
        if (change > 0.0f)
            AddResourcePoints(type, change, false);
        else if (change < 0.0f)
            RemoveResourcePoints(type, -change);
    }
}

// Mana and energy go to their maximum, rage to zero. The maximum is computed during the call, so
// level and modifiers have to be in place beforehand.
void UnitAbilities::ResetResourcePoints()
{
    for (int32_t slot = 0; slot < resourcePoints.Count(); ++slot)
    {
        switch (ResourceTypeOfSlot(slot))
        {
        case AbilityResourceType::Mana:
        case AbilityResourceType::Energy:
            SetPointsOfSlot(slot, std::max(CappedMaxOfSlot(slot), 0.0f));
            break;
        case AbilityResourceType::Rage:
            SetPointsOfSlot(slot, 0.0f);
            break;
        default:
            ASSERT(false);
            break;
        }
    }
}

void UnitAbilities::EmptyResourcePoints()
{
    for (int32_t slot = 0; slot < resourcePoints.Count(); ++slot)
        SetPointsOfSlot(slot, 0.0f);
}

// Lowers points that exceed the current maximum and leaves the rest alone, without scaling: with a
// maximum of 500, 600 becomes 500 and 300 stays 300.
void UnitAbilities::ClampResourcePoints()
{
    for (int32_t slot = 0; slot < resourcePoints.Count(); ++slot)
        SetPointsOfSlot(slot, std::min(resourcePoints[slot], std::max(CappedMaxOfSlot(slot), 0.0f)));
}

// The slot is not checked here, so callers have to pass a valid one. The comparison goes by bytes
// and not by value: 0.0 and -0.0 count as a change, while an identical NaN does not.
void UnitAbilities::SetPointsOfSlot(int32_t slot, float points)
{
    // Regeneration writes a full resource's points again every tick: only a change marks the sum.
    if (std::memcmp(&resourcePoints[slot], &points, sizeof(points)) == 0)
        return;
    resourcePoints[slot] = points;
    wholeSum.MarkChanged();
}

// Gives the unit the points its maximum grows by: 40 per level over two levels adds 80. The unit's
// level must already be raised, because AddResourcePoints caps at the current maximum and a full
// resource would otherwise gain nothing.
void UnitAbilities::RaiseResourcePoints(int32_t gainedLevels)
{
    for (int32_t slot = 0; slot < def.resources.Count(); ++slot)
    {
        const float gain = def.resources[slot].perLevelMaxPoints * static_cast<float>(gainedLevels);
        if (gain > 0.0f)
            AddResourcePoints(def.resources[slot].type, gain, false);
    }
}

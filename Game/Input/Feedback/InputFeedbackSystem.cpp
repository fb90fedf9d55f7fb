/*
 * Explains a refused action to the player by turning the failed checks of a query into one
 * feedback. Each public report opens with BeginFeedback, tests the query's results in order of
 * importance and closes with EndFeedback. AddFeedback takes only the first feedback between the
 * two, so the order of the checks decides which reason the player gets. isAddingFeedback and
 * wasFeedbackAdded carry this state, while lastId, lastText and lastSeconds keep the latest
 * feedback after the report has ended.
 */
#include "Game/Input/Feedback/InputFeedbackSystem.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Ability/IncreaseAbilityLevelQuery.h"
#include "Game/Entity/Ability/PointTargetQuery.h"
#include "Game/Entity/Ability/UseAbilityQuery.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/PurchaseItemQuery.h"
#include "Game/Entity/Target/TargetConstraintSatisfiedQuery.h"
#include "Game/Entity/Target/TargetFilter.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"

namespace
{
using FeedbackId = InputFeedbackId;

// The object traits in the order in which a refused target is explained, each with its feedback.
struct TargetTraitFeedback
{
    UnitTrait trait;
    FeedbackId id;
};
// Order is priority: a target that has both Hero and SkillShotTarget, neither of them allowed, is
// explained as a hero.
constexpr TargetTraitFeedback kTargetTraitFeedbacks[] = {
    {UnitTrait::Hero, FeedbackId::TargetFilterFailedTraitHero},
    {UnitTrait::Minion, FeedbackId::TargetFilterFailedTraitMinion},
    {UnitTrait::Structure, FeedbackId::TargetFilterFailedTraitStructure},
    {UnitTrait::Ward, FeedbackId::TargetFilterFailedTraitWard},
    {UnitTrait::Summon, FeedbackId::TargetFilterFailedTraitSummon},
    {UnitTrait::SkillShotTarget, FeedbackId::TargetFilterFailedTraitSkillShotTarget},
    {UnitTrait::BuffAgent, FeedbackId::TargetFilterFailedTraitBuffAgent},
    {UnitTrait::SkillShotProjectile, FeedbackId::TargetFilterFailedTraitSkillShotProjectile},
    {UnitTrait::CaptureTarget, FeedbackId::TargetFilterFailedTraitCaptureTarget},
    {UnitTrait::PickUpTarget, FeedbackId::TargetFilterFailedTraitPickUpTarget},
    {UnitTrait::PowerUp, FeedbackId::TargetFilterFailedTraitPowerUp},
    {UnitTrait::CreepCampSpawner, FeedbackId::TargetFilterFailedTraitCreepCampSpawner},
};

// Eight exclusive item categories, Boots to Jungle, whose feedbacks follow one another.
constexpr int32_t kItemExclusivityFeedbackCount = 8;

// Valid only where the ids after first are consecutive; moving or inserting ids inside such a run
// shifts the result.
FeedbackId Offset(FeedbackId first, int32_t offset)
{
    return static_cast<FeedbackId>(static_cast<int32_t>(first) + offset);
}

// A null entity or one that is no unit has no traits, so callers may pass the query's target
// unchecked.
bool HasUnitTrait(const Entity* unit, UnitTrait trait)
{
    return unit != nullptr && unit->IUnit() != nullptr && static_cast<bool>(unit->IUnit()->traits.HasTrait(trait));
}

// Null for no entity and for an entity that is no item; callers then skip the checks that need a
// definition.
const IItemDef* ItemDefOf(const Entity* item)
{
    return item != nullptr && item->IItem() != nullptr ? item->IItem()->Def() : nullptr;
}
} // namespace

InputFeedbackSystem::InputFeedbackSystem(WorldClient* worldClient)
    : worldClient(worldClient)
{
}

// Destruction is expected only between reports, when both flags are down.
InputFeedbackSystem::~InputFeedbackSystem()
{
    ASSERT(!isAddingFeedback);
    ASSERT(!wasFeedbackAdded);
}

// Reports can't be nested: a second Begin before EndFeedback asserts, since both would share the
// same flags.
void InputFeedbackSystem::BeginFeedback()
{
    ASSERT(!isAddingFeedback);
    ASSERT(!wasFeedbackAdded);
    isAddingFeedback = true;
}

void InputFeedbackSystem::AddFeedback(InputFeedbackId id, const char* parameterText)
{
    ASSERT(isAddingFeedback);
    // The first feedback wins. Later calls in the same report return here without touching the
    // text, the sound or the voice line, which lets callers run several checks in a row.
    if (!ASSERT(id != InputFeedbackId::Invalid) || wasFeedbackAdded)
        return;
    InputFeedbackEntry* entry = const_cast<InputFeedbackEntry*>(def.GetEntry(id));
    // wasFeedbackAdded stays false on this path, so a later check in the same report may still
    // supply a feedback.
    if (entry == nullptr)
        return;
    lastId = id;
    // A null parameter is formatted as empty text.
    entry->string.Format(lastText, parameterText != nullptr ? parameterText : "");
    World* world = worldClient != nullptr ? worldClient->GetWorld() : nullptr;
    // Ticks become seconds at 0.01 each, so tick 250 gives 2.5. Without a world the time is 0.
    lastSeconds = world != nullptr ? static_cast<float>(world->GetTick()) * 0.01f : 0.0f;
    entry->sound.PlaySound2d();
    Entity* hero = worldClient != nullptr ? worldClient->GetActivePlayer().HeroUnit() : nullptr;
    // An entry without a voice line asks nothing of the hero.
    if (hero != nullptr && entry->unitDialogType != UnitDialogType::Invalid)
        worldClient->PlayUnitDialog(*hero, entry->unitDialogType);
    // Set last, once the feedback has really been given; EndFeedback uses it to tell an explained
    // refusal from a silent one.
    wasFeedbackAdded = true;
}

void InputFeedbackSystem::EndFeedback(const char* contextName)
{
    ASSERT(isAddingFeedback);
    isAddingFeedback = false;
    // A report in which no check matched prints a warning with the report's name, which points to
    // a refusal that has no feedback.
    if (!wasFeedbackAdded)
        OUTPUT_PRINT(kNoFeedbackWarning, contextName);
    // Cleared for the next report, as BeginFeedback asserts that it is false.
    wasFeedbackAdded = false;
}

// Forgets the latest feedback only; the flags of a running report are left alone.
void InputFeedbackSystem::Reset()
{
    lastId = InputFeedbackId::Invalid;
    lastText.Clear();
    lastSeconds = 0.0f;
}

// Runs inside the report opened by UseAbility and returns at the first failed check, so a dead
// owner is named before a cooldown, and a cooldown before missing mana.
void InputFeedbackSystem::AddUseAbility(const UseAbilityQuery& query)
{
    const IAbility* ability = query.ability != nullptr ? query.ability->IAbility() : nullptr;
    const IAbilityDef* abilityDef = ability != nullptr ? ability->Def() : nullptr;
    if (!query.ownerUnitIsAlive)
        return AddFeedback(FeedbackId::UseAbilityFailedOwnerIsDead, nullptr);
    if (!query.isValidLevel)
        return AddFeedback(FeedbackId::UseAbilityFailedInvalidLevel, nullptr);
    if (query.disabledByBuffs)
        return AddFeedback(FeedbackId::UseAbilityFailedDisabledByBuffs, nullptr);
    if (query.disabledByEventPhysics)
        return AddFeedback(FeedbackId::UseAbilityFailedDisabledByEventPhysics, nullptr);
    if (query.cooldownRemainingPercentage > 0.0f)
        return AddFeedback(FeedbackId::UseAbilityFailedCooldownNotExpired, nullptr);
    if (query.isUsingAbility)
    {
        // An ability without a definition gives Invalid, which ends in the default case.
        const AbilityContext context = abilityDef != nullptr ? abilityDef->context : AbilityContext::Invalid;
        switch (context)
        {
        case AbilityContext::Special:
            return AddFeedback(FeedbackId::UseAbilityFailedAlreadyUsingAbilitySpecial, nullptr);
        case AbilityContext::Item:
            return AddFeedback(FeedbackId::UseAbilityFailedAlreadyUsingAbilityItem, nullptr);
        case AbilityContext::Recall:
            return AddFeedback(FeedbackId::UseAbilityFailedAlreadyUsingAbilityRecall, nullptr);
        case AbilityContext::Capture:
            return AddFeedback(FeedbackId::UseAbilityFailedAlreadyUsingAbilityCapture, nullptr);
        // These contexts have no feedback of their own. The error is reported and nothing is
        // added, so EndFeedback prints its warning as well.
        case AbilityContext::Attack:
        case AbilityContext::Emote:
        case AbilityContext::Spawn:
        case AbilityContext::Quest:
        case AbilityContext::WorldScript:
            REPORT_ERROR("No AlreadyBeingUsed InputFeedback exists for AbilityContext::%s", ToString(context));
            return;
        default:
            ASSERT(false);
            return;
        }
    }
    if (!query.HasCorrectSwappedState())
        return AddFeedback(FeedbackId::UseAbilityFailedIncorrectSwappedState, nullptr);
    if (!query.isUsingCorrectAbilitySet)
        return AddFeedback(FeedbackId::UseAbilityFailedIncorrectAbilitySet, nullptr);
    if (!query.hasEnoughCharges)
        return AddFeedback(FeedbackId::UseAbilityFailedNotEnoughCharges, nullptr);
    if (!query.hasEnoughConsumbleItemStacks)
        return AddFeedback(FeedbackId::UseAbilityFailedNotItemStacks, nullptr);
    // A negative index means that every resource can be paid; otherwise it selects the entry of
    // resourceChecks whose type names the shortage.
    const int32_t shortResource = query.FirstUnaffordableResource();
    if (shortResource >= 0)
    {
        switch (query.resourceChecks[shortResource].resourceType)
        {
        case AbilityResourceType::Mana:
            return AddFeedback(FeedbackId::UseAbilityFailedNotEnoughMana, nullptr);
        case AbilityResourceType::Health:
            return AddFeedback(FeedbackId::UseAbilityFailedNotEnoughHitPoints, nullptr);
        case AbilityResourceType::Rage:
            return AddFeedback(FeedbackId::UseAbilityFailedNotEnoughRage, nullptr);
        case AbilityResourceType::Energy:
            return AddFeedback(FeedbackId::UseAbilityFailedNotEnoughEnergy, nullptr);
        default:
            ASSERT(false);
            return;
        }
    }
    // A constraint that failed with a feedback id of its own is explained by that id; the generic
    // one stands in when the id is Invalid.
    if (query.requiresValidUseConstraint && !query.hasValidUseConstraint)
    {
        const FeedbackId own = query.failedUseConstraintFeedbackId;
        return AddFeedback(own != FeedbackId::Invalid ? own : FeedbackId::UseAbilityFailedValidUseConstraintGeneric,
                           nullptr);
    }
    if (!query.isActionValid)
        return AddFeedback(FeedbackId::UseAbilityFailedActionIsInvalid, nullptr);
    if (query.isGameOver)
        return AddFeedback(FeedbackId::UseAbilityFailedGameIsOver, nullptr);
    // Reached only if none of the checks above failed, so the caller must pass a query that was
    // refused.
    ASSERT(false);
}

void InputFeedbackSystem::UseAbility(const UseAbilityQuery& query)
{
    BeginFeedback();
    AddUseAbility(query);
    EndFeedback("UseAbility");
}

// Finds the first listed trait that the target has and the filter does not allow. For a target
// with Hero and Ward and a filter that allows Hero, Hero is passed over and Ward is explained.
void InputFeedbackSystem::AddTargetFilterTrait(const TargetConstraintSatisfiedQuery& query)
{
    const TargetFilter* filter = query.targetFilter;
    for (const TargetTraitFeedback& each : kTargetTraitFeedbacks)
    {
        // Without a filter no trait counts as allowed, so the target's first listed trait is used.
        if (HasUnitTrait(query.target, each.trait) && (filter == nullptr || !filter->objects.Contains(each.trait)))
            return AddFeedback(each.id, nullptr);
    }
    // A null target also ends here, because it matches no trait.
    REPORT_ERROR("GetFailedUnitTraitInputFeedbackId doesn't handle target. Does the object not have any of the above "
                 "traits? '%s'",
                 query.target != nullptr ? query.target->ToString().GetBuffer() : "null");
}

// Called only with a failed ownership other than Invalid; any value without a case asserts and
// adds nothing.
void InputFeedbackSystem::AddTargetOwnership(const TargetConstraintSatisfiedQuery& query)
{
    switch (query.failedOwnership)
    {
    case TargetFilterOwnership::Player:
        return AddFeedback(FeedbackId::TargetFilterFailedOwnershipPlayer, nullptr);
    case TargetFilterOwnership::Allied:
        return AddFeedback(FeedbackId::TargetFilterFailedOwnershipAllied, nullptr);
    case TargetFilterOwnership::Friendly:
        return AddFeedback(FeedbackId::TargetFilterFailedOwnershipFriendly, nullptr);
    case TargetFilterOwnership::Enemy:
        return AddFeedback(FeedbackId::TargetFilterFailedOwnershipEnemy, nullptr);
    default:
        ASSERT(false);
        return;
    }
}

// The checks are independent and several can fail at once. They all run, but AddFeedback keeps the
// first, so a wrong trait hides a wrong ownership, and both hide a failed constraint.
void InputFeedbackSystem::IsTargetValid(const TargetConstraintSatisfiedQuery& query)
{
    BeginFeedback();
    if (!query.hasObjectTrait)
        AddTargetFilterTrait(query);
    if (query.failedOwnership != TargetFilterOwnership::Invalid)
        AddTargetOwnership(query);
    // The constraint's result counts only when a failed constraint is recorded with it.
    if (query.failedConstraint != nullptr && !query.constraintResult.isSatisfied)
    {
        // The constraint brings its own id and the text for the message's parameter. With an
        // Invalid id only an error is reported, and the ally and enemy checks below may still add
        // a feedback.
        if (query.constraintResult.inputFeedbackId != FeedbackId::Invalid)
            AddFeedback(query.constraintResult.inputFeedbackId, query.constraintResult.text);
        else
            REPORT_ERROR("bestTargetConstraintSatisfiedQuery is not satisfied but InputFeedbackId is Invalid. "
                         "targetter:%s",
                         query.targetter != nullptr ? query.targetter->ToString().GetBuffer() : "null");
    }
    if (query.IsBlockedForAllies())
        AddFeedback(FeedbackId::TargetFilterFailedHasCannotBeTargetedByAlliesTrait, nullptr);
    else if (query.IsBlockedForEnemies())
        AddFeedback(FeedbackId::TargetFilterFailedHasCannotBeTargetedByEnemiesTrait, nullptr);
    EndFeedback("IsTargetValid");
}

// The else-if chain stops at the first failure, so a point that can't be reached is not also
// tested for a valid place or detection.
void InputFeedbackSystem::IsPointTargetValid(const PointTargetQuery& query)
{
    BeginFeedback();
    // Being out of range is a refusal only for a unit that can't move to close the distance.
    if (query.checkRange && !query.isInRange && !query.canMoveLinear)
        AddFeedback(FeedbackId::PointTargetFailedUnableToBeInRange, nullptr);
    else if (!query.isPointValid)
        AddFeedback(FeedbackId::PointTargetFailedInvalidNavMesh, nullptr);
    else if (query.requiresDetection && !query.isDetected)
        AddFeedback(FeedbackId::PointTargetFailedNotDetected, nullptr);
    else if (query.requiresValidNearbyUnit && !query.hasValidNearbyUnit)
        AddFeedback(FeedbackId::PointTargetFailedNoValidNearbyUnit, nullptr);
    EndFeedback("IsPointTargetValid");
}

// Holds the checks that items and glyphs share, with the two ids that differ passed in. True means
// that a reason was found and the caller skips its own checks.
bool InputFeedbackSystem::AddPurchaseOwnership(const PurchaseItemQuery& query, InputFeedbackId noSlot,
                                               InputFeedbackId maxCount)
{
    const IItemDef* itemDef = ItemDefOf(query.proxyItem);
    // An owned prerequisite, or an owned part of a missing one, waives the need for a free slot.
    const bool consumesPrerequisite =
        !query.prerequisites.ownedPrerequisites.IsEmpty() || query.prerequisites.ownsPartOfMissingPrerequisite;
    // A slotIndex of -1 means that no slot was found.
    if (query.needSlot && query.slotIndex == -1 && !consumesPrerequisite)
    {
        AddFeedback(noSlot, nullptr);
        return true;
    }
    // A maxOwnedCount of 0 or less sets no limit. With a limit of 1, one owned copy is enough to
    // refuse the next.
    if (itemDef != nullptr && itemDef->maxOwnedCount > 0 && query.alreadyOwnedCount >= itemDef->maxOwnedCount)
    {
        AddFeedback(maxCount, nullptr);
        return true;
    }
    const int32_t exclusivity = query.exclusivity.conflictingExclusivityType;
    // The range check keeps Offset within the eight feedbacks: 0 gives the Boots feedback, 7 the
    // last one, and a negative type means no conflict.
    if (exclusivity >= 0 && exclusivity < kItemExclusivityFeedbackCount)
    {
        AddFeedback(Offset(FeedbackId::PurchaseItemFailedAlreadyOwnExclusiveBoots, exclusivity), nullptr);
        return true;
    }
    return false;
}

void InputFeedbackSystem::PurchaseItem(const PurchaseItemQuery& query)
{
    BeginFeedback();
    const IItemDef* itemDef = ItemDefOf(query.proxyItem);
    // An item without a definition is treated as a normal one.
    const FeedbackId noSlot = itemDef != nullptr && itemDef->isConsumable
                                  ? FeedbackId::PurchaseItemFailedNoFreeConsumableItemSlot
                                  : FeedbackId::PurchaseItemFailedNoFreeNormalItemSlot;
    if (!AddPurchaseOwnership(query, noSlot, FeedbackId::PurchaseItemFailedAlreadyOwnMaxCountOfThisItem))
    {
        // These checks all run, and the first failure is the one shown: a player who is away from
        // the shop and short of gold hears only about the shop.
        if (!query.shopRange.IsInRange())
            AddFeedback(FeedbackId::PurchaseFailedNotNearShop, nullptr);
        if (itemDef != nullptr && itemDef->gainType != ItemGainType::Purchase)
            AddFeedback(FeedbackId::PurchaseItemFailedItemNotPurchaseGainType, nullptr);
        if (!query.ArePrerequisitesMet())
            AddFeedback(FeedbackId::PurchaseItemFailedItemPrerequisitesNotMet, nullptr);
        if (!query.CanAfford())
            AddFeedback(FeedbackId::PurchaseFailedNotEnoughGold, nullptr);
    }
    EndFeedback("PurchaseItem");
}

// Follows the path of PurchaseItem, but pays in glyph points and tests neither the shop's range
// nor gold.
void InputFeedbackSystem::PurchaseGlyph(const PurchaseItemQuery& query)
{
    BeginFeedback();
    if (!AddPurchaseOwnership(query, FeedbackId::PurchaseGlyphFailedNoFreeGlyphSlot,
                              FeedbackId::PurchaseGlyphFailedAlreadyOwnMaxCountOfThisGlyph))
    {
        if (!query.ArePrerequisitesMet())
            AddFeedback(FeedbackId::PurchaseGlyphFailedItemPrerequisitesNotMet, nullptr);
        if (query.hasBlockingGlyph)
            AddFeedback(FeedbackId::PurchaseFailedPrerequisiteGlyphBeingUsed, nullptr);
        // Equal amounts are enough: a cost of 2 with 2 unspent points passes, a cost of 3 fails.
        if (query.glyphCost.glyphPointCost > query.glyphCost.unspentGlyphPoints)
            AddFeedback(FeedbackId::PurchaseFailedNotEnoughGlyphPoints, nullptr);
    }
    EndFeedback("PurchaseGlyph");
}

void InputFeedbackSystem::IncreaseAbilityLevel(const IncreaseAbilityLevelQuery& query)
{
    BeginFeedback();
    // The maximum level is tested first, so a player without points is not told to get some for an
    // ability that can't rise further.
    if (query.IsAtMaxLevel())
        AddFeedback(FeedbackId::IncreaseAbilityLevelFailedAlreadyMaxLevel, nullptr);
    else if (!query.HasUnspentAbilityPoints())
        AddFeedback(FeedbackId::IncreaseAbilityLevelFailedNoUnspentAbilityPoints, nullptr);
    else if (!query.CanIncreaseForOwnerLevel())
        AddFeedback(FeedbackId::IncreaseAbilityLevelFailedOwnerLevelTooLow, nullptr);
    EndFeedback("IncreaseAbilityLevel");
}

// Confirms a change instead of explaining a refusal, but uses the same bracket, so each handled
// mode must add one feedback.
void InputFeedbackSystem::AddUnitSelectionModeChanged(UnitSelectionMode mode)
{
    BeginFeedback();
    switch (mode)
    {
    case UnitSelectionMode::All:
        AddFeedback(FeedbackId::UnitSelectionModeSetToNormal, nullptr);
        break;
    case UnitSelectionMode::HeroOnly:
        AddFeedback(FeedbackId::UnitSelectionModeSetToHeroesOnly, nullptr);
        break;
    case UnitSelectionMode::NonHeroNonStructureOnly:
        AddFeedback(FeedbackId::UnitSelectionModeSetToNonHeroNonStructureOnly, nullptr);
        break;
    // A mode without a case adds nothing, and EndFeedback still closes the report and prints its
    // warning.
    default:
        ASSERT(false);
        break;
    }
    EndFeedback("AddUnitSelectionModeChanged");
}

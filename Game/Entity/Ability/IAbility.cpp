/*
 * Runs one ability of a unit or item: it answers whether and on what the ability can be used, and
 * carries a use from start to end. StartUse fills useState, UpdateProgress moves the timers,
 * UpdateUse pays the costs and executes the action once, CheckStopUse decides on the end and
 * StopUse clears the state. Timers hold a progress from 0 to 1, where 1 means done or ready.
 * Actions and value tables take their input from parameters built here for the owner and level. A
 * level of -1 means the ability has none.
 */
#include "Game/Entity/Ability/IAbility.h"

#include "Core/Math/Circle.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Type/RepeatedValueChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Entity/Ability/AbilityBuffLinks.h"
#include "Game/Entity/Ability/AbilityResourceCheck.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Ability/IncreaseAbilityLevelQuery.h"
#include "Game/Entity/Ability/UseAbilityQuery.h"
#include "Game/Entity/Ability/WatchedBuffTiming.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Damage/PendingDamage.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Item/ItemGearModifierValue.h"
#include "Game/Entity/Order/UnitCommandOrders.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitAi.h"
#include "Game/Entity/Unit/UnitEffectAlias.h"
#include "Game/World/Action/WorldActionLookups.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Action/WorldActionProperty.h"
#include "Game/World/Action/WorldActionPropertyQuery.h"
#include "Game/World/Action/WorldActionValueTable.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldPhysics.h"

#include <algorithm>
#include <cfloat>

namespace
{
// Above every failure rank: the first query compared always wins.
constexpr int32_t kNoTargetRankBound = 999;

// Takes null, so callers can pass ownerUnit or a target unchecked and test the result once.
const IUnit* UnitOf(const Entity* unit)
{
    return unit != nullptr ? unit->IUnit() : nullptr;
}

// The level of the item an ability belongs to.
int32_t ParentItemLevelOf(const Entity* item)
{
    // The item itself must not be null; LevelInChain tests that before the call. An entity without
    // an item part gives -1, the same answer as having no item.
    return item->IItem() != nullptr ? item->IItem()->Level() : -1;
}
} // namespace

IAbility::IAbility(Entity* thisEntity, IAbilityDef* def)
    : thisEntity(thisEntity)
    , def(def)
{
}

// An ability has to be detached before it is destroyed: ForgetReferences drops these links in one
// go, while ClearOwnerUnit, ClearParentItem and ClearPrimaryAbility undo them one at a time.
IAbility::~IAbility()
{
    ASSERT_AS(ownerUnit == NULL, "ownerUnit == NULL");
    ASSERT_AS(parentItem == NULL, "parentItem == NULL");
    ASSERT_AS(primaryAbility == NULL, "primaryAbility == NULL");
    ASSERT_AS(secondaryAbility == NULL, "secondaryAbility == NULL");
    ASSERT_AS(useState.targetEntity == NULL, "useState.targetEntity == NULL");
    ASSERT_AS(useState.watchedBuff == NULL, "useState.watchedBuff == NULL");
    ASSERT_AS(useState.secondaryActionBuff == NULL, "useState.secondaryActionBuff == NULL");
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(IAbility)

template <typename Io>
void IAbility::Visit(Io& io)
{
    // Entity references can be resolved only through the world's entities. Without them the whole
    // visit is skipped, the plain values included, so the state is not left half read.
    WorldEntities* entities = io.Entities();
    if (entities == nullptr)
        return;
    io.EntityReference(*entities, "ownerUnit", &ownerUnit, EntityType::Unit);
    io.EntityReference(*entities, "parentItem", &parentItem, EntityType::Item);
    io.EntityReference(*entities, "primaryAbility", &primaryAbility, EntityType::Ability);
    io.EntityReference(*entities, "secondaryAbility", &secondaryAbility, EntityType::Ability);
    io.Bool("isSwappedToChild", isSwappedToChild);
    io.Int("internalLevel", internalLevel);
    io.Int("charges", charges);
    io.Object("amplifiedUseStates", amplifiedUseStates);
    io.Object("useState", useState);
    io.Field("passiveCooldownProgress", passiveCooldownProgress);
    io.EntityReference(*entities, "activeCooldownResetBuff", &activeCooldownResetBuff, EntityType::Buff);
    io.Float("lastExecuteTime", lastExecuteTime);
}

// Adds up the state in parts: a settled part, a progress part and terms summed directly. The
// addition is unsigned and wraps, so the order of the terms does not matter and the split gives
// the same result as SumState. A field added on one side alone makes the debug comparison below
// fail as soon as its term is not 0.
void IAbility::GetChecksum(int32_t& checksum) const
{
    const AbilityUseState& use = useState;
    const auto& amplified = amplifiedUseStates.states;
    const uint32_t settled =
        settledChecksum.Get([this] { return SumSettledValues(); }, RunOf<12>(isSwappedToChild, charges),
                            RunOf<8>(amplified[0].isAmplified, amplified[0].overrideLevel),
                            RunOf<8>(amplified[1].isAmplified, amplified[1].overrideLevel),
                            RunOf<8>(amplified[2].isAmplified, amplified[2].overrideLevel),
                            RunOf<10>(use.isUsingAbility, use.hasCommitCompleted), RunOf(use.targetPosition));
    const uint32_t progress =
        progressChecksum.Get(use.actionProgress.progress, use.commitProgress.progress, use.useProgress.progress,
                             use.cooldownProgress.progress, passiveCooldownProgress.progress, lastExecuteTime);
    // The time of the last progress update is the world's time of the last tick for every
    // ability updated.
    const uint32_t sum = settled + progress + use.CachedEntityStateChecksum() +
                         Fletcher32OfRepeatedValue(useState.lastTimeProgressUpdated) + EntityIdTerm(ownerUnit) +
                         EntityIdTerm(parentItem) + EntityIdTerm(primaryAbility) + EntityIdTerm(secondaryAbility) +
                         EntityIdTerm(useState.watchedBuff) + EntityIdTerm(useState.targetEntity) +
                         EntityIdTerm(useState.secondaryActionBuff) + EntityIdTerm(activeCooldownResetBuff);
#ifndef NDEBUG
    // The parts and the direct terms together are the whole sum.
    ASSERT(sum == SumState());
#endif
    checksum = static_cast<int32_t>(sum);
}

// Handed to settledChecksum as a callback by GetChecksum. It covers the swap flag, charges, level,
// amplified states and the flags, variance and target position of the use; entity ids, progress
// and times are summed by GetChecksum outside this part.
uint32_t IAbility::SumSettledValues() const
{
    const AbilityUseState& use = useState;
    uint32_t sum = (isSwappedToChild ? 1u : 0u) + static_cast<uint32_t>(charges) + static_cast<uint32_t>(internalLevel);
    for (int32_t i = 0; i < AbilityAmplifiedUseStates::kCount; ++i)
        sum += ElementChecksum(amplifiedUseStates.states[i]);
    sum += (use.isUsingAbility ? 1u : 0u) + (use.isCriticalAttack ? 1u : 0u) + (use.hasActionExecuted ? 1u : 0u) +
           (use.hasCommitCompleted ? 1u : 0u);
    sum += ComputeFletcher32(use.cooldownRateVariance) + ComputeFletcher32(use.targetPosition.x) +
           ComputeFletcher32(use.targetPosition.y) + ComputeFletcher32(use.targetPosition.z);
    return sum;
}

// The plain sum over the whole state, without the split that GetChecksum makes. Debug builds
// compare the two on each checksum.
uint32_t IAbility::SumState() const
{
    uint32_t sum = EntityIdTerm(ownerUnit) + EntityIdTerm(parentItem) + EntityIdTerm(primaryAbility) +
                   EntityIdTerm(secondaryAbility);
    sum += (isSwappedToChild ? 1u : 0u) + static_cast<uint32_t>(charges) + static_cast<uint32_t>(internalLevel);
    for (int32_t i = 0; i < AbilityAmplifiedUseStates::kCount; ++i)
        sum += ElementChecksum(amplifiedUseStates.states[i]);
    sum += ElementChecksum(useState) + ElementChecksum(passiveCooldownProgress) + EntityIdTerm(activeCooldownResetBuff);
    sum += ComputeFletcher32(lastExecuteTime);
    return sum;
}

void IAbility::OnCreated()
{
    const World* world = thisEntity->World();
    // The clock starts at the current time, so the first UpdateProgress does not count the time
    // before the ability existed.
    useState.lastTimeProgressUpdated = world != nullptr ? world->GetTimeSeconds() : 0.0f;
    // A new ability is ready at once: progress 1 means that no cooldown is left.
    useState.cooldownProgress.progress = 1.0f;
    passiveCooldownProgress.progress = 1.0f;
}

// Puts right, after a state was loaded, what the archive does not hold: links that have to be
// mutual, the effect hooks and the owner's animation.
void IAbility::RestoreNonArchivableState()
{
    if (primaryAbility != nullptr && primaryAbility->IAbility()->secondaryAbility != thisEntity)
    {
        REPORT_ERROR("The state links %s to a primary ability that does not link back: %s",
                     thisEntity->ToString().GetBuffer(), primaryAbility->ToString().GetBuffer());
        // Only this side is dropped. The other ability does not name this one, so there is nothing
        // to undo there, and a kept link would let Level follow a primary that knows another
        // secondary.
        primaryAbility = nullptr;
    }
    if (secondaryAbility != nullptr && secondaryAbility->IAbility()->primaryAbility != thisEntity)
    {
        REPORT_ERROR("The state links %s to a secondary ability that does not link back: %s",
                     thisEntity->ToString().GetBuffer(), secondaryAbility->ToString().GetBuffer());
        secondaryAbility = nullptr;
    }
    // Hooks already bound to this owner are left alone, so restoring twice does not bind them
    // again.
    if (ownerUnit != nullptr && startEffectHook.GetOwnerEntity() != ownerUnit)
    {
        UnbindEffectHooks();
        BindEffectHooks(ownerUnit);
    }
    // A use that was under way in the loaded state gets its animation back; its start effects are
    // not played again.
    if (useState.isUsingAbility)
        StartOwnerAnimation();
}

// Drops the links without telling the other side: no buff is made dead, no signal is sent and the
// primary or secondary keeps its own link. ClearOwnerUnit and ClearPrimaryAbility are the calls
// that also undo the other end.
void IAbility::ForgetReferences()
{
    UnbindEffectHooks();
    ownerUnit = nullptr;
    parentItem = nullptr;
    primaryAbility = nullptr;
    secondaryAbility = nullptr;
    useState.targetEntity = nullptr;
    ForgetBuffs();
}

void IAbility::ForgetBuffs()
{
    activeCooldownResetBuff = nullptr;
    useState.watchedBuff = nullptr;
    useState.secondaryActionBuff = nullptr;
}

// An owner can be set only while there is none; moving an ability to another unit takes
// ClearOwnerUnit first. The effect hooks are bound here, so they follow the same owner as
// ownerUnit.
void IAbility::SetOwnerUnit(Entity* unit)
{
    ASSERT_AS(ownerUnit == NULL, "ownerUnit == NULL");
    if (!ASSERT_AS(unit != NULL, "_ownerUnit != NULL"))
        return;
    ownerUnit = unit;
    BindEffectHooks(unit);
}

// Accepts an ability that has no owner any more, which makes a second call harmless to the caller.
// An owner other than the expected one raises the assertion, but is cleared as well.
void IAbility::ClearOwnerUnit(const Entity* expectedOwner)
{
    ASSERT_AS(ownerUnit == expectedOwner || ownerUnit == NULL, "ownerUnit == expectedOwnerUnit || ownerUnit == NULL");
    if (ownerUnit != nullptr && ownerUnit->IUnit() != nullptr)
    {
        // Done while ownerUnit is still set: the buffs and the animator are reached through it,
        // and a buff death that comes back to OnBuffMadeDead needs the owner to report a changed
        // swap.
        ownerUnit->IUnit()->buffs.MakeDeadOnSourceAbilityDetached(ownerUnit, thisEntity);
        ownerUnit->IUnit()->animator.ForgetAbility(thisEntity);
    }
    UnbindEffectHooks();
    ownerUnit = nullptr;
}

void IAbility::SetParentItem(Entity* item)
{
    ASSERT_AS(parentItem == NULL, "parentItem == NULL");
    if (!ASSERT_AS(item != NULL, "_parentItem != NULL"))
        return;
    parentItem = item;
}

void IAbility::ClearParentItem()
{
    parentItem = nullptr;
}

// Called on the secondary; it sets both ends of the link, its own and the primary's. An ability
// that already has a primary or a secondary refuses, so pairs do not grow into longer chains.
void IAbility::SetPrimaryAbility(Entity* primary)
{
    if (!ASSERT_AS(primary != NULL && primary->IAbility() != NULL, "ability != NULL"))
        return;
    if (!ASSERT_AS(primaryAbility == NULL && secondaryAbility == NULL,
                   "primaryAbility == NULL && secondaryAbility == NULL"))
        return;
    primaryAbility = primary;
    primary->IAbility()->SetSecondaryAbility(thisEntity);
}

// The other half of SetPrimaryAbility, which calls it on the primary. Called alone it would leave
// a one-sided link, which RestoreNonArchivableState reports and drops after a load.
void IAbility::SetSecondaryAbility(Entity* secondary)
{
    if (!ASSERT_AS(secondary != NULL, "ability != NULL"))
        return;
    if (!ASSERT_AS(primaryAbility == NULL && secondaryAbility == NULL,
                   "primaryAbility == NULL && secondaryAbility == NULL"))
        return;
    secondaryAbility = secondary;
}

void IAbility::ClearPrimaryAbility(Entity* primary)
{
    if (!ASSERT_AS(primary != NULL && primary->IAbility() != NULL, "ability != NULL") ||
        !ASSERT_AS(primary == primaryAbility, "ability == primaryAbility"))
        return;
    // The primary lets go first, while this ability's own link still names it. Its check compares
    // the entity passed with its secondary, so both ends have to agree.
    primary->IAbility()->ClearSecondaryAbility(thisEntity);
    primaryAbility = nullptr;
}

void IAbility::ClearSecondaryAbility(Entity* secondary)
{
    if (!ASSERT_AS(secondary != NULL, "ability != NULL") ||
        !ASSERT_AS(secondary == secondaryAbility, "ability == secondaryAbility"))
        return;
    secondaryAbility = nullptr;
}

// Picks the half of a pair that is in use at the moment. The swap flag is kept on the primary,
// which is why a secondary must not be passed. An ability without a secondary stands for itself,
// whatever its flag says.
Entity* IAbility::ActiveSwapAbility(Entity* primary)
{
    if (primary == nullptr || primary->IAbility() == nullptr)
        return nullptr;
    const IAbility& part = *primary->IAbility();
    ASSERT_AS(part.PrimaryAbility() == NULL, "primary->IAbility()->PrimaryAbility() == NULL");
    return part.isSwappedToChild && part.secondaryAbility != nullptr ? part.secondaryAbility : primary;
}

// Looks at the ability and then at its secondary, since both can sit behind one slot while each
// has its own proxy. Null means that neither belongs to the proxy.
Entity* IAbility::FindAbilityForProxy(Entity* ability, const Entity* proxy)
{
    if (!ASSERT_AS(proxy != NULL, "proxyAbility != NULL") || !ASSERT_AS(proxy->IsProxy(), "proxyAbility->IsProxy()"))
        return nullptr;
    if (ability == nullptr || ability->IAbility() == nullptr)
        return nullptr;
    if (ability->IAbility()->Proxy() == proxy)
        return ability;
    Entity* secondary = ability->IAbility()->secondaryAbility;
    if (secondary != nullptr && secondary->IAbility() != nullptr && secondary->IAbility()->Proxy() == proxy)
        return secondary;
    return nullptr;
}

// A buff's death can start the active cooldown, end a swap, or both. With the swapped buff gone,
// the primary's cooldown starts from 0 and the pair falls back to the primary.
void IAbility::OnBuffMadeDead(const Entity* buff)
{
    if (buff == nullptr)
        return;
    // The active cooldown starts now; the reset buff lets go last, with the others.
    if (buff == activeCooldownResetBuff)
        useState.cooldownProgress.progress = 0.0f;
    if (buff == useState.secondaryActionBuff && isSwappedToChild)
    {
        useState.cooldownProgress.progress = 0.0f;
        isSwappedToChild = false;
        NotifySwapChanged();
    }
    // Comes after the comparisons above, as it clears the very pointers they test.
    LetGoOfBuff(buff);
}

// A release without a death only drops the pointers: unlike OnBuffMadeDead it starts no cooldown
// and leaves the swap as it is.
void IAbility::OnBuffReleased(const Entity* buff)
{
    if (buff != nullptr)
        LetGoOfBuff(buff);
}

// One buff can fill several of these roles at once, as ExecuteActiveAction may store the same
// created buff in all three, so the tests are independent.
void IAbility::LetGoOfBuff(const Entity* buff)
{
    // The use ends at its next stop check once its watched buff is gone.
    if (buff == useState.watchedBuff)
        useState.watchedBuff = nullptr;
    if (buff == useState.secondaryActionBuff)
        useState.secondaryActionBuff = nullptr;
    if (buff == activeCooldownResetBuff)
        activeCooldownResetBuff = nullptr;
}

// The signal is for the interface of the local player: it goes out only in a world with a client,
// and only if the owner is the hero of the active player.
void IAbility::NotifySwapChanged() const
{
    const World* world = thisEntity->World();
    const IUnit* owner = UnitOf(ownerUnit);
    if (world == nullptr || owner == nullptr || world->GetWorldClient() == nullptr || !world->ShouldSendGameSignals())
        return;
    const Entity* player = owner->ownership.GetPlayer();
    if (player == nullptr || player->IPlayer()->avatar.Hero() != ownerUnit || !owner->ownership.IsOwnedByActivePlayer())
        return;
    SendGameSignal(GameSignal(GameSignalType::ActiveHeroAbilityChanged));
}

int32_t IAbility::Level() const
{
    // The sources that read neither the owner, an item nor another ability, those of most of the
    // abilities asked, are answered here as CalculateLevelInChain answers them.
    if (def != nullptr)
    {
        if (def->levelSource == AbilityLevelSource::FixedLevel0)
            return 0;
        if (def->levelSource == AbilityLevelSource::Internal && !thisEntity->IsProxy())
            return internalLevel;
    }
    return LevelInChain(0);
}

// Uses the ability's own owner and item. The depth counts how many abilities have been followed so
// far, 0 for the one first asked.
int32_t IAbility::LevelInChain(int32_t depth) const
{
    return CalculateLevelInChain(ownerUnit, parentItem != nullptr ? ParentItemLevelOf(parentItem) : -1, depth);
}

// Answers for an owner and an item level given by the caller in place of the ability's own,
// without changing the ability.
int32_t IAbility::CalculateLevel(const Entity* owner, int32_t parentItemLevel) const
{
    return CalculateLevelInChain(owner, parentItemLevel, 0);
}

int32_t IAbility::CalculateLevelInChain(const Entity* owner, int32_t parentItemLevel, int32_t depth) const
{
    if (!ASSERT(def != NULL))
        return -1;
    // Definitions can name each other in a ring; a chain this long has one.
    if (!ASSERT_AS(depth <= kMaxLevelChainDepth, "levelChainDepth <= kMaxLevelChainDepth"))
        return -1;
    const IUnit* ownerPart = UnitOf(owner);
    switch (def->levelSource)
    {
    case AbilityLevelSource::FixedLevel0:
        return 0;
    case AbilityLevelSource::Internal:
        if (!ASSERT_AS(!thisEntity->IsProxy(), "!thisEntity->IsProxy()"))
            return -1;
        return internalLevel;
    case AbilityLevelSource::OwnerExperienceLevel:
        return ownerPart != nullptr ? ownerPart->experience.Level() : -1;
    case AbilityLevelSource::OwnerExperienceLevelDiv3:
        // Whole-number division: experience levels 0 to 2 give ability level 0, 3 to 5 give 1, and
        // 7 gives 2.
        return ownerPart != nullptr ? ownerPart->experience.Level() / 3 : -1;
    case AbilityLevelSource::PrimaryAbilityLevel:
        if (!ASSERT_AS(!thisEntity->IsProxy(), "!thisEntity->IsProxy()"))
            return -1;
        // A secondary without its primary has no level to follow.
        if (!ASSERT_AS(primaryAbility != NULL, "primaryAbility != NULL"))
            return -1;
        // From here on the chain reads the primary's own owner and item; the owner and item level
        // passed in no longer count.
        return primaryAbility->IAbility()->LevelInChain(depth + 1);
    case AbilityLevelSource::DefaultAbilitySetAbilityLevel:
    {
        if (ownerPart == nullptr)
            return -1;
        bool isInSets = false;
        // Finds the ability at the same place in the default set. Not being in a set is an
        // ordinary case and gives -1 quietly, while an empty place in the default set is asserted.
        const Entity* defaultAbility = ownerPart->abilities.DefaultSetAbilityAtPlaceOf(thisEntity, isInSets);
        if (!isInSets)
            return -1;
        if (!ASSERT_AS(defaultAbility != NULL, "defaultAbility != NULL"))
            return -1;
        // A set-0 ability would follow itself.
        if (!ASSERT_AS(defaultAbility != thisEntity, "defaultAbility != thisEntity"))
            return -1;
        return defaultAbility->IAbility()->LevelInChain(depth + 1);
    }
    case AbilityLevelSource::ParentItemLevel:
        return parentItemLevel;
    default:
        ASSERT(false);
        return -1;
    }
}

// The gear's table goes before the definition's. The player is an argument because a proxy has no
// owner to take it from; null simply skips the gear.
const WorldActionValueTable* IAbility::GetValueTable(WorldActionValueType valueType, const Entity* player) const
{
    if (!ASSERT(def != NULL))
        return nullptr;
    // The player's meta-game gear may stand in for this kind of ability's table, proxies included.
    const IPlayer* owner = player != nullptr ? player->IPlayer() : nullptr;
    if (owner != nullptr)
    {
        const ItemGearModifierValue* gear = owner->items.gearActionValueCache.GetValue(thisEntity->Def(), valueType);
        if (gear != nullptr)
            return &gear->valueTable;
    }
    return def->GetValueTable(valueType, player);
}

const WorldActionValueTable* IAbility::GetValueTable(WorldActionValueType valueType) const
{
    return GetValueTable(valueType, OwnerPlayer());
}

// Copying the source unit's quantities costs work, so it is left out when the table asked for is
// known to read something else. With the type Invalid, no table is known in advance and the state
// is cached to be ready for what the parameters may be asked.
void IAbility::CreateActionParams(const Entity* player, WorldActionParams& out, WorldActionValueType valueType,
                                  Entity* sourceUnit, int32_t level) const
{
    WorldActionParams params;
    bool cachesState = true;
    if (valueType != WorldActionValueType::Invalid)
    {
        const WorldActionValueTable* table = GetValueTable(valueType, player);
        // A missing table also counts as needing the cached state.
        cachesState = table == nullptr || table->transformActor == WorldActionActor::FirstSpawnerCachedState;
    }
    if (cachesState && def != nullptr)
        params.firstSpawnerCachedState.Cache(UnitOf(sourceUnit), def->NeededCachedQuantities());
    FillActionParams(params, sourceUnit, level);
    // Built in a local and copied as a whole, so nothing of an earlier use of out remains in it.
    out = params;
}

void IAbility::CreateActionParams(WorldActionParams& out, WorldActionValueType valueType, Entity* sourceUnit,
                                  int32_t level) const
{
    CreateActionParams(OwnerPlayer(), out, valueType, sourceUnit, level);
}

// Fills what the active, passive and general parameters have in common. The cached state is left
// to the caller, and so are the target and the critical flag of an active use. The amplified
// states set here are the ability's current ones; the creators for a running or passive action
// replace them afterwards, so their assignment has to follow this call.
void IAbility::FillActionParams(WorldActionParams& params, Entity* sourceUnit, int32_t level) const
{
    World* world = thisEntity->World();
    params.world = world;
    params.time = world != nullptr ? world->GetTimeSeconds() : 0.0f;
    params.firstSpawner = sourceUnit;
    params.previousSpawner = sourceUnit;
    params.currentSpawner = sourceUnit;
    params.ownershipUnit = sourceUnit;
    const IUnit* source = UnitOf(sourceUnit);
    // The skin that resolves the effect aliases the action plays.
    params.firstSpawnerSkinDefIndex = source != nullptr ? source->skins.GetCurrentSkinDefIndex() : -1;
    params.ownershipUnitOwnership =
        source != nullptr ? Ownership(source->ownership.TeamIndex(), source->ownership.PlayerIndex()) : Ownership();
    params.sourceAbility = thisEntity;
    params.proxySourceAbility = Proxy();
    params.level = level;
    params.sourceAbilityAmplifiedUseStates = amplifiedUseStates;
}

// Describes the use under way. The cached owner state and the amplified states are the copies
// StartUse made, so an action that executes later still works with the values from the start.
// Level, time and team are read anew.
void IAbility::CreateActiveActionParams(WorldActionParams& out) const
{
    ASSERT(HasActiveAction());
    WorldActionParams params;
    params.firstSpawnerCachedState = useState.CachedEntityState();
    FillActionParams(params, ownerUnit, Level());
    params.sourceAbilityAmplifiedUseStates = useState.amplifiedUseStates;
    params.isSourceCriticalAttack = useState.isCriticalAttack;
    params.target = useState.targetEntity;
    params.targetPoint = useState.targetPosition;
    out = params;
}

void IAbility::CreatePassiveActionParams(WorldActionParams& out) const
{
    ASSERT(HasPassiveAction());
    WorldActionParams params;
    if (def != nullptr)
        params.firstSpawnerCachedState.Cache(UnitOf(ownerUnit), def->NeededCachedQuantities());
    FillActionParams(params, ownerUnit, Level());
    // A passive action gets no amplification: the empty states replace the current ones that
    // FillActionParams put in.
    params.sourceAbilityAmplifiedUseStates = AbilityAmplifiedUseStates();
    out = params;
}

// Asks the active action which value type carries the property, then evaluates that value at the
// level. The action must have the property, or this asserts and gives 0; callers that are not sure
// ask AnswersActiveProperty first.
float IAbility::ActivePropertyValue(WorldActionProperty property, int32_t level) const
{
    if (!ASSERT(def != NULL))
        return 0.0f;
    WorldActionPropertyQuery query;
    def->activeAction.QueryProperty(query, property, nullptr);
    if (!ASSERT_AS(query.found, "query.wasPropertyFound"))
        return 0.0f;
    // The table the parameters' GetValue looks up: a plain one (a range or a radius by level, asked
    // for every target the unit AI weighs) answers without the parameters built for it.
    const WorldActionValueTable* table = WorldActionLookups::FindValueTable(*thisEntity, query.value, nullptr);
    if (table != nullptr && table->IsPlainAt(level))
        return table->PlainValueAt(level);
    WorldActionParams params;
    CreateActionParams(params, query.value, ownerUnit, level);
    return params.GetValue(query.value, nullptr, nullptr);
}

// Level -1 means that the ability has no level, and so no range either; it is turned away before a
// table is asked.
float IAbility::ActiveRange(int32_t level) const
{
    if (!ASSERT_AS(level != -1, "_level != -1"))
        return 0.0f;
    return ActivePropertyValue(WorldActionProperty::Range, level);
}

float IAbility::ActiveRadius(int32_t level) const
{
    if (!ASSERT_AS(level != -1, "_level != -1"))
        return 0.0f;
    return ActivePropertyValue(WorldActionProperty::Radius, level);
}

bool IAbility::HasActiveRange() const
{
    return AnswersActiveProperty(WorldActionProperty::Range);
}

// For actions described by either measure: the range wins if there is one. With neither, the
// radius lookup asserts and the result is 0.
float IAbility::ActiveRangeOrRadius(int32_t level) const
{
    if (!ASSERT(def != NULL))
        return 0.0f;
    WorldActionPropertyQuery query;
    def->activeAction.QueryProperty(query, WorldActionProperty::Range, nullptr);
    return query.found ? ActiveRange(level) : ActiveRadius(level);
}

WorldActionTargetingType IAbility::ActiveTargettingType() const
{
    if (!ASSERT(HasActiveAction()))
        return WorldActionTargetingType::Invalid;
    return def->activeAction.TargetingType();
}

bool IAbility::IsActiveActionCursorTargetted() const
{
    if (!ASSERT(HasActiveAction()))
        return false;
    switch (ActiveTargettingType())
    {
    case WorldActionTargetingType::Untargeted:
        return false;
    case WorldActionTargetingType::EntityTarget:
    case WorldActionTargetingType::PointTarget:
    case WorldActionTargetingType::DirectionTarget:
        return true;
    default:
        ASSERT(false);
        return false;
    }
}

// The type Invalid makes the parameters hold the owner's cached state, so they suit constraints
// and filters whose needs are not known here.
void IAbility::CreateCurrentActionParams(WorldActionParams& out) const
{
    CreateActionParams(out, WorldActionValueType::Invalid, ownerUnit, Level());
}

// Builds parameters only where IsEntityTargetValid gets as far as a filter. In the other cases out
// stays as it came, which does no harm because that method returns before reading it.
void IAbility::CreateTargetCheckParams(WorldActionParams& out) const
{
    if (HasActiveAction() && ActiveTargettingType() == WorldActionTargetingType::EntityTarget &&
        def->activeActionTargetFilters.Count() != 0)
        CreateCurrentActionParams(out);
}

TargetConstraintSatisfiedQuery IAbility::IsEntityTargetValid(Entity* target) const
{
    WorldActionParams params;
    CreateTargetCheckParams(params);
    return IsEntityTargetValid(target, params);
}

// Tests the target against each of the action's filters and keeps the answer with the lowest
// failure rank, so a refusal is explained by the filter that came closest. Ranks of 4, 2 and 2
// give the second filter's answer: an equal rank does not replace an earlier one.
TargetConstraintSatisfiedQuery IAbility::IsEntityTargetValid(Entity* target, const WorldActionParams& params) const
{
    TargetConstraintSatisfiedQuery best;
    best.targetter = ownerUnit;
    int32_t teamIndex = -1;
    int32_t playerIndex = -1;
    OwnerTeamAndPlayer(teamIndex, playerIndex);
    best.targetterOwnership = Ownership(teamIndex, playerIndex);
    best.target = target;
    // Without filters the answer names the two sides and is otherwise a default query.
    if (!ASSERT(HasActiveAction()) || !ASSERT(ActiveTargettingType() == WorldActionTargetingType::EntityTarget) ||
        def->activeActionTargetFilters.Count() == 0)
        return best;
    int32_t bestRank = kNoTargetRankBound;
    for (int32_t i = 0; i < def->activeActionTargetFilters.Count(); ++i)
    {
        const TargetFilter* filter = def->GetTargetFilter(def->activeActionTargetFilters[i]);
        // A filter the definition does not have is asserted and skipped; the remaining ones still
        // decide.
        if (!ASSERT(filter != NULL))
            continue;
        const TargetConstraintSatisfiedQuery query = TargetConstraintSatisfiedQuery::Build(target, filter, params);
        const int32_t rank = query.FailureRank();
        if (rank < bestRank)
        {
            bestRank = rank;
            best = query;
        }
    }
    return best;
}

// Compares the best answer per entity, again by lowest rank, and the earlier entity wins a tie. An
// empty list gives a default query. The winner can still be a target that is refused, so the
// caller has to look at the query and not just at its target.
TargetConstraintSatisfiedQuery IAbility::BestEntityTarget(const EntityList& entities) const
{
    TargetConstraintSatisfiedQuery best;
    if (!ASSERT(HasActiveAction()) || !ASSERT(ActiveTargettingType() == WorldActionTargetingType::EntityTarget))
        return best;
    WorldActionParams params;
    // Built once for the whole list, as the parameters depend on the ability and not on the
    // target.
    CreateTargetCheckParams(params);
    int32_t bestRank = kNoTargetRankBound;
    for (EntityList::ConstIterator i = entities.Begin(); i != entities.End(); ++i)
    {
        const TargetConstraintSatisfiedQuery query = IsEntityTargetValid(*i, params);
        const int32_t rank = query.FailureRank();
        if (rank < bestRank)
        {
            bestRank = rank;
            best = query;
        }
    }
    return best;
}

// Gathers the separate reasons for or against a point and leaves the verdict to the query. A
// direction has no end point to examine, so it passes the point test and returns before detection
// and nearby units are looked at.
PointTargetQuery IAbility::IsPointTargetValid(const Vector3& point) const
{
    PointTargetQuery query;
    if (!ASSERT(HasActiveAction()))
        return query;
    const WorldActionTargetingType targeting = ActiveTargettingType();
    if (!ASSERT_AS(targeting == WorldActionTargetingType::PointTarget ||
                       targeting == WorldActionTargetingType::DirectionTarget,
                   "ActiveTargettingType() == WorldActionTargetingType::PointTarget || ActiveTargettingType() == "
                   "WorldActionTargetingType::DirectionTarget"))
        return query;
    const IUnit* owner = UnitOf(ownerUnit);
    query.canMoveLinear = owner != nullptr && owner->traits.HasTrait(UnitTrait::CanMoveLinear);
    // An action without a range is checked with range 0; asking ActiveRange for it would assert.
    const float range = AnswersActiveProperty(WorldActionProperty::Range) ? ActiveRange(Level()) : 0.0f;
    query.isInRange = owner != nullptr && owner->ai.IsPointWithinRange(point, 0.0f, range);
    query.isPointValid = targeting == WorldActionTargetingType::DirectionTarget || IsPointValidForActiveAction(point);
    if (targeting != WorldActionTargetingType::PointTarget)
        return query;

    query.requiresDetection = def->pointTargetRequiresDetection;
    const World* world = thisEntity->World();
    // An index of -1 stands for a missing world as well as for a point off the grid. Past the next
    // test the world is therefore known to exist.
    const int32_t tileIndex = world != nullptr ? world->GetDetectGrid().GetTileIndex(point) : -1;
    if (tileIndex != -1)
    {
        query.isDetected =
            owner != nullptr && world->GetDetectGrid().IsTileDetectedByTeam(tileIndex, owner->ownership.TeamIndex());
        // A point on the grid clears the memory, so going back to the same off-grid point later
        // prints the message again.
        hasReportedOffGridPoint = false;
    }
    else if (!IsOffGridPointReported(point))
    {
        OUTPUT_PRINT("IAbility::IsPointTargetValid targetTileIndex == -1 { Ability:%s , TargetPoint:%s }",
                     thisEntity->Def() != nullptr ? thisEntity->Def()->entityDefId.GetName() : "",
                     point.ToString().GetBuffer());
    }
    query.requiresValidNearbyUnit = def->pointTargetRequiresValidNearbyUnit;
    if (query.requiresValidNearbyUnit)
        query.hasValidNearbyUnit = HasValidNearbyUnit(point);
    return query;
}

// Compares with the last point first and only then stores the new one; the other way round each
// point would look already reported. It remembers a single point: asking about A, A, B, A prints
// for the first A, for B and for the last A. It changes its two fields although the method is
// const.
bool IAbility::IsOffGridPointReported(const Vector3& point) const
{
    const bool isReported = hasReportedOffGridPoint && reportedOffGridPoint.x == point.x &&
                            reportedOffGridPoint.y == point.y && reportedOffGridPoint.z == point.z;
    reportedOffGridPoint = point;
    hasReportedOffGridPoint = true;
    return isReported;
}

bool IAbility::IsPointValidForActiveAction(const Vector3& point) const
{
    World* world = thisEntity->World();
    // The nav mesh is flat: x and z are kept and the height is dropped.
    const Vector2 ground(point.x, point.z);
    switch (def->pointTargetValidity)
    {
    case AbilityPointTargetValidity::Always:
        return true;
    case AbilityPointTargetValidity::PointOnNavMesh:
    {
        const NavTriangle* triangle = world != nullptr ? world->GetNavMesh().FindTriangle(ground) : nullptr;
        return triangle != nullptr && !triangle->IsBlocked();
    }
    case AbilityPointTargetValidity::PointAndRadiusOnNavMesh:
    {
        if (world == nullptr)
            return false;
        WorldActionParams params;
        // The radius is a table value, so it can grow with the level and needs parameters for the
        // present owner and level.
        CreateActionParams(params, def->navMeshValidRadiusValue, ownerUnit, Level());
        const float radius = params.GetValue(def->navMeshValidRadiusValue, nullptr, nullptr);
        return world->GetNavMesh().IsPositionAndRadiusSafe(ground, radius);
    }
    default:
        return false;
    }
}

// Searches the owner's own team for a unit near the point that passes one of the filters. With no
// filters listed no unit can pass, and the answer is false.
bool IAbility::HasValidNearbyUnit(const Vector3& point) const
{
    const IUnit* owner = UnitOf(ownerUnit);
    const World* world = thisEntity->World();
    if (owner == nullptr || world == nullptr)
        return false;
    const Entity* team = world->Teams().GetTeam(owner->ownership.TeamIndex());
    if (team == nullptr || team->ITeam() == nullptr)
        return false;
    WorldActionParams params;
    CreateCurrentActionParams(params);
    const EntityList& units = team->ITeam()->Units();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        const IUnit* unit = UnitOf(*i);
        if (unit == nullptr)
            continue;
        const Circle circle(unit->basis.Basis().position,
                            unit->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction));
        // The point is moved to the unit's height, so a difference in height does not add to the
        // distance.
        const Vector3 groundPoint(point.x, unit->basis.Basis().position.y, point.z);
        // Measured to the edge of the unit's circle: with a radius of 1 and a range of 3, a unit
        // whose centre is 4 away still counts.
        if (circle.DistanceToEdge(groundPoint) > def->validNearbyUnitRange)
            continue;
        for (int32_t f = 0; f < def->validNearbyUnitTargetFilters.Count(); ++f)
        {
            const TargetFilter* filter = def->GetTargetFilter(def->validNearbyUnitTargetFilters[f]);
            if (ASSERT(filter != NULL) && TargetConstraintSatisfiedQuery::Build(*i, filter, params).IsSatisfied())
                return true;
        }
    }
    return false;
}

// Finds the filter the action itself applies, which is separate from the list used by
// IsEntityTargetValid. If there is none, the answer only names the two sides.
TargetConstraintSatisfiedQuery IAbility::TargetFilterQueryForTarget(Entity* target) const
{
    TargetConstraintSatisfiedQuery onlyTarget;
    onlyTarget.targetter = ownerUnit;
    int32_t teamIndex = -1;
    int32_t playerIndex = -1;
    OwnerTeamAndPlayer(teamIndex, playerIndex);
    onlyTarget.targetterOwnership = Ownership(teamIndex, playerIndex);
    onlyTarget.target = target;
    if (!ASSERT(def != NULL))
        return onlyTarget;

    WorldActionPropertyQuery filterQuery;
    def->activeAction.QueryProperty(filterQuery, WorldActionProperty::TargetFilter, nullptr);
    const IAbilityDef* filterDef = def;
    // A secondary that triggers its primary's buff has no filter of its own. The buff is asked
    // instead, as it is what will act on the target.
    if (!filterQuery.found && primaryAbility != nullptr &&
        AnswersActiveProperty(WorldActionProperty::SecondaryActionTrigger))
    {
        const IAbility& primary = *primaryAbility->IAbility();
        if (primary.useState.secondaryActionBuff != nullptr)
        {
            GetAbilityBuffLinks().QueryProperty(*primary.useState.secondaryActionBuff, filterQuery,
                                                WorldActionProperty::TargetFilter);
            // The filter is named by an index into the definition it came from, so the primary's
            // definition has to be used with the buff's answer. The same index in this ability's
            // definition could be another filter.
            filterDef = primary.def;
        }
    }
    if (!filterQuery.found)
        return onlyTarget;
    const TargetFilter* filter = filterDef->GetTargetFilter(filterQuery.secondaryValue);
    if (!ASSERT(filter != NULL))
        return onlyTarget;
    WorldActionParams params;
    CreateCurrentActionParams(params);
    return TargetConstraintSatisfiedQuery::Build(target, filter, params);
}

// The quiet way to ask whether the action has a property: no assertion, and false for a missing
// definition.
bool IAbility::AnswersActiveProperty(WorldActionProperty property) const
{
    if (def == nullptr)
        return false;
    WorldActionPropertyQuery query;
    def->activeAction.QueryProperty(query, property, nullptr);
    return query.found;
}

// Untargeted and direction actions have nothing to get close to and answer 0, even if the action
// has a range. The -1 is for an ability without a usable active action.
float IAbility::ActiveRangeForTargeting() const
{
    if (!ASSERT(HasActiveAction()))
        return -1.0f;
    switch (ActiveTargettingType())
    {
    case WorldActionTargetingType::Untargeted:
    case WorldActionTargetingType::DirectionTarget:
        return 0.0f;
    case WorldActionTargetingType::EntityTarget:
    case WorldActionTargetingType::PointTarget:
        return ActiveRange(Level());
    default:
        ASSERT(false);
        return -1.0f;
    }
}

// Measures between the bounding shapes used for world actions, not between centres. FLT_MAX stands
// for a distance that cannot be measured, which fails an ordinary range check; 0 stands for
// actions that need no approach.
float IAbility::DistanceToTarget(const Entity* targetEntity, const Vector3& point) const
{
    if (!ASSERT(HasActiveAction()))
        return FLT_MAX;
    const IUnit* owner = UnitOf(ownerUnit);
    switch (ActiveTargettingType())
    {
    case WorldActionTargetingType::Untargeted:
    case WorldActionTargetingType::DirectionTarget:
        return 0.0f;
    case WorldActionTargetingType::EntityTarget:
    {
        const IUnit* target = UnitOf(targetEntity);
        if (owner == nullptr || target == nullptr)
            return FLT_MAX;
        return WorldPhysics::DistanceBetweenUnits(*owner, *target, UnitBoundingType::WorldAction);
    }
    case WorldActionTargetingType::PointTarget:
        if (owner == nullptr)
            return FLT_MAX;
        return WorldPhysics::DistanceFromPointToUnit(point, *owner, true, UnitBoundingType::WorldAction);
    default:
        ASSERT(false);
        return FLT_MAX;
    }
}

// An action without a range can be cast from anywhere. Otherwise the distance may exceed the range
// by less than the owner's derived radius.
bool IAbility::IsInCastingRange(const Vector3& point, const Entity* targetEntity) const
{
    const float distance = DistanceToTarget(targetEntity, point);
    if (!AnswersActiveProperty(WorldActionProperty::Range))
        return true;
    const float range = ActiveRangeForTargeting();
    if (range >= distance)
        return true;
    const IUnit* owner = UnitOf(ownerUnit);
    const float tolerance = owner != nullptr ? owner->movePhysics.GetDerivedRadius() : 0.0f;
    // With a range of 6 and a radius of 0.5, a distance of 6.4 is accepted and 6.5 is not, since
    // the comparison is strict. Without an owner the tolerance is 0 and this test fails.
    const float beyond = distance - range;
    return -tolerance < beyond && beyond < tolerance;
}

// Gives the farthest point from the owner in a direction. The direction must have length 1, as it
// is multiplied by the reach without being normalized.
Vector3 IAbility::PositionAtRange(const Vector3& direction) const
{
    const IUnit* owner = UnitOf(ownerUnit);
    if (!ASSERT(owner != NULL))
        return Vector3();
    const Vector3 position = owner->basis.Basis().position;
    if (!ASSERT_AS(AnswersActiveProperty(WorldActionProperty::Range), "rangeQuery.wasPropertyFound"))
        return position;
    // The owner's radius is added because ranges count from its edge: radius 1 and range 6 put the
    // point 7 from the centre.
    const float reach = owner->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction) + ActiveRangeForTargeting();
    return position + direction * reach;
}

bool IAbility::CanUseWhileMoving(const Entity* targetEntity, const Vector3& point) const
{
    if (!ASSERT(def != NULL))
        return false;
    switch (def->canUseWhileMoving)
    {
    case AbilityCanUseWhileMoving::Always:
        return true;
    case AbilityCanUseWhileMoving::IfTargetIsSelf:
        return targetEntity != nullptr && targetEntity == ownerUnit;
    case AbilityCanUseWhileMoving::IfTargetIsInCastingRange:
        return IsInCastingRange(point, targetEntity);
    default:
        return false;
    }
}

// Works down from the general case: a behavior without conditions has one answer, then entity,
// point and dash conditions are tried in this order and the first kind present decides. A
// definition or behavior that does not fit asserts and gives the default filter.
OrderStopFilter IAbility::DecideOrderStopFilter(const Entity* targetEntity, const Vector3& point) const
{
    if (!ASSERT(def != NULL) ||
        !ASSERT_AS(def->useAbilityOrdersBehaviorType != UseAbilityOrdersBehaviorType::Invalid,
                   "def->useAbilityOrdersBehaviorType != UseAbilityOrdersBehaviorType::Invalid"))
        return OrderStopFilter();
    const UseAbilityOrdersBehavior* behavior =
        g_worldConst != nullptr ? g_worldConst->useAbilityOrdersBehavior.FindBehavior(def->useAbilityOrdersBehaviorType)
                                : nullptr;
    if (!ASSERT(behavior != NULL))
        return OrderStopFilter();
    if (!behavior->hasConditions)
        return behavior->noConditions;
    const IUnit* owner = UnitOf(ownerUnit);
    if (behavior->hasEntityTargetConditions)
    {
        const IUnit* target = UnitOf(targetEntity);
        if (!ASSERT_AS(targetEntity != NULL, "targetEntity != NULL"))
            return OrderStopFilter();
        const bool inRange = IsInCastingRange(point, targetEntity);
        // Friend or enemy goes before attack target if a behavior has both. A missing owner, or a
        // target that is not a unit, counts as an enemy because no common team can be shown.
        if (behavior->hasEnemyFriendlyTargetConditions)
        {
            const bool isFriendly =
                owner != nullptr && target != nullptr && target->ownership.TeamIndex() == owner->ownership.TeamIndex();
            if (isFriendly)
                return inRange ? behavior->friendlyTargetInRange : behavior->friendlyTargetNotInRange;
            return inRange ? behavior->enemyTargetInRange : behavior->enemyTargetNotInRange;
        }
        if (behavior->hasAttackTargetConditions)
        {
            // Compares the target with what the owner is attacking now, so using an ability on the
            // same target can be treated unlike a change of target.
            const bool isAttackTarget =
                ownerUnit != nullptr && GetUnitCommandOrders().CurrentAttackTarget(*ownerUnit) == targetEntity;
            if (isAttackTarget)
                return inRange ? behavior->attackTargetInRange : behavior->attackTargetNotInRange;
            return inRange ? behavior->notAttackTargetInRange : behavior->notAttackTargetNotInRange;
        }
        ASSERT(false);
        return OrderStopFilter();
    }
    if (behavior->hasPointTargetConditions)
        return IsInCastingRange(point, targetEntity) ? behavior->pointTargetInRange : behavior->pointTargetNotInRange;
    if (behavior->hasDashConditions)
    {
        if (!ASSERT(owner != NULL))
            return OrderStopFilter();
        const ::Basis& basis = owner->basis.Basis();
        // The sign of the dot product with the third row of the rotation tells ahead from behind;
        // a point exactly to the side gives 0 and counts as ahead.
        Vector3 towardsPoint = point - basis.position;
        // A point on the unit has no direction: it counts as ahead.
        const bool isAhead = towardsPoint.LengthSquared() <= 0.0f ||
                             Vector3::Dot(towardsPoint.Normalize(), basis.rotation.GetRow(2)) >= 0.0f;
        return isAhead ? behavior->dashInMoveDirection : behavior->dashNotInMoveDirection;
    }
    ASSERT(false);
    return OrderStopFilter();
}

// Spreads the damage of one use over the cooldown and enters it under its damage type; the other
// types keep their initial value. Actions without a damage property give the untouched result.
DamagePerType IAbility::ExpectedDamagePerCooldown() const
{
    DamagePerType expected;
    if (!ASSERT(def != NULL))
        return expected;
    WorldActionPropertyQuery query;
    def->activeAction.QueryProperty(query, WorldActionProperty::Damage, nullptr);
    const DamageInfo* info = static_cast<const DamageInfo*>(query.extra);
    if (!query.found || !ASSERT(info != NULL))
        return expected;
    // Without a cooldown there is no rate to speak of; the damage is not counted rather than
    // made infinite.
    const float cooldown = ActiveCooldownTime();
    if (cooldown <= 0.0f)
        return expected;
    WorldActionParams params;
    CreateActionParams(OwnerPlayer(), params, WorldActionValueType::Invalid, ownerUnit, Level());
    float damage = params.GetValue(query.value, nullptr, nullptr);
    const IUnit* owner = UnitOf(ownerUnit);
    // Adds the average gain from critical strikes. For damage 100, chance 0.25 and critical damage
    // 1.0 this adds 25; with a cooldown of 2 the result is 62.5.
    if (info->canBeCriticalDamage && owner != nullptr)
        damage += damage * owner->attributes.GetAttributeValue(UnitAttributeType::CriticalStrikeChance) *
                  owner->attributes.GetAttributeValue(UnitAttributeType::CriticalStrikeDamage);
    expected[static_cast<int32_t>(info->damageType)] = damage / cooldown;
    return expected;
}

// Sets up the new use and gives it a first update at once. An action without delay may execute,
// and the use may already be over, before this returns, so a caller cannot count on useState still
// describing it.
void IAbility::StartUse(Entity* targetEntity, const Vector3& targetPosition)
{
    if (!ASSERT(def != NULL))
        return;
    UseAbilityQuery query;
    CreateUseAbilityQuery(false, query);
    query.CanUse(false, true);

    useState.isUsingAbility = true;
    useState.targetEntity = targetEntity;
    useState.targetPosition = targetPosition;
    useState.actionProgress.progress = 0.0f;
    useState.commitProgress.progress = 0.0f;
    useState.useProgress.progress = 0.0f;
    // Other reset types leave the cooldown alone here; with OnSpawnedBuffMadeDead it starts when
    // the buff dies.
    if (def->activeCooldownResetType == AbilityCooldownResetType::OnStartUseAbility)
        useState.cooldownProgress.progress = 0.0f;
    // Rolled once and kept, so start effects, action and execute effects agree on whether the
    // attack is critical.
    useState.isCriticalAttack = RollCriticalAttack(targetEntity);
    if (def->overrideIsAmplifiedAbilityUseBasedOnTarget && targetEntity != nullptr)
        OverrideAmplifiedUseForTarget();
    // Copied after the override above, so the use carries what was decided for this target. Later
    // changes to the ability's amplified states do not reach it.
    useState.amplifiedUseStates = amplifiedUseStates;
    if (ownerUnit != nullptr)
        GetAbilityBuffLinks().TriggerAbilityStarted(*ownerUnit, *thisEntity, targetEntity, targetPosition);
    // Cached after the buffs were told of the start, so a change they make to the owner is part of
    // the values the action works with.
    WorldActionCachedEntityState cached;
    cached.Cache(UnitOf(ownerUnit), def->NeededCachedQuantities());
    useState.SetCachedEntityState(cached);
    World* world = thisEntity->World();
    if (def->activeCooldownTimeMaxVariance > 0.0f && world != nullptr &&
        ASSERT_AS(world->IsRandModifiable(), "isRandModifiable"))
    {
        // The draw lies between minus and plus the maximum and is added to the attack cooldown
        // rate. It has to be made before the first UpdateProgress, which works out the cooldown
        // from it.
        const float variance = def->activeCooldownTimeMaxVariance;
        useState.cooldownRateVariance = world->GetRandomStream().FloatInRange(-variance, variance);
    }
    PlayStartEffects(useState.isCriticalAttack);
    if (Level() >= 0)
    {
        // With a stop time of 0 this sets the use timers to 1, UpdateUse then executes the action
        // and CheckStopUse can end the use, all within this call. UpdateUse goes first so that the
        // action is not lost when both moments come together.
        UpdateProgress(false);
        if (HasActiveAction())
        {
            UpdateUse();
            CheckStopUse();
        }
    }
    IUnit* owner = ownerUnit != nullptr ? ownerUnit->IUnit() : nullptr;
    if (owner == nullptr)
        return;
    // A hero that acts can no longer take its purchases back.
    Entity* player = owner->ownership.GetPlayer();
    if (player != nullptr && player->IPlayer()->avatar.Hero() == ownerUnit)
        player->IPlayer()->shopTransactionHistory.RequestClear();
    // Remembers the speed at the start of the use; -1 marks an ability that does not ask for it.
    owner->movePhysics.State().restoreSpeed =
        def->shouldUpdateRestoreSpeed ? owner->movePhysics.Velocity().Length() : -1.0f;
}

// Decides by a draw against the owner's critical chance. A target has to be a unit with the
// matching trait, while a use without a target goes straight to the draw. The debug switch comes
// before both tests.
bool IAbility::RollCriticalAttack(const Entity* target) const
{
    World* world = thisEntity->World();
    if (world != nullptr && world->GetDebugWorldState().alwaysCriticalHit)
        return true;
    if (target != nullptr)
    {
        const IUnit* targetUnit = UnitOf(target);
        if (targetUnit == nullptr || !targetUnit->traits.HasTrait(UnitTrait::CanBeCriticalStriked))
            return false;
    }
    const IUnit* owner = UnitOf(ownerUnit);
    // A draw the world does not allow would differ between the host and its clients.
    if (!ASSERT_AS(owner != NULL, "ownerUnit != NULL") || world == nullptr ||
        !ASSERT_AS(world->IsRandModifiable(), "isRandModifiable"))
        return false;
    const float chance = owner->attributes.GetAttributeValue(UnitAttributeType::CriticalStrikeChance);
    return world->GetRandomStream().FloatInRange(0.0f, 1.0f) <= chance;
}

// Lets the target decide whether one amplified state holds. It writes to the ability's own states,
// not to those of the use, which is why StartUse copies them afterwards and why the result
// outlasts the use. An index out of range changes nothing.
void IAbility::OverrideAmplifiedUseForTarget()
{
    WorldActionParams params;
    CreateActiveActionParams(params);
    const TargetFilter* filter = def->GetTargetFilter(def->overrideIsAmplifiedAbilityUseTargetFilter);
    if (filter == nullptr)
        return;
    const TargetConstraintSatisfiedQuery query =
        TargetConstraintSatisfiedQuery::Build(useState.targetEntity, filter, params);
    const int32_t index = def->overrideIsAmplifiedAbilityUseIndex;
    if (index >= 0 && index < AbilityAmplifiedUseStates::kCount)
        amplifiedUseStates.states[index].isAmplified = query.IsSatisfied();
}

// Moves a running use on: it executes the action when its timer is full and later reports the
// commit. The two flags make each of these happen once per use, however often this is called.
void IAbility::UpdateUse()
{
    if (!ASSERT(HasActiveAction()) || !useState.isUsingAbility)
        return;
    if (!useState.hasActionExecuted)
    {
        if (ActiveTargettingType() == WorldActionTargetingType::EntityTarget)
        {
            const IUnit* target = UnitOf(useState.targetEntity);
            // Before the strike, a target that died or was cleared cancels the use. As nothing has
            // executed, StopUse makes the cooldown ready again and no cost is paid. After the
            // strike the target no longer matters.
            if (useState.targetEntity == nullptr || (target != nullptr && target->death.IsDead()))
            {
                StopUse(true, false);
                return;
            }
        }
        if (useState.actionProgress.progress >= 1.0f)
        {
            // Set before the costs and the action, since either may lead to StopUse, which gives
            // the cooldown back while this flag is false.
            useState.hasActionExecuted = true;
            PayUseCosts();
            // A use the caller let start without a charge leaves none rather than a debt.
            if (def->requiresChargeToUse && charges > 0)
                --charges;
            const World* world = thisEntity->World();
            lastExecuteTime = world != nullptr ? world->GetTimeSeconds() : 0.0f;
            // Copied because executing the action can end the use, and StopUse clears the flag the
            // effects below still need.
            const bool isCritical = useState.isCriticalAttack;
            ExecuteActiveAction();
            if (IsPresented())
                PlayEffectAlias(def->effectsDef.executeEffectAliasId, def->effectsDef.executeCriticalEffectAliasId,
                                executeEffectHook, isCritical);
        }
    }
    // Commit is the moment when the owner's orders may go on although the use still runs. Only
    // uses ended by time have it.
    if (def->stopUseType == AbilityStopUseType::OnStopTimeElapsed && !useState.hasCommitCompleted &&
        useState.commitProgress.progress >= 1.0f)
    {
        useState.hasCommitCompleted = true;
        MarkOwnerOrdersChanged();
    }
}

// Takes the amounts from a freshly built query, so reductions and debug switches apply as they do
// when the use is allowed. An ability without a level gets no resource checks and pays nothing.
void IAbility::PayUseCosts()
{
    IUnit* owner = ownerUnit != nullptr ? ownerUnit->IUnit() : nullptr;
    World* world = thisEntity->World();
    if (owner == nullptr || world == nullptr)
        return;
    UseAbilityQuery query;
    CreateUseAbilityQuery(false, query);
    for (const AbilityResourceCheck& check : query.resourceChecks)
    {
        if (check.resourceType != AbilityResourceType::Health)
        {
            owner->abilities.RemoveResourcePoints(check.resourceType, check.required);
            continue;
        }
        // Health is paid as damage the owner deals to itself, so it goes through the damage code
        // and carries the ability as its source instead of being subtracted directly.
        DamageInfo info;
        info.damageType = DamageType::SelfInflicted;
        PendingDamage damage;
        damage.SetDamage(info, check.required, *world);
        damage.SetDealer(ownerUnit);
        damage.abilityUsed = thisEntity;
        damage.proxyAbilityUsed = Proxy();
        owner->damage.ApplyDamageWithDodge(damage);
    }
}

void IAbility::UpdatePassiveAction()
{
    if (Level() < 0 || !HasPassiveAction())
        return;
    const IUnit* owner = UnitOf(ownerUnit);
    if (owner != nullptr && owner->death.IsDead())
        return;
    UseAbilityQuery query;
    CreateUseAbilityQuery(true, query);
    if (!query.CanUse(false, false))
        return;
    WorldActionParams params;
    CreatePassiveActionParams(params);
    def->passiveAction.Execute(params);
}

// Covers the target alone; buffs are let go of through OnBuffMadeDead and OnBuffReleased. If the
// use is aimed at an entity and has not struck yet, the next UpdateUse finds the target gone and
// cancels.
void IAbility::ClearReferencesTo(const Entity* entity)
{
    if (entity != nullptr && useState.targetEntity == entity)
        useState.targetEntity = nullptr;
}

// Executes the action and files the buff it created under the roles the definition gives it:
// ending the use, starting the cooldown or swapping to the secondary action.
void IAbility::ExecuteActiveAction()
{
    WorldActionParams params;
    CreateActiveActionParams(params);
    const WorldActionResult result = def->activeAction.Execute(params);
    Entity* createdBuff = result.createdBuff;
    AbilityBuffLinks& buffs = GetAbilityBuffLinks();
    // The action may have stopped this very use, so isUsingAbility is asked again. A buff stored
    // after that would be watched by no use.
    if (def->stopUseType == AbilityStopUseType::OnSpawnedBuffRemoved && useState.isUsingAbility)
    {
        // Without a buff the use stops at its next check, its action having run.
        if (ASSERT_AS(createdBuff != NULL, "actionResult.createdBuff != NULL") && !buffs.IsDead(*createdBuff) &&
            ASSERT_AS(useState.watchedBuff == NULL, "useState.watchedBuff == NULL"))
            useState.watchedBuff = createdBuff;
    }
    if (def->activeCooldownResetType == AbilityCooldownResetType::OnSpawnedBuffMadeDead && useState.isUsingAbility)
    {
        ASSERT_AS(createdBuff != NULL, "actionResult.createdBuff != NULL");
        // OnBuffMadeDead recognises the buff by this pointer and starts the cooldown then. Until
        // that time the use query reports hasCooldownResetBuff.
        if (ASSERT_AS(activeCooldownResetBuff == NULL, "activeCooldownResetBuff == NULL"))
            activeCooldownResetBuff = createdBuff;
    }
    // Not tied to the running use: this buff can outlive it, because the secondary action is
    // offered for as long as the buff lasts.
    if (def->hasSecondaryAction && createdBuff != nullptr &&
        ASSERT_AS(useState.secondaryActionBuff == NULL, "useState.secondaryActionBuff == NULL"))
        useState.secondaryActionBuff = createdBuff;
    if (createdBuff != nullptr && ownerUnit != nullptr && buffs.Owner(*createdBuff) == ownerUnit)
        buffs.UpdatePendingBuffs(*ownerUnit);
    if (def->context == AbilityContext::Special && ownerUnit != nullptr)
        buffs.TriggerAbilityUsed(*ownerUnit, *thisEntity);
}

// Ends the use when the condition of its stop type is met. Other stop types are left running here.
void IAbility::CheckStopUse()
{
    if (!useState.isUsingAbility || def == nullptr)
        return;
    bool shouldStop = false;
    switch (def->stopUseType)
    {
    case AbilityStopUseType::OnSpawnedBuffRemoved:
        // The pointer is also null before the action has created the buff, so hasActionExecuted
        // has to be tested too, or the use would end at once.
        shouldStop = useState.hasActionExecuted && useState.watchedBuff == nullptr;
        break;
    case AbilityStopUseType::OnStopTimeElapsed:
        shouldStop = useState.useProgress.progress >= 1.0f;
        break;
    default:
        break;
    }
    if (shouldStop)
        StopUse(true, true);
}

// Ends the use and clears what belongs to it. With finished, the parent item is told that its
// ability was used and the animation may play out; a cancelled use passes false. With
// notifyOrders, a hero's orders are marked as changed.
void IAbility::StopUse(bool notifyOrders, bool finished)
{
    // Stopping a use that does not run would hand its cooldown back.
    if (!ASSERT_AS(useState.isUsingAbility, "useState.isUsingAbility"))
        return;
    // Read first, as the flag itself is cleared below.
    const bool hadActionExecuted = useState.hasActionExecuted;
    useState.targetPosition = Vector3();
    useState.isUsingAbility = false;
    useState.targetEntity = nullptr;
    useState.SetCachedEntityState(WorldActionCachedEntityState());
    // A use that never struck costs no cooldown: one started at 0 goes back to 1, which is ready.
    if (!hadActionExecuted)
        useState.cooldownProgress.progress = 1.0f;
    useState.amplifiedUseStates = AbilityAmplifiedUseStates();
    useState.cooldownRateVariance = 0.0f;
    useState.isCriticalAttack = false;
    useState.hasActionExecuted = false;
    useState.hasCommitCompleted = false;
    if (useState.watchedBuff != nullptr)
    {
        AbilityBuffLinks& buffs = GetAbilityBuffLinks();
        ASSERT_AS(def->stopUseType == AbilityStopUseType::OnSpawnedBuffRemoved,
                  "def->stopUseType == AbilityStopUseType::OnSpawnedBuffRemoved");
        if (ASSERT_AS(!buffs.IsDead(*useState.watchedBuff), "!useState.watchedBuff->IBuff()->IsDead()"))
            buffs.MakeDead(*useState.watchedBuff);
        // The buff's death lets go of it; a buff that did not report back is let go of here, so
        // that no use keeps a buff it no longer watches.
        if (!ASSERT_AS(useState.watchedBuff == NULL, "useState.watchedBuff == NULL"))
            useState.watchedBuff = nullptr;
    }
    const bool isPresented = IsPresented();
    if (isPresented)
    {
        // PlayStartEffects may have tied the hooks to the speed of the animation; they go back to
        // normal speed before the clean-up.
        startEffectHook.timeScale = 1.0f;
        executeEffectHook.timeScale = 1.0f;
    }
    StopOwnerAnimation(finished);
    // The start effects run out with the use.
    if (isPresented && ownerUnit != nullptr)
        startEffectHook.StartCleanUp();
    if (notifyOrders)
        MarkOwnerOrdersChanged();
    if (finished && parentItem != nullptr && parentItem->IItem() != nullptr)
        parentItem->IItem()->OnAbilityUsed(thisEntity);
    IUnit* owner = ownerUnit != nullptr ? ownerUnit->IUnit() : nullptr;
    // A unit whose dynamic ability is this one lives as long as the use does. This comes last
    // because the death may reach back into the ability.
    if (owner != nullptr && owner->abilities.DynamicAbility() == thisEntity)
        owner->death.MakeDeadByType(DeathType::LifetimeExpired);
}

// Starts the effects and the animation together. The animation also runs in a world without a
// client; the effects do not.
void IAbility::PlayStartEffects(bool isCritical)
{
    const bool isPresented = IsPresented() && ownerUnit != nullptr;
    if (isPresented)
        PlayEffectAlias(def->effectsDef.startEffectAliasId, def->effectsDef.startCriticalEffectAliasId, startEffectHook,
                        isCritical);
    StartOwnerAnimation();
    const IUnit* owner = UnitOf(ownerUnit);
    if (isPresented && owner != nullptr && def->effectsDef.hasAnimations)
    {
        // Read after StartOwnerAnimation, which sets the animation whose speed is asked. The
        // effects then run as fast as the animation, a shortened attack included.
        startEffectHook.timeScale = owner->animator.GetAbilityAnimationSpeed();
        executeEffectHook.timeScale = startEffectHook.timeScale;
    }
}

void IAbility::PlayEffectAlias(UnitEffectAliasId& alias, UnitEffectAliasId& criticalAlias, EntityEffectHook& hook,
                               bool isCritical)
{
    // A critical use falls back to the normal alias if no critical one is named, so an ability
    // needs the second alias only when it differs.
    UnitEffectAliasId& chosen = isCritical && criticalAlias.HasName() ? criticalAlias : alias;
    if (chosen.IsEmpty())
        return;
    const IUnit* owner = UnitOf(ownerUnit);
    if (!ASSERT_AS(owner != nullptr, "ownerUnit != NULL"))
        return;
    // The alias leads to another effect depending on the owner's current skin; the level then
    // picks the effect and the sound.
    const UnitEffectAlias* resolved = chosen.Resolve(owner->skins.GetCurrentSkinDefIndex(), true);
    if (resolved == nullptr)
        return;
    const int32_t level = Level();
    hook.Start(resolved->GetEffectForLevel(level), resolved->GetSoundForLevel(level), resolved->canPlayIfNotDetected,
               MeshPointId::Invalid, nullptr, MeshPointId::Invalid, false);
}

// Effects are for worlds that are shown. A world without a client skips them, while the state of
// the use goes on the same way.
bool IAbility::IsPresented() const
{
    const World* world = thisEntity->World();
    return world != nullptr && world->GetWorldClient() != nullptr;
}

void IAbility::BindEffectHooks(Entity* owner)
{
    startEffectHook.SetOwnerEntity(owner);
    executeEffectHook.SetOwnerEntity(owner);
}

// Each hook is passed the owner it has at the moment, so this works without knowing the ability's
// owner and also for hooks bound to an earlier one.
void IAbility::UnbindEffectHooks()
{
    startEffectHook.ClearOwnerEntity(startEffectHook.GetOwnerEntity());
    executeEffectHook.ClearOwnerEntity(executeEffectHook.GetOwnerEntity());
}

void IAbility::UpdateEffectHooks()
{
    // Both hooks are bound and unbound together, so the owner of the first speaks for both.
    if (startEffectHook.GetOwnerEntity() == nullptr)
        return;
    startEffectHook.Update();
    executeEffectHook.Update();
}

void IAbility::StartOwnerAnimation()
{
    IUnit* owner = ownerUnit != nullptr ? ownerUnit->IUnit() : nullptr;
    if (owner != nullptr && def != nullptr && def->effectsDef.hasAnimations)
        owner->animator.StartAbilityAnimation(thisEntity);
}

void IAbility::StopOwnerAnimation(bool shouldFinish)
{
    IUnit* owner = ownerUnit != nullptr ? ownerUnit->IUnit() : nullptr;
    if (owner != nullptr && def != nullptr && def->effectsDef.hasAnimations)
        owner->animator.StopAbilityAnimation(thisEntity, shouldFinish);
}

// Tells the simulation that a hero's orders need another look, because a use committed or ended or
// the cooldown ran out. Units other than heroes are left out.
void IAbility::MarkOwnerOrdersChanged() const
{
    World* world = thisEntity->World();
    const IUnit* owner = UnitOf(ownerUnit);
    if (world != nullptr && owner != nullptr && owner->IsHero())
        world->Simulation().AddHeroWithChangedOrders(ownerUnit);
}

Entity* IAbility::OwnerPlayer() const
{
    const IUnit* owner = UnitOf(ownerUnit);
    return owner != nullptr ? owner->ownership.GetPlayer() : nullptr;
}

// Gives -1 for both without an owner, which the target queries take over as their ownership.
void IAbility::OwnerTeamAndPlayer(int32_t& teamIndex, int32_t& playerIndex) const
{
    const IUnit* owner = UnitOf(ownerUnit);
    teamIndex = owner != nullptr ? owner->ownership.TeamIndex() : -1;
    playerIndex = owner != nullptr ? owner->ownership.PlayerIndex() : -1;
}

// The highest index wins: with states 0 and 1 both amplified the answer is 1. With none amplified
// it is -1.
int32_t IAbility::BestAmplifiedUseIndex(const AbilityAmplifiedUseStates& states)
{
    for (int32_t i = AbilityAmplifiedUseStates::kCount - 1; i >= 0; --i)
    {
        if (states.states[i].isAmplified)
            return i;
    }
    return -1;
}

int32_t IAbility::BestAmplifiedUseLevel(const AbilityAmplifiedUseStates& states)
{
    const int32_t index = BestAmplifiedUseIndex(states);
    return index != -1 ? states.states[index].overrideLevel : -1;
}

// Compares the time since the last executed action with a limit of the definition. The time is set
// when UpdateUse executes, so a cancelled use does not count as activity. Exactly the limit is not
// yet idle.
bool IAbility::HasBeenIdle() const
{
    const World* world = thisEntity->World();
    if (thisEntity->IsProxy() || world == nullptr || def == nullptr)
        return false;
    const float timeSinceLastAction = world->GetTimeSeconds() - lastExecuteTime;
    ASSERT(timeSinceLastAction >= 0.f);
    return timeSinceLastAction > def->effectsDef.firstUseCooldownTime;
}

bool IAbility::HasActiveAction() const
{
    return def != nullptr && def->HasActiveAction();
}

bool IAbility::HasPassiveAction() const
{
    return def != nullptr && def->HasPassiveAction();
}

// A proxy is its own proxy, so code that compares proxies can pass either kind of entity.
Entity* IAbility::Proxy() const
{
    if (thisEntity->IsProxy())
        return thisEntity;
    return thisEntity->Def() != nullptr ? thisEntity->Def()->proxyEntity : nullptr;
}

// ---- Timing and cooldowns ----

void IAbility::UpdateProgress(bool withPassive)
{
    if (!ASSERT(def != NULL))
        return;
    // Taken before the timers move, so the end of the cooldown is noticed in the one update in
    // which it happens.
    const bool wasReady = useState.cooldownProgress.progress >= 1.0f;
    // Called even for an ability at rest, since it also moves the clock on. If it were skipped,
    // the whole idle time would be credited to the next use in one step.
    const float elapsed = TimeSinceProgressUpdate();
    // A timer at 1 stays at 1 whatever its length, so an ability at rest (ready, its use done)
    // needs none of its times: working them out asks the owner's attributes every tick.
    const bool isAtRest = useState.cooldownProgress.progress == 1.0f && useState.useProgress.progress == 1.0f &&
                          useState.actionProgress.progress == 1.0f && useState.commitProgress.progress == 1.0f;
    if (HasActiveAction() && !isAtRest)
    {
        const float cooldown = ActiveCooldownTime();
        useState.cooldownProgress.Update(cooldown, elapsed);
        const float stopTime = def->StopTime();
        // A use without a length is over at once; setting the timers to 1 directly also avoids
        // dividing by the stop time further down.
        if (stopTime <= 0.0f)
        {
            useState.useProgress.progress = 1.0f;
            useState.actionProgress.progress = 1.0f;
            useState.commitProgress.progress = 1.0f;
        }
        else if (def->activeCooldownRateScalarType == AbilityCooldownRateScalarType::Attack)
        {
            // An attack's whole swing follows its attack rate.
            const float base = BaseActiveCooldownTime();
            // With a base of 2 and a present cooldown of 1 the scale is 0.5, so a stop time of 1.2
            // shrinks to 0.6. It can also exceed 1, which slows the swing.
            const float scale = base > 0.0f ? cooldown / base : 1.0f;
            AdvanceUseTimers(scale, elapsed);
        }
        else if (cooldown >= stopTime)
            AdvanceUseTimers(1.0f, elapsed);
        else
            AdvanceUseTimers(cooldown / stopTime, elapsed);
        if (!wasReady && useState.cooldownProgress.progress >= 1.0f)
            MarkOwnerOrdersChanged();
    }
    if (HasPassiveAction() && withPassive)
        passiveCooldownProgress.Update(PassiveCooldownTime(), elapsed);
}

// One scale for the three timers keeps their moments in the same order and proportion, however
// fast the use runs.
void IAbility::AdvanceUseTimers(float scale, float elapsed)
{
    const float executeTime = def->ExecuteTime();
    float commitTime = def->CommitTime();
    const World* world = thisEntity->World();
    const IUnit* owner = UnitOf(ownerUnit);
    // A debug switch lets a hero's attack release its orders as soon as it strikes.
    if (def->activeCooldownRateScalarType == AbilityCooldownRateScalarType::Attack && world != nullptr &&
        world->GetDebugWorldState().overrideHeroAttackCommitTimesWithExecuteTimes && owner != nullptr &&
        owner->IsHero())
        commitTime = executeTime;
    useState.useProgress.Update(def->StopTime() * scale, elapsed);
    useState.actionProgress.Update(executeTime * scale, elapsed);
    useState.commitProgress.Update(commitTime * scale, elapsed);
}

// Reads the elapsed time and moves the clock to now, so the same time cannot be counted twice. It
// belongs to UpdateProgress; queries use the peeking version, which changes nothing.
float IAbility::TimeSinceProgressUpdate()
{
    const float elapsed = PeekTimeSinceProgressUpdate();
    const World* world = thisEntity->World();
    if (world != nullptr)
        useState.lastTimeProgressUpdated = world->GetTimeSeconds();
    return elapsed;
}

float IAbility::PeekTimeSinceProgressUpdate() const
{
    const World* world = thisEntity->World();
    // No world means no clock: the timers then stand still.
    if (world == nullptr)
        return 0.0f;
    const float timeElapsed = world->GetTimeSeconds() - useState.lastTimeProgressUpdated;
    // A state from a later time would run the timers backwards.
    if (!ASSERT(timeElapsed >= 0.f))
        return 0.0f;
    return timeElapsed;
}

// Looks up one value of this ability for a player and level. No level or no value type is an
// ordinary case and gives 0, while a named table that is missing asserts.
float IAbility::TableValueAtLevel(WorldActionValueType valueType, const Entity* player, int32_t level) const
{
    if (level < 0 || valueType == WorldActionValueType::Invalid)
        return 0.0f;
    const WorldActionValueTable* table = GetValueTable(valueType, player);
    if (!ASSERT(table != NULL))
        return 0.0f;
    // Most tables (cooldowns among them, asked every tick) hold a value per level and nothing more.
    if (table->IsPlainAt(level))
        return table->PlainValueAt(level);
    WorldActionParams params;
    // The player passed in is used for the table as well as for the parameters, so a proxy asked
    // on behalf of a player gets that player's gear in both.
    CreateActionParams(player, params, valueType, ownerUnit, level);
    return table->GetValue(params, nullptr, nullptr, valueType, true);
}

float IAbility::ActiveCooldownTime() const
{
    if (!HasActiveAction())
        return 0.0f;
    // An attack has a lower limit in the world constants: a base of 1 with a multiplier of 0.2
    // gives 0.2, which a limit of 0.3 raises to 0.3.
    const float time = BaseActiveCooldownTime() * CooldownRateMultiplier(true);
    if (def->context == AbilityContext::Attack && g_worldConst != nullptr)
        return std::max(time, g_worldConst->attack.minAttackCooldownTime);
    return time;
}

float IAbility::PassiveCooldownTime() const
{
    if (!HasPassiveAction())
        return 0.0f;
    return BasePassiveCooldownTime() * CooldownRateMultiplier(false);
}

float IAbility::BaseActiveCooldownTime() const
{
    if (!ASSERT(def != NULL))
        return 0.0f;
    return TableValueAtLevel(def->activeCooldownTimeValue, OwnerPlayer(), Level());
}

float IAbility::BasePassiveCooldownTime() const
{
    if (!ASSERT(def != NULL))
        return 0.0f;
    return TableValueAtLevel(def->passiveCooldownTimeValue, OwnerPlayer(), Level());
}

// A proxy has no owner and no level of its own, so the caller names both. The result is the table
// value, without the rates of a unit.
float IAbility::ProxyBaseActiveCooldownTime(const Entity* player, int32_t level) const
{
    ASSERT_AS(thisEntity->IsProxy(), "thisEntity->IsProxy()");
    if (!ASSERT(def != NULL))
        return 0.0f;
    return TableValueAtLevel(def->activeCooldownTimeValue, player, level);
}

float IAbility::BaseActiveCooldownTimeAtLevel(int32_t level) const
{
    ASSERT_AS(level != -1, "_level != -1");
    // Here -1 tells an ability without an active action apart from one whose cooldown is 0; the
    // methods for the current level give 0 for both.
    if (!HasActiveAction())
        return -1.0f;
    return TableValueAtLevel(def->activeCooldownTimeValue, OwnerPlayer(), level);
}

// The factor on a base cooldown: below 1 is shorter, above 1 is longer. Without an owner there are
// no attributes and it stays 1.
float IAbility::CooldownRateMultiplier(bool isActive) const
{
    const IUnit* owner = UnitOf(ownerUnit);
    if (owner == nullptr || !ASSERT(def != NULL))
        return 1.0f;
    switch (isActive ? def->activeCooldownRateScalarType : def->passiveCooldownRateScalarType)
    {
    case AbilityCooldownRateScalarType::None:
        return 1.0f;
    case AbilityCooldownRateScalarType::Special:
    {
        const float rate = owner->attributes.GetAttributeValue(UnitAttributeType::AbilityCooldownRate);
        // The two reductions multiply instead of adding up: 0.1 and 0.2 leave 0.9 * 0.8 = 0.72 of
        // the cooldown, not 0.7.
        return (1.0f - owner->attributes.AdditionalAbilityCooldownScalar()) * (1.0f - rate);
    }
    case AbilityCooldownRateScalarType::Attack:
    {
        if (!ASSERT_AS(isActive, "isActiveNotPassive"))
            return 1.0f;
        const float rate =
            owner->attributes.GetAttributeValue(UnitAttributeType::AttackCooldownRate) + useState.cooldownRateVariance;
        // A negative rate slows the attack as much as the same positive rate quickens it.
        const float speed = rate >= 0.0f ? 1.0f + rate : 1.0f / (1.0f - rate);
        return 1.0f / speed;
    }
    default:
        ASSERT(false);
        return 1.0f;
    }
}

// A share, not a number up to 100: 0 is ready, and a progress of 0.25 with no time passed since
// gives 0.75. The time since the last update is counted in without being stored, so asking does
// not move the timer.
float IAbility::ActiveCooldownRemainingPercentage() const
{
    if (!ASSERT(def != NULL))
        return 0.0f;
    const World* world = thisEntity->World();
    // Debugging never frees the attack rate: the units would fight on another rhythm.
    if (world != nullptr && world->GetDebugWorldState().ignoreAbilityCooldowns &&
        def->context != AbilityContext::Attack)
        return 0.0f;
    // Until the action strikes, no cooldown is owed: the use can still be cancelled, and StopUse
    // would then hand it back.
    if (useState.isUsingAbility && !useState.hasActionExecuted)
        return 0.0f;
    const float elapsed = PeekTimeSinceProgressUpdate();
    // A cooldown at 1 stays at 1 whatever its length: a ready ability, asked each time the unit AI
    // weighs a use, needs no cooldown worked out from its owner's attributes.
    if (useState.cooldownProgress.progress == 1.0f)
        return 0.0f;
    return 1.0f - useState.cooldownProgress.PeekProgress(ActiveCooldownTime(), elapsed);
}

float IAbility::PassiveCooldownRemainingPercentage() const
{
    const World* world = thisEntity->World();
    if (world != nullptr && world->GetDebugWorldState().ignoreAbilityCooldowns)
        return 0.0f;
    return 1.0f - passiveCooldownProgress.PeekProgress(PassiveCooldownTime(), PeekTimeSinceProgressUpdate());
}

// The length a use really takes, worked out by the same rules as in UpdateProgress. For an attack
// with stop time 1, base 2 and cooldown 1.5 it is 0.75; for others it is the shorter of cooldown
// and stop time.
float IAbility::EffectiveStopTime() const
{
    if (!ASSERT(def != NULL))
        return 0.0f;
    const float stopTime = def->StopTime();
    const float cooldown = ActiveCooldownTime();
    if (def->activeCooldownRateScalarType == AbilityCooldownRateScalarType::Attack)
    {
        const float base = BaseActiveCooldownTime();
        return base > 0.0f ? stopTime * (cooldown / base) : stopTime;
    }
    return std::min(cooldown, stopTime);
}

// Gives the share of the use that has passed, for abilities that have one to show. False leaves
// the fraction at 0. A use tied to a buff is measured by the buff's duration, one tied to time by
// its stop timer.
bool IAbility::UseProgressQuery(float& fraction) const
{
    fraction = 0.0f;
    if (!ASSERT(def != NULL))
        return false;
    if (def->stopUseType == AbilityStopUseType::OnSpawnedBuffRemoved)
    {
        float timeSinceStart = 0.0f;
        float duration = 0.0f;
        if (useState.watchedBuff == nullptr ||
            !GetWatchedBuffTiming().QueryDuration(*useState.watchedBuff, timeSinceStart, duration))
            return false;
        // A buff without a positive duration has no share of it to show.
        if (!ASSERT_AS(duration > 0.f, "durationQuery.duration > 0.f"))
            return false;
        fraction = std::clamp(timeSinceStart / duration, 0.0f, 1.0f);
        return true;
    }
    if (def->stopUseType == AbilityStopUseType::OnStopTimeElapsed)
    {
        const float stopTime = EffectiveStopTime();
        if (stopTime <= 0.0f)
            return false;
        // Peeked with the effective length, the one the timer is really advanced with; the
        // definition's plain stop time would drift from it when the use is scaled.
        fraction = std::clamp(useState.useProgress.PeekProgress(stopTime, PeekTimeSinceProgressUpdate()), 0.0f, 1.0f);
        return true;
    }
    return false;
}

// Works on the progress and not on seconds, so a larger progress is a shorter wait. Set takes the
// amount as the new progress itself, and Reset starts the full cooldown over.
void IAbility::ApplyCooldownReduction(AbilityCooldownReductionType type, bool isActive, float amount)
{
    TimeProgress& cooldown = isActive ? useState.cooldownProgress : passiveCooldownProgress;
    const float progress = cooldown.progress;
    float reduced = progress;
    switch (type)
    {
    case AbilityCooldownReductionType::Set:
        reduced = amount;
        break;
    case AbilityCooldownReductionType::Reset:
        reduced = 0.0f;
        break;
    case AbilityCooldownReductionType::ReduceFixed:
    {
        const float total = isActive ? ActiveCooldownTime() : PassiveCooldownTime();
        if (total > 0.0f)
            reduced = std::min(1.0f, (progress * total + amount) / total);
        break;
    }
    case AbilityCooldownReductionType::ReducePercentageOfRemaining:
        // For an amount of 0.2 at progress 0.5 this gives 0.6, a fifth of what remains, while the
        // next case gives 0.7, a fifth of the whole.
        reduced = progress + amount * (1.0f - progress);
        break;
    case AbilityCooldownReductionType::ReducePercentageOfTotal:
        reduced = std::min(1.0f, progress + amount);
        break;
    default:
        ASSERT(false);
        break;
    }
    if (reduced != progress)
        cooldown.progress = reduced;
}

// ---- The use query ----

void IAbility::CreateUseAbilityQuery(bool isPassive, UseAbilityQuery& query) const
{
    // Starts from a fresh query, so facts that are not filled in below keep their defaults and
    // nothing from an earlier query stays.
    query = UseAbilityQuery();
    if (!ASSERT(def != NULL))
        return;
    query.ability = thisEntity;
    query.isActionValid = isPassive ? HasPassiveAction() : HasActiveAction();
    const IUnit* owner = UnitOf(ownerUnit);
    if (owner != nullptr)
    {
        query.ownerUnitIsAlive = !owner->death.IsDead();
        if (!isPassive)
            FillDisablingOfOwner(*owner, query);
    }
    query.cooldownRemainingPercentage = ActiveCooldownRemainingPercentage();
    query.isPassive = isPassive;
    const World* world = thisEntity->World();
    query.isGameOver = world != nullptr && world->GetGameOver().IsGameOver();
    const int32_t level = Level();
    query.isValidLevel = level >= 0;
    // Beyond this point the level is valid and the active action exists, which the resource checks
    // rely on: they assert on level -1.
    if (!query.isValidLevel || !query.isActionValid || isPassive)
        return;

    query.isUsingAbility = useState.isUsingAbility;
    query.hasCooldownResetBuff = def->activeCooldownResetType == AbilityCooldownResetType::OnSpawnedBuffMadeDead &&
                                 activeCooldownResetBuff != nullptr;
    CalculateResourceChecks(OwnerPlayer(), query.resourceChecks, level);
    // The swap flag and the secondary buff live on the primary, so a secondary reads them there.
    // Both halves thus see one state, and isSecondary tells which half is asking.
    const IAbility* swapHolder = primaryAbility != nullptr ? primaryAbility->IAbility() : this;
    query.isSecondary = primaryAbility != nullptr;
    query.isSwapped = swapHolder->isSwappedToChild;
    query.hasSecondaryActionBuff = swapHolder->useState.secondaryActionBuff != nullptr;
    // Abilities whose context does not belong to a set pass without a look at the owner; the
    // others need an owner with their set active.
    query.isUsingCorrectAbilitySet =
        !IsInAbilitySet(def->context) || (owner != nullptr && owner->abilities.IsInActiveSet(thisEntity));
    query.requiresValidUseConstraint = def->hasUseConstraint;
    if (def->hasUseConstraint)
    {
        WorldActionParams params;
        CreateActionParams(params, WorldActionValueType::Invalid, ownerUnit, level);
        query.hasValidUseConstraint = def->useConstraint.Evaluate(params, nullptr, nullptr);
        if (!query.hasValidUseConstraint)
            query.failedUseConstraintFeedbackId = def->failedUseConstraintFeedbackId;
    }
    // Filled in only if charges are required; otherwise the default stands. The test for
    // consumable items below works in the same way.
    if (def->requiresChargeToUse)
        query.hasEnoughCharges = charges >= 1;
    const IItem* item = parentItem != nullptr ? parentItem->IItem() : nullptr;
    if (item != nullptr && item->Def() != nullptr && item->Def()->isConsumable)
        query.hasEnoughConsumbleItemStacks = item->StackCount() >= 1;
}

// Works out from the owner's traits and event physics whether it is kept from using the ability.
// Which trait counts depends on the context: attacks need CanAttack, the listed kinds of abilities
// need CanUseAbility.
void IAbility::FillDisablingOfOwner(const IUnit& owner, UseAbilityQuery& query) const
{
    const bool byTraits = def->canBeDisabledByTraits;
    switch (def->context)
    {
    case AbilityContext::Attack:
        query.disabledByBuffs = byTraits && !owner.traits.HasTrait(UnitTrait::CanAttack);
        break;
    case AbilityContext::Special:
    case AbilityContext::Item:
    case AbilityContext::Recall:
    case AbilityContext::Capture:
        // CannotUseAbilities holds even for an ability that the other traits leave alone.
        if (byTraits && !owner.traits.HasTrait(UnitTrait::CanUseAbility))
            query.disabledByBuffs = true;
        else
            query.disabledByBuffs = static_cast<bool>(owner.traits.HasTrait(UnitTrait::CannotUseAbilities));
        break;
    // No general trait blocks these contexts, but the custom trait and the event physics below
    // still apply to them.
    case AbilityContext::Emote:
    case AbilityContext::Spawn:
    case AbilityContext::Quest:
    case AbilityContext::WorldScript:
        break;
    default:
        ASSERT(false);
        break;
    }
    // The definition's own trait is asked last and only if nothing has disabled the ability yet,
    // so it can add a ban but not lift one.
    if (byTraits && !query.disabledByBuffs && def->customDisablingTrait != UnitTrait::Invalid)
        query.disabledByBuffs = static_cast<bool>(owner.traits.HasTrait(def->customDisablingTrait));
    // Independent of canBeDisabledByTraits. The physics have a level that must reach the ability's
    // minimum: level 2 stops abilities with a minimum of 1 or 2, but not of 3.
    query.disabledByEventPhysics =
        owner.eventPhysics.IsActive() &&
        owner.eventPhysics.GetParams().stopAbilityUseLevel >= def->minDisablingEventPhysicsLevel;
}

bool IAbility::CanUseAbility() const
{
    UseAbilityQuery query;
    CreateUseAbilityQuery(false, query);
    return query.CanUse(false, false);
}

// Lists, per resource, what a use needs and what the owner has. Without an owner, as for a proxy,
// the table's price stands unreduced and nothing is read for the available amount.
void IAbility::CalculateResourceChecks(const Entity* player, AbilityResourceChecks& checks, int32_t level) const
{
    checks.Clear();
    if (!ASSERT_AS(level != -1, "_level != -1") || !ASSERT(def != NULL))
        return;
    const World* world = thisEntity->World();
    // The debug switch does not touch proxies, so a price asked from one is still the real price.
    const bool ignoresCosts =
        !thisEntity->IsProxy() && world != nullptr && world->GetDebugWorldState().ignoreAbilityCosts;
    const IUnit* owner = UnitOf(ownerUnit);
    for (const AbilityResourceCost& cost : def->resourceCosts)
    {
        if (!ASSERT(checks.CanPushBack()))
            break;
        AbilityResourceCheck check;
        check.resourceType = cost.resourceType;
        check.required = ignoresCosts ? 0.0f : TableValueAtLevel(cost.resourceValue, player, level);
        if (owner != nullptr)
        {
            // A scalar of 0.25 turns a cost of 80 into 60. Above 1 the factor stops at 0, so a
            // reduction cannot turn into a gain.
            check.required *= std::max(0.0f, 1.0f - owner->attributes.AdditionalResourceCostScalar());
            // With costs ignored both sides are 0, so an owner with an empty pool is treated like
            // one with a full pool.
            check.available = ignoresCosts ? 0.0f : owner->abilities.ResourcePoints(cost.resourceType);
        }
        checks.PushBack(check);
    }
}

void IAbility::CalculateResourceChecks(AbilityResourceChecks& checks) const
{
    CalculateResourceChecks(OwnerPlayer(), checks, Level());
}

// ---- Levels ----

void IAbility::IncreaseLevel()
{
    // Raising a refused level would leave the ability above its top level or the owner with a
    // negative point count.
    const IncreaseAbilityLevelQuery query(thisEntity);
    if (!ASSERT_AS(query.CanIncrease(), "query.CanIncrease()"))
        return;
    // Works on the stored level, where -1 is an ability not learned yet: the first point brings it
    // to 0. The level goes up by one for one point spent, which RefundAllLevels counts on when it
    // pays back.
    ++internalLevel;
    IUnit* owner = ownerUnit != nullptr ? ownerUnit->IUnit() : nullptr;
    if (owner != nullptr)
        owner->experience.SpendAbilityPoint();
}

void IAbility::RefundAllLevels()
{
    // Only a stored level was paid for with points. Levels taken from experience, an item or
    // another ability have nothing to refund.
    if (!ASSERT(def != NULL) || def->levelSource != AbilityLevelSource::Internal || Level() < 0)
        return;
    // Without an owner the points would have nowhere to go.
    IUnit* owner = ownerUnit != nullptr ? ownerUnit->IUnit() : nullptr;
    if (!ASSERT_AS(owner != NULL, "ownerUnit != NULL"))
        return;
    // Giving the levels back also clears both cooldowns, so the ability is ready when it is
    // learned again.
    useState.cooldownProgress.progress = 1.0f;
    passiveCooldownProgress.progress = 1.0f;
    // One point returns per level: from 2 the loop passes 1 and 0 and stops at -1, which gives
    // three points. It ends because Level reads internalLevel for this source, as tested above.
    while (Level() >= 0)
    {
        --internalLevel;
        owner->experience.RefundAbilityPoint();
    }
}

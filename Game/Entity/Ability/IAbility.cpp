#include "Game/Entity/Ability/IAbility.h"

#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Action/WorldActionProperty.h"
#include "Game/World/Action/WorldActionValueTable.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

namespace
{
const IUnit* UnitOf(const Entity* unit)
{
    return unit != nullptr ? unit->IUnit() : nullptr;
}

// The level of the item an ability belongs to; the items answer it once they are part of the
// world, until then an item ability has no level.
int32_t ParentItemLevelOf(const Entity*)
{
    return -1;
}
} // namespace

IAbility::IAbility(Entity* thisEntity, IAbilityDef* def)
    : thisEntity(thisEntity)
    , def(def)
{
}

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

void IAbility::Read(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities == nullptr)
        return;
    entities->ReadEntityReference(archive, "ownerUnit", &ownerUnit, EntityType::Unit);
    entities->ReadEntityReference(archive, "parentItem", &parentItem, EntityType::Item);
    entities->ReadEntityReference(archive, "primaryAbility", &primaryAbility, EntityType::Ability);
    entities->ReadEntityReference(archive, "secondaryAbility", &secondaryAbility, EntityType::Ability);
    archive.ReadBool("isSwappedToChild", isSwappedToChild);
    archive.ReadInt("internalLevel", internalLevel);
    archive.ReadInt("charges", charges);
    archive.ReadObject("amplifiedUseStates", amplifiedUseStates);
    archive.ReadObject("useState", useState);
    archive.ReadField("passiveCooldownProgress", passiveCooldownProgress);
    entities->ReadEntityReference(archive, "activeCooldownResetBuff", &activeCooldownResetBuff, EntityType::Buff);
    archive.ReadFloat("lastExecuteTime", lastExecuteTime);
}

void IAbility::Write(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities == nullptr)
        return;
    entities->WriteEntityReference(archive, "ownerUnit", &ownerUnit);
    entities->WriteEntityReference(archive, "parentItem", &parentItem);
    entities->WriteEntityReference(archive, "primaryAbility", &primaryAbility);
    entities->WriteEntityReference(archive, "secondaryAbility", &secondaryAbility);
    archive.WriteBool("isSwappedToChild", isSwappedToChild);
    archive.WriteInt("internalLevel", internalLevel);
    archive.WriteInt("charges", charges);
    archive.WriteObject("amplifiedUseStates", amplifiedUseStates);
    archive.WriteObject("useState", useState);
    archive.WriteField("passiveCooldownProgress", passiveCooldownProgress);
    entities->WriteEntityReference(archive, "activeCooldownResetBuff", &activeCooldownResetBuff);
    archive.WriteFloat("lastExecuteTime", lastExecuteTime);
}

void IAbility::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = EntityIdTerm(ownerUnit) + EntityIdTerm(parentItem) + EntityIdTerm(primaryAbility) +
                   EntityIdTerm(secondaryAbility);
    sum += (isSwappedToChild ? 1u : 0u) + static_cast<uint32_t>(charges) + static_cast<uint32_t>(internalLevel);
    for (int32_t i = 0; i < AbilityAmplifiedUseStates::kCount; ++i)
        sum += ElementChecksum(amplifiedUseStates.states[i]);
    sum += ElementChecksum(useState) + ElementChecksum(passiveCooldownProgress) + EntityIdTerm(activeCooldownResetBuff);
    sum += ComputeFletcher32(lastExecuteTime);
    checksum = static_cast<int32_t>(sum);
}

void IAbility::OnCreated()
{
    const World* world = thisEntity->World();
    useState.lastTimeProgressUpdated = world != nullptr ? world->GetTimeSeconds() : 0.0f;
    useState.cooldownProgress.progress = 1.0f;
    passiveCooldownProgress.progress = 1.0f;
}

void IAbility::RestoreNonArchivableState()
{
    if (primaryAbility != nullptr && primaryAbility->IAbility()->secondaryAbility != thisEntity)
    {
        REPORT_ERROR("The state links %s to a primary ability that does not link back: %s",
                     thisEntity->ToString().GetBuffer(), primaryAbility->ToString().GetBuffer());
        primaryAbility = nullptr;
    }
    if (secondaryAbility != nullptr && secondaryAbility->IAbility()->primaryAbility != thisEntity)
    {
        REPORT_ERROR("The state links %s to a secondary ability that does not link back: %s",
                     thisEntity->ToString().GetBuffer(), secondaryAbility->ToString().GetBuffer());
        secondaryAbility = nullptr;
    }
    // The start and execute effect hooks bind to the owner again, and a running use shows its
    // animation again, once the unit's effects and animator are part of the view.
}

void IAbility::ForgetReferences()
{
    ownerUnit = nullptr;
    parentItem = nullptr;
    primaryAbility = nullptr;
    secondaryAbility = nullptr;
    activeCooldownResetBuff = nullptr;
    useState.targetEntity = nullptr;
    useState.watchedBuff = nullptr;
    useState.secondaryActionBuff = nullptr;
}

void IAbility::SetOwnerUnit(Entity* unit)
{
    ASSERT_AS(ownerUnit == NULL, "ownerUnit == NULL");
    if (!ASSERT_AS(unit != NULL, "_ownerUnit != NULL"))
        return;
    ownerUnit = unit;
}

void IAbility::ClearOwnerUnit(const Entity* expectedOwner)
{
    ASSERT_AS(ownerUnit == expectedOwner || ownerUnit == NULL, "ownerUnit == expectedOwnerUnit || ownerUnit == NULL");
    // The owner's buffs that this ability sourced end here once units hold buffs.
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

Entity* IAbility::ActiveSwapAbility(Entity* primary)
{
    if (primary == nullptr || primary->IAbility() == nullptr)
        return nullptr;
    const IAbility& part = *primary->IAbility();
    ASSERT_AS(part.PrimaryAbility() == NULL, "primary->IAbility()->PrimaryAbility() == NULL");
    return part.isSwappedToChild && part.secondaryAbility != nullptr ? part.secondaryAbility : primary;
}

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
    LetGoOfBuff(buff);
}

void IAbility::OnBuffReleased(const Entity* buff)
{
    if (buff != nullptr)
        LetGoOfBuff(buff);
}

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
    return LevelInChain(0);
}

int32_t IAbility::LevelInChain(int32_t depth) const
{
    return CalculateLevelInChain(ownerUnit, parentItem != nullptr ? ParentItemLevelOf(parentItem) : -1, depth);
}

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
        return ownerPart != nullptr ? ownerPart->experience.Level() / 3 : -1;
    case AbilityLevelSource::PrimaryAbilityLevel:
        if (!ASSERT_AS(!thisEntity->IsProxy(), "!thisEntity->IsProxy()"))
            return -1;
        // A secondary without its primary has no level to follow.
        if (!ASSERT_AS(primaryAbility != NULL, "primaryAbility != NULL"))
            return -1;
        return primaryAbility->IAbility()->LevelInChain(depth + 1);
    case AbilityLevelSource::DefaultAbilitySetAbilityLevel:
    {
        if (ownerPart == nullptr)
            return -1;
        bool isInSets = false;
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

const WorldActionValueTable* IAbility::GetValueTable(WorldActionValueType valueType, const Entity* player) const
{
    if (!ASSERT(def != NULL))
        return nullptr;
    return def->GetValueTable(valueType, player);
}

const WorldActionValueTable* IAbility::GetValueTable(WorldActionValueType valueType) const
{
    return GetValueTable(valueType, OwnerPlayer());
}

void IAbility::CreateActionParams(const Entity* player, WorldActionParams& out, WorldActionValueType valueType,
                                  Entity* sourceUnit, int32_t level) const
{
    WorldActionParams params;
    bool cachesState = true;
    if (valueType != WorldActionValueType::Invalid)
    {
        const WorldActionValueTable* table = GetValueTable(valueType, player);
        cachesState = table == nullptr || table->transformActor == WorldActionActor::FirstSpawnerCachedState;
    }
    if (cachesState && def != nullptr)
        params.firstSpawnerCachedState.Cache(UnitOf(sourceUnit), def->NeededCachedQuantities());
    FillActionParams(params, sourceUnit, level);
    out = params;
}

void IAbility::CreateActionParams(WorldActionParams& out, WorldActionValueType valueType, Entity* sourceUnit,
                                  int32_t level) const
{
    CreateActionParams(OwnerPlayer(), out, valueType, sourceUnit, level);
}

void IAbility::FillActionParams(WorldActionParams& params, Entity* sourceUnit, int32_t level) const
{
    World* world = thisEntity->World();
    params.world = world;
    params.time = world != nullptr ? world->GetTimeSeconds() : 0.0f;
    params.firstSpawner = sourceUnit;
    params.previousSpawner = sourceUnit;
    params.currentSpawner = sourceUnit;
    params.ownershipUnit = sourceUnit;
    // The unit's skins choose the skin definition once they are part of the unit.
    params.firstSpawnerSkinDefIndex = -1;
    const IUnit* source = UnitOf(sourceUnit);
    params.ownershipUnitOwnership =
        source != nullptr ? Ownership(source->ownership.TeamIndex(), source->ownership.PlayerIndex()) : Ownership();
    params.sourceAbility = thisEntity;
    params.proxySourceAbility = Proxy();
    params.level = level;
    params.sourceAbilityAmplifiedUseStates = amplifiedUseStates;
}

void IAbility::CreateActiveActionParams(WorldActionParams& out) const
{
    ASSERT(HasActiveAction());
    WorldActionParams params;
    params.firstSpawnerCachedState = useState.cachedEntityState;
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
    params.sourceAbilityAmplifiedUseStates = AbilityAmplifiedUseStates();
    out = params;
}

float IAbility::ActivePropertyValue(WorldActionProperty property, int32_t level) const
{
    if (!ASSERT(def != NULL))
        return 0.0f;
    WorldActionPropertyQuery query;
    def->activeAction.QueryProperty(query, property, nullptr);
    if (!ASSERT_AS(query.found, "query.wasPropertyFound"))
        return 0.0f;
    WorldActionParams params;
    CreateActionParams(params, query.value, ownerUnit, level);
    return params.GetValue(query.value, nullptr, nullptr);
}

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

float IAbility::ActiveRangeOrRadius(int32_t level) const
{
    if (!ASSERT(def != NULL))
        return 0.0f;
    WorldActionPropertyQuery query;
    def->activeAction.QueryProperty(query, WorldActionProperty::Range, nullptr);
    return query.found ? ActiveRange(level) : ActiveRadius(level);
}

Entity* IAbility::OwnerPlayer() const
{
    const IUnit* owner = UnitOf(ownerUnit);
    return owner != nullptr ? owner->ownership.GetPlayer() : nullptr;
}

void IAbility::OwnerTeamAndPlayer(int32_t& teamIndex, int32_t& playerIndex) const
{
    const IUnit* owner = UnitOf(ownerUnit);
    teamIndex = owner != nullptr ? owner->ownership.TeamIndex() : -1;
    playerIndex = owner != nullptr ? owner->ownership.PlayerIndex() : -1;
}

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

Entity* IAbility::Proxy() const
{
    if (thisEntity->IsProxy())
        return thisEntity;
    return thisEntity->Def() != nullptr ? thisEntity->Def()->proxyEntity : nullptr;
}

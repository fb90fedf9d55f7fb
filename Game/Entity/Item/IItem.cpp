/*
 * Keeps the state of one item entity: its owner, its ability, its stacks, its level and, for quest
 * rewards, its creation time. Setup puts the item in the owner's inventory and then settles the
 * level, which BuildValueContext later hands to value calculations together with the unit's cached
 * state. The quest reward timers count from the creation time that Setup stamps. Tuning values are
 * read from the definition, while the fields here are archived and checksummed.
 */
#include "Game/Entity/Item/IItem.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

// A null def is accepted here and gives one stack and a drop-off without a definition.
IItem::IItem(Entity* thisEntity, const IItemDef* def)
    : dropOff(def != nullptr ? &def->dropOff : nullptr, thisEntity)
    , thisEntity(thisEntity)
    , def(def)
    , stackCount(def != nullptr ? def->stacksPerPurchase : 1)
{
}

IItem::~IItem()
{
    // The ability must be detached before the item is destroyed; it isn't released here.
    ASSERT_AS(ability == NULL, "ability == NULL");
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(IItem)

template <typename Io>
void IItem::Visit(Io& io)
{
    WorldEntities* entities = io.EntitiesIfAny();
    // References are visited only when the archive comes with world entities to resolve them; the
    // plain values below are visited either way.
    if (entities != nullptr)
    {
        io.EntityReference(*entities, "player", &player, EntityType::Player);
        io.EntityReference(*entities, "ability", &ability, EntityType::Ability);
    }
    io.Int("stackCount", stackCount);
    io.Int("level", level);
    io.Float("creationTime", creationTime);
    io.Object("dropOff", dropOff);
}

void IItem::GetChecksum(int32_t& checksum) const
{
    // Summed unsigned so that overflow wraps instead of being undefined. Player id 3, ability id
    // 7, 2 stacks and level 1 add 13 before the time and drop-off sums.
    uint32_t sum = player != nullptr ? static_cast<uint32_t>(player->GetId()) : 0u;
    sum += ability != nullptr ? static_cast<uint32_t>(ability->GetId()) : 0u;
    sum += static_cast<uint32_t>(stackCount) + static_cast<uint32_t>(level) + ComputeFletcher32(creationTime);
    int32_t dropOffSum = 0;
    dropOff.GetChecksum(dropOffSum);
    checksum = static_cast<int32_t>(sum + static_cast<uint32_t>(dropOffSum));
}

bool IItem::Setup(int32_t slotIndex, Entity* owner, int32_t externalLevel)
{
    ASSERT_AS(!thisEntity->IsProxy(), "!thisEntity->IsProxy()");
    // Set before the level is chosen, because LevelBySource reads the owner. If the inventory
    // refuses the item, Setup returns false with player still set and the level not yet chosen.
    player = owner;
    if (player != nullptr && player->IPlayer() != nullptr && !player->IPlayer()->items.AddItem(thisEntity, slotIndex))
        return false;
    const int32_t newLevel = LevelBySource(externalLevel);
    // Valid levels run from 0 to kMaxLevelCount - 1; anything else is reported and becomes 0, and
    // Setup still succeeds.
    if (newLevel >= 0 && newLevel < IItemDef::kMaxLevelCount)
    {
        level = newLevel;
    }
    else
    {
        const char* sourceName = ToString(def->itemLevelSource);
        REPORT_ERROR("Item %s created with Invalid Level %d. ItemLevelSource = %s \n externalLevel = %d",
                     thisEntity->ToString().GetBuffer(), newLevel, sourceName != nullptr ? sourceName : "",
                     externalLevel);
        level = 0;
    }
    if (def->itemType == ItemType::QuestReward && thisEntity->World() != nullptr)
        creationTime = thisEntity->World()->GetTimeSeconds();
    return true;
}

int32_t IItem::LevelBySource(int32_t externalLevel) const
{
    switch (def->itemLevelSource)
    {
    case ItemLevelSource::DefaultItemLevel:
        return def->defaultItemLevel;
    case ItemLevelSource::FromOwnedPrerequisiteGlyph:
        if (player == nullptr || player->IPlayer() == nullptr)
            return def->defaultItemLevel;
        // The level comes from the owner's items, looked up by this definition's proxy rather than
        // by this entity.
        return player->IPlayer()->items.GetItemLevel(thisEntity->Def()->proxyEntity,
                                                     player->IPlayer()->items.proxyAllGlyphItems);
    case ItemLevelSource::ExternalLevel:
        return externalLevel;
    default:
        ASSERT(false);
        return -1;
    }
}

void IItem::OnAbilityUsed(Entity* usedAbility)
{
    if (!ASSERT_AS(usedAbility == ability, "ability == _ability"))
        return;
    if (!def->isConsumable)
        return;
    // With 1 stack the first use leaves 0; a second use is reported and the count stays at 0.
    if (stackCount < 1)
        REPORT_ERROR("Consumable item was used when it didn't have stacks. Item: %s",
                     thisEntity->ToString().GetBuffer());
    else
        --stackCount;
}

void IItem::SetStackCount(int32_t count)
{
    // Zero is accepted; a negative count is reported and the old count kept.
    if (count < 0)
    {
        REPORT_ERROR("Invalid new stackCount for consumable item: %s", thisEntity->ToString().GetBuffer());
        return;
    }
    stackCount = count;
}

float IItem::QuestRewardTimeRemaining() const
{
    if (!ASSERT_AS(def->itemType == ItemType::QuestReward, "def->itemType == ItemType::QuestReward"))
        return 0.0f;
    const float now = thisEntity->World() != nullptr ? thisEntity->World()->GetTimeSeconds() : 0.0f;
    // With a lifetime of 60 and creation at 100, time 130 leaves 30; at 170 the result would be
    // -10 and is returned as 0.
    const float remaining = def->questRewardLifetime - (now - creationTime);
    return remaining > 0.0f ? remaining : 0.0f;
}

float IItem::QuestRewardPercentageRemaining() const
{
    if (!ASSERT_AS(def->itemType == ItemType::QuestReward, "def->itemType == ItemType::QuestReward"))
        return 0.0f;
    // Guards the division below. The result is a fraction: 30 of 60 seconds left gives 0.5, not
    // 50.
    if (def->questRewardLifetime <= 0.0f)
        return 0.0f;
    return QuestRewardTimeRemaining() / def->questRewardLifetime;
}

WorldActionParams IItem::BuildValueContext(Entity* unit) const
{
    WorldActionParams params;
    params.world = thisEntity->World();
    params.time = params.world != nullptr ? params.world->GetTimeSeconds() : 0.0f;
    params.firstSpawner = unit;
    params.currentSpawner = unit;
    params.target = unit;
    params.ownershipUnit = unit;
    params.level = level;
    // Without a unit the context still carries world, time and level, but no cached state or
    // ownership.
    if (unit == nullptr || unit->IUnit() == nullptr)
        return params;
    WorldActionCachedEntityStateTypes needed = def->NeededCachedQuantities();
    Entity* proxyAbility = def->ability.IsValid() ? def->ability.GetProxyAbility() : nullptr;
    const IAbilityDef* abilityDef = proxyAbility != nullptr ? IAbilityDef::FromDef(proxyAbility->Def()) : nullptr;
    if (abilityDef != nullptr)
    {
        // Adds the quantities the ability's definition needs to the item's own, skipping
        // duplicates and stopping short of the list's capacity, so that one Cache call covers
        // both.
        for (WorldActionCachedEntityStateType type : abilityDef->NeededCachedQuantities())
        {
            if (!needed.Contains(type) && needed.CanPushBack())
                needed.PushBack(type);
        }
    }
    params.firstSpawnerCachedState.Cache(unit->IUnit(), needed);
    params.ownershipUnitOwnership = unit->IUnit()->ownership.GetOwnership();
    return params;
}

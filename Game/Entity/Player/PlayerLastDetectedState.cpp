/*
 * Copies another player's hero into plain fields, so that readers get the last sighting and not
 * live values. Update checks that the hero is detected and that the copy is old enough, then
 * TakeSnapshot fills the unit values, has TakeInventory fill items and glyphs, and settles quest
 * participation last. LayOutInventory is static and works from its arguments alone. Reset restores
 * the nothing-seen values and also serves the constructor.
 */
#include "Game/Entity/Player/PlayerLastDetectedState.h"

#include "Core/Type/FixedArray.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

PlayerLastDetectedState::PlayerLastDetectedState(Entity* thisEntity)
    : thisEntity(thisEntity)
{
    Reset();
}

void PlayerLastDetectedState::Update()
{
    // Cleared ahead of the early returns, so the flag holds only from a snapshot until the next
    // Update or Reset.
    wasRefreshed = false;
    const World* world = thisEntity->World();
    WorldClientRoles* client = world != nullptr ? world->GetWorldClient() : nullptr;
    if (!ASSERT_AS(client != NULL, "thisEntity->WorldClient() != NULL"))
        return;
    const Entity* hero = thisEntity->IPlayer()->avatar.Hero();
    if (hero == nullptr || !client->GetActivePlayer().IsUnitDetected(hero))
        return;
    // A snapshot taken at 10.0 seconds holds off the next until 11.0. Reset stores time 0, so in a
    // world past its first second the next sighting qualifies at once.
    if (world->GetTimeSeconds() - timeOfSnapshot >= kSnapshotInterval)
        TakeSnapshot();
}

void PlayerLastDetectedState::Reset()
{
    wasRefreshed = false;
    timeOfSnapshot = 0.0f;
    heroLevel = -1;
    for (int32_t type = 0; type < kUnitAttributeTypeCount; ++type)
        attributeQueries[type] = PerLevelUnitValueQuery();
    questParticipant = false;
    for (int32_t i = 0; i < kInventoryCount; ++i)
        inventoryProxies[i] = nullptr;
    for (int32_t i = 0; i < kGlyphCount; ++i)
    {
        glyphProxies[i] = nullptr;
        glyphLevels[i] = -1;
    }
}

bool PlayerLastDetectedState::IsKeptFromEarlier(UnitAttributeType type)
{
    return type == UnitAttributeType::AttackCooldownRate || type == UnitAttributeType::CriticalDamageBlockedScalar ||
           type == UnitAttributeType::PassiveGoldIncome || type == UnitAttributeType::GoldEarnedFromBountyScalar;
}

void PlayerLastDetectedState::TakeSnapshot()
{
    const World* world = thisEntity->World();
    // Flag and time are set even without a hero; level and attributes then keep their earlier
    // values, while inventory and quest state are still refreshed.
    wasRefreshed = true;
    timeOfSnapshot = world != nullptr ? world->GetTimeSeconds() : 0.0f;
    const IPlayer& player = *thisEntity->IPlayer();
    const Entity* hero = player.avatar.Hero();
    if (hero != nullptr)
    {
        const IUnit& unit = *hero->IUnit();
        heroLevel = unit.experience.Level();
        for (int32_t value = 0; value < kUnitAttributeTypeCount; ++value)
        {
            const UnitAttributeType type = static_cast<UnitAttributeType>(value);
            // A skipped type keeps the entry it had, so after Reset it stays a default query
            // through later snapshots.
            if (!IsKeptFromEarlier(type))
                attributeQueries[value] = unit.attributes.GetAttributeQuery(type);
        }
    }
    TakeInventory();
    // Cleared first, so that no active quest, or one without participant UI, reads as false and
    // not as the previous snapshot's answer.
    questParticipant = false;
    const Entity* quest = world != nullptr ? world->Quests().ActiveQuest() : nullptr;
    if (quest != nullptr && quest->IQuest()->HasParticipantUI())
        questParticipant = quest->IQuest()->IsParticipant(player.playerIndex);
}

void PlayerLastDetectedState::TakeInventory()
{
    const PlayerItems& items = thisEntity->IPlayer()->items;
    // Sized for a full inventory; LayOutInventory then decides which of these items get a place.
    FixedArray<InventoryItem, PlayerItems::kInventorySlotCount> carried;
    int32_t carriedCount = 0;
    for (int32_t slot = 0; slot < PlayerItems::kInventorySlotCount; ++slot)
    {
        const Entity* item = items.inventoryItems.ItemAt(slot);
        if (item == nullptr)
            continue;
        // The definition's proxy is kept, not the held entity, so the snapshot does not point at
        // an item the player may later give up.
        carried[carriedCount].proxy = item->Def()->proxyEntity;
        carried[carriedCount].isConsumable = item->IItem()->Def()->isConsumable;
        ++carriedCount;
    }
    LayOutInventory(&carried[0], carriedCount, items.inventoryItems.CountConsumableButtons(), inventoryProxies);
    for (int32_t i = 0; i < kGlyphCount; ++i)
    {
        glyphProxies[i] = nullptr;
        glyphLevels[i] = -1;
    }
    // Glyphs are packed to the front: with slot 0 empty and a glyph in slot 1, that glyph lands at
    // index 0. The scan ends once kGlyphCount are found, which keeps the writes inside both
    // arrays.
    int32_t glyphCount = 0;
    for (int32_t slot = 0; slot < PlayerItems::kMaxGlyphItemSlotsPerPlayer && glyphCount < kGlyphCount; ++slot)
    {
        const Entity* glyph = items.glyphItems.ItemAt(slot);
        if (glyph == nullptr)
            continue;
        glyphProxies[glyphCount] = glyph->Def()->proxyEntity;
        glyphLevels[glyphCount] = glyph->IItem()->Level();
        ++glyphCount;
    }
}

void PlayerLastDetectedState::LayOutInventory(const InventoryItem* items, int32_t itemCount,
                                              int32_t consumableButtonCount,
                                              FixedArray<Entity*, kInventoryCount>& proxies)
{
    for (int32_t i = 0; i < kInventoryCount; ++i)
        proxies[i] = nullptr;
    // Each kind keeps to its own part of the eight places: an inventory with more items of a kind
    // than its part holds would otherwise write past the bar or over the other kind.
    const int32_t consumableStart =
        consumableButtonCount < 0
            ? kInventoryCount
            : (consumableButtonCount > kInventoryCount ? 0 : kInventoryCount - consumableButtonCount);
    // With 2 consumable buttons consumableStart is 6: normal items fill places 0 to 5, consumables
    // 6 and 7, and a third consumable is dropped even if normal places are empty. A negative count
    // gives 8 and leaves consumables no place; a count of 8 or more gives 0 and leaves normal
    // items none.
    int32_t nextNormal = 0;
    int32_t nextConsumable = consumableStart;
    for (int32_t i = 0; i < itemCount; ++i)
    {
        const InventoryItem& item = items[i];
        if (item.isConsumable)
        {
            if (nextConsumable < kInventoryCount)
                proxies[nextConsumable++] = item.proxy;
        }
        else if (nextNormal < consumableStart)
        {
            proxies[nextNormal++] = item.proxy;
        }
    }
}

const PerLevelUnitValueQuery& PlayerLastDetectedState::AttributeQuery(UnitAttributeType type) const
{
    return attributeQueries[static_cast<int32_t>(type)];
}

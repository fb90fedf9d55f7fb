// The items of one item type that a player owns, in N numbered slots, and the N buttons that show
// them on the heads-up display. Each button names the slot it shows, so the player rearranges
// the display by swapping buttons while every item stays in its slot; the last consumable-count
// buttons are kept for consumable items. The map never owns its items: they are world entities.
//
// Slot and button indices come from commands and saved states: one outside 0 .. N - 1 is reported
// and changes nothing.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/PlayerItemsSlotButton.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

#include <cstdint>

template <int N>
class PlayerItemsSlotMap : public Archivable, public Checksummable
{
public:
    // Every slot empty; button i shows slot i and the last consumableCount buttons are consumable.
    explicit PlayerItemsSlotMap(int32_t consumableCount = 0) { ResetButtons(consumableCount); }
    virtual ~PlayerItemsSlotMap()
    {
        for (int32_t i = 0; i < N; ++i)
            ASSERT_AS(items[i] == NULL, "items.At(i) == NULL");
    }
    PlayerItemsSlotMap(const PlayerItemsSlotMap&) = delete;
    PlayerItemsSlotMap& operator=(const PlayerItemsSlotMap&) = delete;

    static constexpr int32_t kSlotCount = N;
    static constexpr bool IsIndexValid(int32_t i) { return i >= 0 && i < N; }

    // The buttons in their first order, for the given consumable count.
    void ResetButtons(int32_t consumableCount)
    {
        // In 64 bits: a count from damaged data near the int limits must not overflow.
        for (int32_t i = 0; i < N; ++i)
            buttons[i] = PlayerItemsSlotButton(i, static_cast<int64_t>(i) + consumableCount > N - 1);
    }

    // N "item" references in slot order (inside a world state only), then N "button" objects in
    // button order.
    GAME_READ_WRITE_OVERRIDES_THROUGH_VISIT
    template <typename Io>
    void Visit(Io& io)
    {
        // Releasing the player releases each slot's entity as an item: a state naming another kind
        // in a slot is damaged.
        if (io.EntitiesIfAny() != nullptr)
            io.EntityReferences("item", &items[0], N, EntityType::Item);
        for (int32_t i = 0; i < N; ++i)
            io.Object("button", buttons[i]);
    }
    void GetChecksum(int32_t& checksum) const override
    {
        uint32_t sum = 0;
        for (int32_t i = 0; i < N; ++i)
        {
            const uint32_t id = items[i] != nullptr ? static_cast<uint32_t>(items[i]->GetId()) : 0u;
            sum += static_cast<uint32_t>(i) + static_cast<uint32_t>(i + 1) * id;
        }
        for (int32_t i = 0; i < N; ++i)
        {
            int32_t button = 0;
            buttons[i].GetChecksum(button);
            sum += static_cast<uint32_t>(i) + static_cast<uint32_t>(i + 1) * static_cast<uint32_t>(button);
        }
        checksum = static_cast<int32_t>(sum);
    }

    // The slot of the item, or with a proxy of the player's item of that definition; -1 when absent.
    int32_t FindItemSlot(const Entity* item) const
    {
        if (item == nullptr)
            return -1;
        for (int32_t i = 0; i < N; ++i)
        {
            const Entity* held = items[i];
            if (held == nullptr)
                continue;
            const Entity* internalItem = held;
            ASSERT(!internalItem->IsProxy());
            if (item->IsProxy() ? held->Def()->proxyEntity == item : held == item)
                return i;
        }
        return -1;
    }
    Entity* FindItem(const Entity* item) const
    {
        const int32_t slot = FindItemSlot(item);
        return slot != -1 ? items[slot] : nullptr;
    }
    // The first empty slot, in button order, behind a button of the item's kind: any button for
    // quest items and quest rewards, else a button whose consumable flag is the definition's.
    int32_t FindFreeSlot(const Entity* item) const
    {
        FixedArray<bool, N> occupied;
        for (int32_t s = 0; s < N; ++s)
            occupied[s] = items[s] != nullptr;
        return FindFreeSlot(item, occupied);
    }
    // As above, with occupied[s] standing for whether slot s holds an item: for planning several
    // placements before making any.
    int32_t FindFreeSlot(const Entity* item, const FixedArray<bool, N>& occupied) const
    {
        if (item == nullptr || item->IItem() == nullptr)
            return -1;
        const IItemDef* def = item->IItem()->Def();
        const bool anyButton = def->itemType == ItemType::Quest || def->itemType == ItemType::QuestReward;
        for (int32_t b = 0; b < N; ++b)
        {
            if (!anyButton && buttons[b].isConsumable != def->isConsumable)
                continue;
            const int32_t s = buttons[b].itemIndex;
            if (!ASSERT_AS(IsIndexValid(s), "IsIndexValid(i)"))
                continue;
            if (!occupied[s])
                return s;
        }
        return -1;
    }
    // The item that the button shows, or null.
    Entity* GetItemAtButton(int32_t buttonIndex) const
    {
        if (!ASSERT_AS(IsIndexValid(buttonIndex), "IsIndexValid(i)"))
            return nullptr;
        const int32_t slot = buttons[buttonIndex].itemIndex;
        if (!ASSERT_AS(IsIndexValid(slot), "IsIndexValid(i)"))
            return nullptr;
        return items[slot];
    }
    // The last button that shows the slot, or -1.
    int32_t FindButtonOfSlot(int32_t slotIndex) const
    {
        int32_t found = -1;
        for (int32_t b = 0; b < N; ++b)
        {
            if (buttons[b].itemIndex == slotIndex)
                found = b;
        }
        return found;
    }
    bool GetButtonFlag(int32_t buttonIndex) const
    {
        if (!ASSERT_AS(IsIndexValid(buttonIndex), "buttons.IsIndexValid(buttonIndex)"))
            return false;
        return buttons[buttonIndex].isConsumable;
    }
    // The consumable flag of the first button that shows the slot.
    bool IsSlotConsumable(int32_t slotIndex) const
    {
        for (int32_t b = 0; b < N; ++b)
        {
            if (buttons[b].itemIndex == slotIndex)
                return buttons[b].isConsumable;
        }
        ASSERT(false);
        return false;
    }
    int32_t CountItems() const
    {
        int32_t count = 0;
        for (int32_t i = 0; i < N; ++i)
            count += items[i] != nullptr ? 1 : 0;
        return count;
    }
    int32_t CountConsumableButtons() const
    {
        int32_t count = 0;
        for (int32_t b = 0; b < N; ++b)
            count += buttons[b].isConsumable ? 1 : 0;
        return count;
    }
    // The stacks of a stackable definition, else the number of items, held of the proxy's definition.
    int32_t CountItemsOfDef(const Entity* proxyItem) const
    {
        int32_t count = 0;
        for (int32_t i = 0; i < N; ++i)
        {
            const Entity* held = items[i];
            if (held == nullptr || held->Def()->proxyEntity != proxyItem)
                continue;
            count += held->IItem()->Def()->isStackable ? held->IItem()->StackCount() : 1;
        }
        return count;
    }
    // Appends the held items in slot order, or their definitions' proxies.
    void GetItems(EntityList& list, bool asProxies) const
    {
        for (int32_t i = 0; i < N; ++i)
        {
            if (items[i] != nullptr)
                list.PushBack(asProxies ? items[i]->Def()->proxyEntity : items[i]);
        }
    }
    void GetItemsWithAbility(EntityList& list) const
    {
        for (int32_t i = 0; i < N; ++i)
        {
            if (items[i] != nullptr && items[i]->IItem()->Ability() != nullptr)
                list.PushBack(items[i]);
        }
    }
    // Appends the held items' abilities in slot order.
    void AppendItemAbilities(EntityList& list) const
    {
        for (int32_t i = 0; i < N; ++i)
        {
            Entity* ability = items[i] != nullptr ? items[i]->IItem()->Ability() : nullptr;
            if (ability != nullptr)
                list.PushBack(ability);
        }
    }

    // Into a free, real slot only; false, reported, otherwise.
    bool SetItem(Entity* item, int32_t slotIndex)
    {
        if (!ASSERT_AS(IsIndexValid(slotIndex) && items[slotIndex] == NULL,
                       "slotIndex != -1 && items.At(slotIndex) == NULL"))
            return false;
        items[slotIndex] = item;
        return true;
    }
    // Empties every slot that holds the item.
    void RemoveItem(const Entity* item)
    {
        for (int32_t i = 0; i < N; ++i)
        {
            if (items[i] == item)
                items[i] = nullptr;
        }
    }
    // The two buttons trade what they show and their consumable flags; the items stay in their slots.
    void SwapButtons(int32_t sourceButton, int32_t destinationButton)
    {
        if (!ASSERT_AS(IsIndexValid(sourceButton), "buttons.IsIndexValid(sourceButton)"))
            return;
        if (sourceButton == destinationButton)
            return;
        if (!ASSERT_AS(IsIndexValid(destinationButton), "IsIndexValid(i)"))
            return;
        const PlayerItemsSlotButton source = buttons[sourceButton];
        buttons[sourceButton] = buttons[destinationButton];
        buttons[destinationButton] = source;
    }

    Entity* ItemAt(int32_t slotIndex) const { return IsIndexValid(slotIndex) ? items[slotIndex] : nullptr; }
    const PlayerItemsSlotButton& Button(int32_t buttonIndex) const { return buttons[buttonIndex]; }

private:
    FixedArray<Entity*, N> items;
    FixedArray<PlayerItemsSlotButton, N> buttons;
};

// The item part of an item entity: one owned item's live state. Its owner, the ability entity
// through which it acts, its stack count, its level (0 to 4), when a quest reward was made and
// how many items it stands for when dropped as a unit.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/Item/ItemDropOffState.h"
#include "Game/World/Action/WorldActionParams.h"

#include <cstdint>

class Entity;
class IItemDef;

class IItem : public Archivable, public Checksummable
{
public:
    IItem(Entity* thisEntity, const IItemDef* def);
    virtual ~IItem();
    IItem(const IItem&) = delete;
    IItem& operator=(const IItem&) = delete;

    // "player", "ability" (entity references), "stackCount", "level", "creationTime", "dropOff".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The player's and the ability's ids (0 for none), the stack count, the level, the Fletcher-32
    // term of the creation time and the drop-off state, wrapping at 32 bits.
    void GetChecksum(int32_t& checksum) const override;

    // The world's item creation: the owner, the slot in its items (-1 for an item without one)
    // and the level by the definition's level source. False when the player's items could not
    // take the item (reported); the creator then releases it.
    bool Setup(int32_t slotIndex, Entity* owner, int32_t externalLevel);
    // The item's ability was used: a consumable loses one stack.
    void OnAbilityUsed(Entity* usedAbility);
    // A negative count is reported and not stored.
    void SetStackCount(int32_t count);
    // Seconds a quest reward has left, never below 0.
    float QuestRewardTimeRemaining() const;
    // The remaining time over the lifetime; 0 without a lifetime.
    float QuestRewardPercentageRemaining() const;
    // Where info cards and unit attributes evaluate the item's values for unit (null for none).
    WorldActionParams BuildValueContext(Entity* unit) const;

    const IItemDef* Def() const { return def; }
    Entity* ThisEntity() const { return thisEntity; }
    Entity* Player() const { return player; }
    Entity* Ability() const { return ability; }
    void SetAbility(Entity* newAbility) { ability = newAbility; }
    // The world's release clears it.
    void ClearPlayer() { player = nullptr; }
    int32_t StackCount() const { return stackCount; }
    int32_t Level() const { return level; }
    float CreationTime() const { return creationTime; }

    ItemDropOffState dropOff;

private:
    int32_t LevelBySource(int32_t externalLevel) const;

    Entity* thisEntity;
    const IItemDef* def;
    Entity* player = nullptr;
    Entity* ability = nullptr;
    int32_t stackCount;
    int32_t level = 0;
    float creationTime = 0.0f;

    template <typename Io>
    void Visit(Io& io);
};

// The unit component of things lying on the map for heroes to pick up, and of the heroes that pick
// them up: a pick-up unit grants one item of its definition's list, at a level, as a count that
// goes into the item's drop-off count; the hero's part hands items over to its player.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/PartKeptChecksum.h"

#include <cstdint>

class Entity;
class EntityDefId;
class UnitPickUpDef;

class UnitPickUp : public Archivable, public Checksummable
{
public:
    UnitPickUp(Entity* thisEntity, const UnitPickUpDef& def);

    // "pickUpItemIndex", "pickUpItemLevel", "pickUpCount".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // pickUpCount.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(countSum.Get([this] { return static_cast<uint32_t>(pickUpCount); }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return countSum; }

    // The entry of the definition's items with the item's definition; no change when none has it.
    void SetItem(const EntityDefId& item);
    // The proxy item of the chosen entry; null when the index lies outside the list.
    Entity* GetItemToPickUp() const;
    // What a unit made for dropped items holds.
    void SetPickUp(const EntityDefId& item, int32_t level, int32_t count);

    // The hero picker arrived: it receives the item, and the pick-up unit, when all is taken, dies
    // with PickUpFinished. Whether everything was taken.
    bool PickUp(Entity& picker);
    // On the hero's part: count of proxyItem at level go to the hero's player, into the item the
    // player holds or a new one in a free slot. What is left stays on pickUpUnit or, without one,
    // on a new pick-up unit at the hero. True when nothing is left.
    bool GiveItem(Entity* proxyItem, int32_t level, int32_t count, Entity* pickUpUnit);
    // The same for the player's hero without a pick-up unit.
    static bool GiveItemToPlayerHero(Entity* player, Entity* proxyItem, int32_t level, int32_t count = 1);

    int32_t PickUpItemIndex() const { return pickUpItemIndex; }
    int32_t PickUpItemLevel() const { return pickUpItemLevel; }
    int32_t PickUpCount() const { return pickUpCount; }

private:
    // A pick-up unit of the item's drop-off unit at the hero, holding what is left.
    void LeaveRestOnGround(Entity* proxyItem, int32_t level, int32_t remaining);
    void SetCount(int32_t count);

    Entity* thisEntity;
    const UnitPickUpDef& def;
    // -1: none.
    int32_t pickUpItemIndex = 0;
    int32_t pickUpItemLevel = 0;
    int32_t pickUpCount = 0;
    // Marked wherever the count is set or read.
    PartKeptChecksum countSum;

    template <typename Io>
    void Visit(Io& io);
};

// How many items one item entity stands for while it can be dropped as a unit, and for which
// side a dropped unit is made. Every threshold-many carried items beyond the kept count are held
// as charges of the item's ability.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

class Entity;
class ItemDropOff;

class ItemDropOffState : public Archivable, public Checksummable
{
public:
    ItemDropOffState(const ItemDropOff* def, Entity* item);

    // "dropOffTeamIndex", "dropOffCount".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // dropOffTeamIndex + dropOffCount.
    void GetChecksum(int32_t& checksum) const override;

    // dropOffCount plus threshold x the ability's charges when the threshold is above 0.
    int32_t TotalCount() const;
    // With a threshold above 0, the ability's charges go back to 0.
    void ResetAbilityCharges();
    // Keeps count, turning whole thresholds into ability charges and capping at the maximum; the
    // excess that did not fit.
    int32_t SetCount(int32_t count);
    // Drops the carried items, or on the carrier's death its share of them, as one unit beside the
    // owner's hero; the item goes when nothing is left of it.
    void DropOff(bool onDeath);

    int32_t dropOffTeamIndex = -1;
    int32_t dropOffCount = 1;

private:
    Entity* ItemAbility() const;

    const ItemDropOff* def;
    Entity* item;

    template <typename Io>
    void Visit(Io& io);
};

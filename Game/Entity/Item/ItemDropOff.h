// Whether and how an item is dropped on the ground as a unit (quest items a hero carries, for
// example): the unit that stands for the dropped items, how many one item may hold, how many of
// them become charges of its ability, and how much a dying carrier drops.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Sound/SoundId.h"
#include "Game/Entity/EntityDefId.h"

#include <cstdint>

class ItemDropOff : public Archivable
{
public:
    // "canBeDroppedOff"; only when set, "canManuallyDrop", "unitToCreate", "maxDropOffCount",
    // "addAbilityChargeDropOffThreshold", "dropPercentageOnDeath", "dropOffSoundId", "pickUpSoundId".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Reports a threshold above the maximum count and, when a death drops, a unit that names no
    // definition; itemName names the item in the reports.
    void Validate(const char* itemName) const;
    // Preloads the proxy of the unit to create when it resolves.
    void PreloadResources() const;
    // The proxy of unitToCreate, resolved on first use; null when it names none.
    Entity* ProxyUnitToCreate() const;

    bool canBeDroppedOff = false;
    bool canManuallyDrop = false;
    EntityDefId unitToCreate;
    // -1: no maximum.
    int32_t maxDropOffCount = -1;
    // Above 0: every this many carried items are held as one charge of the item's ability.
    int32_t addAbilityChargeDropOffThreshold = -1;
    // The fraction of the carried count a dying carrier drops; 0 or less drops nothing.
    float dropPercentageOnDeath = -1.0f;
    SoundId dropOffSoundId;
    SoundId pickUpSoundId;

private:
    template <typename Io>
    void Visit(Io& io);
};

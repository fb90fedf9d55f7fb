/*
 * Reads and writes an item's drop settings, checks them once read and resolves the unit that
 * stands for the dropped items. Both archive directions run through the one Visit, so the field
 * order is the same for each.
 */
#include "Game/Entity/Item/ItemDropOff.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ItemDropOff)

template <typename Io>
void ItemDropOff::Visit(Io& io)
{
    io.Bool("canBeDroppedOff", canBeDroppedOff);
    // With the flag off nothing after it is visited, so a read leaves the other fields as they
    // were and a write omits them.
    if (!canBeDroppedOff)
        return;
    io.Bool("canManuallyDrop", canManuallyDrop);
    io.Field("unitToCreate", unitToCreate);
    io.Int("maxDropOffCount", maxDropOffCount);
    io.Int("addAbilityChargeDropOffThreshold", addAbilityChargeDropOffThreshold);
    io.Float("dropPercentageOnDeath", dropPercentageOnDeath);
    io.Field("dropOffSoundId", dropOffSoundId);
    io.Field("pickUpSoundId", pickUpSoundId);
}

void ItemDropOff::Validate(const char* itemName) const
{
    if (!canBeDroppedOff)
        return;
    // A value below 1 on either side skips the check. A threshold of 5 with a maximum of 3 is
    // reported; 5 with 5 passes.
    if (maxDropOffCount >= 1 && addAbilityChargeDropOffThreshold >= 1 &&
        addAbilityChargeDropOffThreshold > maxDropOffCount)
        REPORT_ERROR("%s - cannot have addAbilityChargeDropOffThreshold greater than its maxDropOffCount", itemName);
    if (dropPercentageOnDeath > 0.0f && !unitToCreate.IsValid())
        REPORT_ERROR("EntityDefId not found: %s\nRequested by: %s", unitToCreate.GetName(), itemName);
}

void ItemDropOff::PreloadResources() const
{
    // The unit's meshes, effects and sounds load with the unit's resources once they are in the
    // program; resolving the definition is what a preload needs of it now.
    ProxyUnitToCreate();
}

Entity* ItemDropOff::ProxyUnitToCreate() const
{
    return unitToCreate.IsValid() ? unitToCreate.GetProxyUnit() : nullptr;
}

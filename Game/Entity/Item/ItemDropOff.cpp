#include "Game/Entity/Item/ItemDropOff.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"

void ItemDropOff::Read(Archive& archive)
{
    archive.ReadBool("canBeDroppedOff", canBeDroppedOff);
    if (!canBeDroppedOff)
        return;
    archive.ReadBool("canManuallyDrop", canManuallyDrop);
    archive.ReadField("unitToCreate", unitToCreate);
    archive.ReadInt("maxDropOffCount", maxDropOffCount);
    archive.ReadInt("addAbilityChargeDropOffThreshold", addAbilityChargeDropOffThreshold);
    archive.ReadFloat("dropPercentageOnDeath", dropPercentageOnDeath);
    archive.ReadField("dropOffSoundId", dropOffSoundId);
    archive.ReadField("pickUpSoundId", pickUpSoundId);
}

void ItemDropOff::Write(Archive& archive)
{
    archive.WriteBool("canBeDroppedOff", canBeDroppedOff);
    if (!canBeDroppedOff)
        return;
    archive.WriteBool("canManuallyDrop", canManuallyDrop);
    archive.WriteField("unitToCreate", unitToCreate);
    archive.WriteInt("maxDropOffCount", maxDropOffCount);
    archive.WriteInt("addAbilityChargeDropOffThreshold", addAbilityChargeDropOffThreshold);
    archive.WriteFloat("dropPercentageOnDeath", dropPercentageOnDeath);
    archive.WriteField("dropOffSoundId", dropOffSoundId);
    archive.WriteField("pickUpSoundId", pickUpSoundId);
}

void ItemDropOff::Validate(const char* itemName) const
{
    if (!canBeDroppedOff)
        return;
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

#include "Game/Entity/Unit/UnitPickUpDef.h"

void UnitPickUpDef::Read(Archive& archive)
{
    archive.ReadBool("canBePickedUp", canBePickedUp);
    if (!canBePickedUp)
        return;
    archive.ReadObject("pickUpItemVector", pickUpItemVector);
    archive.ReadField("pickUpSoundId", pickUpSoundId);
}

void UnitPickUpDef::Write(Archive& archive)
{
    archive.WriteBool("canBePickedUp", canBePickedUp);
    if (!canBePickedUp)
        return;
    archive.WriteObject("pickUpItemVector", pickUpItemVector);
    archive.WriteField("pickUpSoundId", pickUpSoundId);
}

void UnitPickUpDef::Validate(const EntityDef* requestingDef) const
{
    if (canBePickedUp)
        EntityDefId::ResolveAllForDef(pickUpItemVector.ids, requestingDef);
}

/*
 * Reads, writes and checks the pick-up settings of a unit definition, with the item list and sound
 * handled only for units that can be picked up.
 */
#include "Game/Entity/Unit/UnitPickUpDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitPickUpDef)

template <typename Io>
void UnitPickUpDef::Visit(Io& io)
{
    io.Bool("canBePickedUp", canBePickedUp);
    // The flag goes first because it decides whether the other fields follow.
    if (!canBePickedUp)
        return;
    io.Object("pickUpItemVector", pickUpItemVector);
    io.Field("pickUpSoundId", pickUpSoundId);
}

void UnitPickUpDef::Validate(const EntityDef* requestingDef) const
{
    if (canBePickedUp)
        EntityDefId::ResolveAllForDef(pickUpItemVector.ids, requestingDef);
}

/*
 * Archives the add-on part under its key and validates the definition, the base's checks first and
 * then the part's.
 */
#include "Game/Entity/Addon/AddonEntityDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(AddonEntityDef)

template <typename Io>
void AddonEntityDef::Visit(Io& io)
{
    io.Object("iAddonDef", iAddonDef);
}

void AddonEntityDef::Validate(const EntityDef* requestingDef)
{
    EntityDef::Validate(requestingDef);
    iAddonDef.Validate();
}

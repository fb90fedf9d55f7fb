/*
 * Passes archiving, loading and validation of a unit definition on to its unit part.
 */
#include "Game/Entity/Unit/UnitEntityDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitEntityDef)

template <typename Io>
void UnitEntityDef::Visit(Io& io)
{
    io.Object("iUnitDef", iUnitDef);
}

void UnitEntityDef::OnLoaded()
{
    iUnitDef.OnLoaded();
}

void UnitEntityDef::Validate(const EntityDef* requestingDef)
{
    // Without a requesting definition, this one stands as the requester.
    iUnitDef.Validate(requestingDef != nullptr ? requestingDef : this);
}

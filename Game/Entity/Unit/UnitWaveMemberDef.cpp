/*
 * Reads and writes the behaviour that UnitWaveMember::Update chooses its orders by.
 */
#include "Game/Entity/Unit/UnitWaveMemberDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitWaveMemberDef)

template <typename Io>
void UnitWaveMemberDef::Visit(Io& io)
{
    io.Enum("waveMemberBehavior", waveMemberBehavior);
}

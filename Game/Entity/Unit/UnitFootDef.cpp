/*
 * One Visit serves reading and writing, so both use the same names and order.
 */
#include "Game/Entity/Unit/UnitFootDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitFootDef)

template <typename Io>
void UnitFootDef::Visit(Io& io)
{
    io.Enum("footType", footType);
    io.Object("footstepTypeDatas", footstepTypeDatas);
}

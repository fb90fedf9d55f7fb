/*
 * Archives the value's type and then its table, through one visit shared by reading and writing.
 */
#include "Game/Entity/Item/ItemGearModifierValue.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ItemGearModifierValue)

template <typename Io>
void ItemGearModifierValue::Visit(Io& io)
{
    io.Enum("valueType", valueType);
    io.Object("valueTable", valueTable);
}

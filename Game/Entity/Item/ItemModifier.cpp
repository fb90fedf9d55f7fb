/*
 * Archives the stat, its value table and its print format in one fixed order shared by reading and
 * writing.
 */
#include "Game/Entity/Item/ItemModifier.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ItemModifier)

template <typename Io>
void ItemModifier::Visit(Io& io)
{
    io.Enum("modifierType", modifierType);
    io.Object("modifierValue", modifierValue);
    io.Object("infoCardFormat", infoCardFormat);
}

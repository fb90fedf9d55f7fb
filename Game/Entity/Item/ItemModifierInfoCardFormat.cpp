/*
 * Archives the two number formats and then the label, in one order shared by reading and writing.
 */
#include "Game/Entity/Item/ItemModifierInfoCardFormat.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ItemModifierInfoCardFormat)

template <typename Io>
void ItemModifierInfoCardFormat::Visit(Io& io)
{
    io.Enum("valueFormat", valueFormat);
    io.Enum("ratioFormat", ratioFormat);
    io.Field("label", label);
}

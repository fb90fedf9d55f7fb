/*
 * Archives the modifier type and value preset through one Visit shared by reading and writing.
 */
#include "Game/Entity/Buff/BuffDynamicFloatModifier.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(BuffDynamicFloatModifier)

template <typename Io>
void BuffDynamicFloatModifier::Visit(Io& io)
{
    io.Enum("dynamicModifierType", dynamicModifierType);
    io.Enum("value", value);
}

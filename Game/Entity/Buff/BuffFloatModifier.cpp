/*
 * Archives a float modifier's type and value preset, sharing one Visit for both directions.
 */
#include "Game/Entity/Buff/BuffFloatModifier.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(BuffFloatModifier)

template <typename Io>
void BuffFloatModifier::Visit(Io& io)
{
    io.Enum("modifierType", modifierType);
    io.Enum("value", value);
}

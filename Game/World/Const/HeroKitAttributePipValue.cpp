/*
 * Reads and writes one pip step, a point limit and the pips shown up to it.
 */
#include "Game/World/Const/HeroKitAttributePipValue.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(HeroKitAttributePipValue)

template <typename Io>
void HeroKitAttributePipValue::Visit(Io& io)
{
    io.Int("maxPoints", maxPoints);
    io.Int("pipValue", pipValue);
}

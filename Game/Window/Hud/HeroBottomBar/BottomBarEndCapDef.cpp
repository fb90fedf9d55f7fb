/*
 * One Visit serves both reading and writing, so the keys match in both directions.
 */
#include "Game/Window/Hud/HeroBottomBar/BottomBarEndCapDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(BottomBarEndCapDef)

template <typename Io>
void BottomBarEndCapDef::Visit(Io& io)
{
    io.Object("layout", layout);
    io.Field("underlay", underlay);
}

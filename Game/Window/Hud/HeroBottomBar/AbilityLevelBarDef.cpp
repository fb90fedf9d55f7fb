/*
 * One Visit handles both reading and writing, so the two directions share the same key.
 */
#include "Game/Window/Hud/HeroBottomBar/AbilityLevelBarDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(AbilityLevelBarDef)

template <typename Io>
void AbilityLevelBarDef::Visit(Io& io)
{
    io.Object("layout", layout);
}

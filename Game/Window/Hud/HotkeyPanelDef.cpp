/*
 * Reading and writing both go through the one Visit, so a key added there serves both.
 */
#include "Game/Window/Hud/HotkeyPanelDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(HotkeyPanelDef)

template <typename Io>
void HotkeyPanelDef::Visit(Io& io)
{
    io.Object("layout", layout);
    io.Field("underlay", underlay);
    io.Object("textLayout", textLayout);
    io.Object("textFont", textFont);
}

/*
 * Reads and writes the minimap window's settings by walking the definitions its children own; one
 * Visit fixes the key order for both directions.
 */
#include "Game/Window/Hud/MiniMapWindow/MiniMapWindowDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Hud/DayNightIndicatorWindow/DayNightIndicatorWindowDef.h"
#include "Game/Window/Hud/GameLengthWindowDef.h"
#include "Game/Window/Hud/MiniMapWindow/MapPanelDef.h"
#include "Game/Window/Hud/MiniMapWindow/PingButtonsPanelDef.h"
#include "Game/Window/Screen/MultiLayoutScreenPanelDef.h"
#include "Game/Window/Screen/ScreenButtonDef.h"

MiniMapWindowDef::MiniMapWindowDef(const Children& children_)
    : children(children_)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(MiniMapWindowDef)

template <typename Io>
void MiniMapWindowDef::Visit(Io& io)
{
    // Inline puts the panel's own keys at this level, while each child below gets an object under
    // its key. The pointers are dereferenced unchecked, so none may be null.
    io.Inline(*children.panel);
    io.Object("mapPanel", *children.mapPanel);
    io.Object("gameLengthWindow", *children.gameLengthWindow);
    io.Object("dayNightIndicatorWindow", *children.dayNightIndicatorWindow);
    io.Object("pingButtonsPanel", *children.pingButtonsPanel);
    io.Object("toggleEscapeMenuButton", *children.toggleEscapeMenuButton);
}

/*
 * Reads and writes the floating menu's action definitions and address label through one Visit,
 * under the same keys.
 */
#include "Game/Window/InfoCard/GameInfoCardFloatingMenuRendererDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Io>
void GameInfoCardFloatingMenuRendererDef::Visit(Io& io)
{
    io.Object("actionDefs", actionDefs);
    io.Field("urlLabelText", urlLabelText);
}

DEFINE_READ_WRITE_THROUGH_VISIT(GameInfoCardFloatingMenuRendererDef)

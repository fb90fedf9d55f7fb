/*
 * Moves three icon fields to and from an archive through one shared visit, and loads the textures
 * behind them ahead of drawing.
 */
#include "Game/UserInterface/PipCountIconData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PipCountIconData)

template <typename Io>
void PipCountIconData::Visit(Io& io)
{
    io.Field("completedIcon", completedIcon);
    io.Field("inProgressIcon", inProgressIcon);
    io.Field("finalInProgressIcon", finalInProgressIcon);
}

void PipCountIconData::LoadBrushTextures() const
{
    completedIcon.LoadBrushTextures();
    inProgressIcon.LoadAtlasTexture();
    finalInProgressIcon.LoadAtlasTexture();
}

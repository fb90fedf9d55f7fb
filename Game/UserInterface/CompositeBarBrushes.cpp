/*
 * Passes the three brushes of a bar part through one Visit under fixed field names, and loads
 * their textures on request.
 */
#include "Game/UserInterface/CompositeBarBrushes.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(CompositeBarBrushes)

template <typename Io>
void CompositeBarBrushes::Visit(Io& io)
{
    io.Field("underlay", underlay);
    io.Field("animatedOverlay", animatedOverlay);
    io.Field("endCap", endCap);
}

void CompositeBarBrushes::LoadBrushTextures() const
{
    underlay.LoadBrushTextures();
    animatedOverlay.LoadAtlasTexture();
    endCap.LoadBrushTextures();
}

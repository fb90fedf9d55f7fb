#include "Game/UserInterface/CompositeBarBrushes.h"

void CompositeBarBrushes::Read(Archive& archive)
{
    archive.ReadField("underlay", underlay);
    archive.ReadField("animatedOverlay", animatedOverlay);
    archive.ReadField("endCap", endCap);
}

void CompositeBarBrushes::Write(Archive& archive)
{
    archive.WriteField("underlay", underlay);
    archive.WriteField("animatedOverlay", animatedOverlay);
    archive.WriteField("endCap", endCap);
}

void CompositeBarBrushes::LoadBrushTextures() const
{
    underlay.LoadBrushTextures();
    animatedOverlay.LoadAtlasTexture();
    endCap.LoadBrushTextures();
}

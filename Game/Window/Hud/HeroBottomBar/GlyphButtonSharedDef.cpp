/*
 * Reads and writes the glyph buttons' shared look and grid through one Visit, so renaming a key
 * changes both what is read and what is written.
 */
#include "Game/Window/Hud/HeroBottomBar/GlyphButtonSharedDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(GlyphButtonSharedDef)

template <typename Io>
void GlyphButtonSharedDef::Visit(Io& io)
{
    io.Field("buttonStyle", buttonStyle);
    io.Point("stride", stride);
    io.Point("topLeftBegin", topLeftBegin);
    io.Point("size", size);
    io.Int("maxGlyphsPerRow", maxGlyphsPerRow);
    io.Field("underlay", underlay);
    io.Field("overlay", overlay);
    io.Object("iconLayout", iconLayout);
}

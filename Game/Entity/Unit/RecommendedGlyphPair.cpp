/*
 * Reading and writing share one Visit, so field names and order match in both.
 */
#include "Game/Entity/Unit/RecommendedGlyphPair.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(RecommendedGlyphPair)

template <typename Io>
void RecommendedGlyphPair::Visit(Io& io)
{
    io.Field("firstGlyph", firstGlyph);
    io.Field("secondGlyph", secondGlyph);
}

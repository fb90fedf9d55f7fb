#include "Game/Entity/Unit/RecommendedGlyphPair.h"

void RecommendedGlyphPair::Read(Archive& archive)
{
    archive.ReadField("firstGlyph", firstGlyph);
    archive.ReadField("secondGlyph", secondGlyph);
}

void RecommendedGlyphPair::Write(Archive& archive)
{
    archive.WriteField("firstGlyph", firstGlyph);
    archive.WriteField("secondGlyph", secondGlyph);
}

/*
 * Archives the main view's drawing constants through one Visit for reading and writing. The float
 * members start at -1 and the two status offsets at 0, so a -1 met later suggests that the section
 * has not been read.
 */
#include "Game/World/Const/RenderConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(RenderConstData)

template <typename Io>
void RenderConstData::Visit(Io& io)
{
    io.Color("clearColor", clearColor);
    io.Float("deathDissolveTime", deathDissolveTime);
    io.Float("scaleRate", scaleRate);
    io.Float("grassHeroMaxAlpha", grassHeroMaxAlpha);
    io.Float("grassAlphaForRevealPosition", grassAlphaForRevealPosition);
    io.Float("grassAlphaForCursorOver", grassAlphaForCursorOver);
    io.Float("grassAlphaLerpStartDistance", grassAlphaLerpStartDistance);
    io.Float("grassRevealPositionOffset", grassRevealPositionOffset);
    io.Int("heroStatusOffset", heroStatusOffset);
    io.Int("nonHeroStatusOffset", nonHeroStatusOffset);
}

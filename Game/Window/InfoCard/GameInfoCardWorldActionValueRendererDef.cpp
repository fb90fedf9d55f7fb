/*
 * Reads and writes the settings through one shared Visit, so both directions use the same keys in
 * the same order.
 */
#include "Game/Window/InfoCard/GameInfoCardWorldActionValueRendererDef.h"

#include "Game/Window/InfoCard/GameInfoCardDefFields.h"

template <typename Io>
void GameInfoCardWorldActionValueRendererDef::Visit(Io& io)
{
    VisitNonNegativeInt(io, "valueAndRatioHorizontalGap", valueAndRatioHorizontalGap);
    io.Field("ratioValueIconSeperatorWhenRaw", ratioValueIconSeperatorWhenRaw);
    io.Object("ratioDefs", ratioDefs);
}

DEFINE_READ_WRITE_THROUGH_VISIT(GameInfoCardWorldActionValueRendererDef)

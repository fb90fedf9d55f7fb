/*
 * Reads and writes one title style through a single Visit, so both directions share keys and
 * order.
 */
#include "Game/Window/InfoCard/GameInfoCardTitleDef.h"

#include "Game/Window/InfoCard/GameInfoCardDefFields.h"

template <typename Io>
void GameInfoCardTitleDef::Visit(Io& io)
{
    VisitNonNegativeInt(io, "lineHeight", lineHeight);
    // Both offsets skip the non-negative check and may be negative, unlike the height and the
    // size.
    io.Int("textHorizontalOffset", textHorizontalOffset);
    io.Point("iconOffset", iconOffset);
    VisitNonNegativeSize(io, "iconSize", iconSize);
    io.Field("font", font);
    io.Object("fontColors", fontColors);
}

DEFINE_READ_WRITE_THROUGH_VISIT(GameInfoCardTitleDef)

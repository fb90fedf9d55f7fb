/*
 * Reads and writes the score panels' shared look through a single Visit, so both directions use
 * the same keys in the same order.
 */
#include "Game/Window/Hud/DuelWindow/DuelScoreSharedDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(DuelScoreSharedDef)

template <typename Io>
void DuelScoreSharedDef::Visit(Io& io)
{
    // Each key names a field in the stored data, so renaming one also means changing that data.
    io.Object("iconLayout", iconLayout);
    io.Object("thresholdTextLayout", thresholdTextLayout);
    io.Object("thresholdTextFont", thresholdTextFont);
    io.Object("friendlyBarLayout", friendlyBarLayout);
    io.Object("enemyBarLayout", enemyBarLayout);
    io.Object("barData", barData);
    io.Object("friendlyPipCountLayout", friendlyPipCountLayout);
    io.Object("enemyPipCountLayout", enemyPipCountLayout);
    io.Object("pipCountData", pipCountData);
}

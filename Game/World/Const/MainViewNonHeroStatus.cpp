/*
 * Archives the three placement values; the offset goes through as a Size and the bar's size as a
 * Point, matching their member types.
 */
#include "Game/World/Const/MainViewNonHeroStatus.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(MainViewNonHeroStatus)

template <typename Io>
void MainViewNonHeroStatus::Visit(Io& io)
{
    io.Size("captureBarOffset", captureBarOffset);
    io.Point("captureBarSize", captureBarSize);
    io.Int("pingIconYOffset", pingIconYOffset);
}

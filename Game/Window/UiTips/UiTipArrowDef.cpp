/*
 * Archives a tip's arrow through one Visit, so reading and writing share the same keys in the same
 * order.
 */
#include "Game/Window/UiTips/UiTipArrowDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UiTipArrowDef)

template <typename Io>
void UiTipArrowDef::Visit(Io& io)
{
    io.Object("layout", layout);
    io.Field("animation", animation);
    // The bounds are 0 and 1000; within them only 0 loops without end.
    io.Int("animationLoopCount", animationLoopCount, 0, kMaxAnimationLoopCount);
}

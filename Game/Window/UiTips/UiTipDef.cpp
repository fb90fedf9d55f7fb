/*
 * Archives a tip's definition through one Visit, which keeps the keys for reading and writing
 * identical.
 */
#include "Game/Window/UiTips/UiTipDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UiTipDef)

template <typename Io>
void UiTipDef::Visit(Io& io)
{
    io.Bool("isClickable", isClickable);
    io.Field("adjustMargins", adjustMargins);
    io.Field("text", text);
}

/*
 * Reads and writes a tip's looks through one field list: Read and Write both go through Visit, so
 * a field added there is loaded and saved alike.
 */
#include "Game/Window/UiTips/UiTipRenderData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UiTipRenderData)

template <typename Io>
void UiTipRenderData::Visit(Io& io)
{
    io.Field("highlightOutlineMargins", highlightOutlineMargins);
    io.Field("highlightOutlineBrush", highlightOutlineBrush);
    io.Object("arrows", arrows);
    io.Field("textUnderlay", textUnderlay);
    io.Object("textUnderlayLayout", textUnderlayLayout);
    io.Object("textLayout", textLayout);
    io.Object("textFont", textFont);
}

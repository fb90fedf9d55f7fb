/*
 * Archives a pip row's look, with one Visit serving both directions; values are found by key, so
 * renaming one cuts it off from archives already written.
 */
#include "Game/UserInterface/PipBarRenderData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PipBarRenderData)

template <typename Io>
void PipBarRenderData::Visit(Io& io)
{
    io.Object("underlayLayout", underlayLayout);
    io.Object("pipsLayout", pipsLayout);
    io.Object("overlayLayout", overlayLayout);
    io.Int("pipSpacing", pipSpacing);
    io.Field("underlay", underlay);
    io.Field("pipUnderlay", pipUnderlay);
    io.Field("pipIcon", pipIcon);
    io.Field("overlay", overlay);
}

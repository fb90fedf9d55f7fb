/*
 * Pairs each child definition with the key at the same index, and sends reading and writing
 * through one visit so that both follow the same order.
 */
#include "Game/Window/FrontEnd/LanPanelDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(LanPanelDef)

LanPanelDef::LanPanelDef(ScreenPanelDef& panel_, Archivable* const (&children_)[kChildCount])
    : panel(panel_)
{
    for (int32_t i = 0; i < kChildCount; ++i)
        children[i] = children_[i];
}

template <typename Io>
void LanPanelDef::Visit(Io& io)
{
    panel.Visit(io);
    for (int32_t i = 0; i < kChildCount; ++i)
        io.Object(kChildKeys[i], *children[i]);
}

/*
 * Reads and writes through one visit. The label's keys and "infoCardDef" share one level, since
 * the label is visited directly, not as a named object.
 */
#include "Game/Window/Hud/TeamStatusWindow/TeamScoreLabelDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Screen/ScreenLabelDef.h"

TeamScoreLabelDef::TeamScoreLabelDef(ScreenLabelDef& label_)
    : label(label_)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(TeamScoreLabelDef)

template <typename Io>
void TeamScoreLabelDef::Visit(Io& io)
{
    label.Visit(io);
    io.Object("infoCardDef", infoCardDef);
}

/*
 * Maps a count's rectangle and font to archive keys for reading and writing alike.
 */
#include "Game/Window/Hud/HeroBottomBar/QuestItemTextRenderDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(QuestItemTextRenderDef)

template <typename Io>
void QuestItemTextRenderDef::Visit(Io& io)
{
    io.Object("layout", layout);
    io.Object("textFont", textFont);
}

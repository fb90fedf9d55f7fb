/*
 * Maps the cooldown flash and its text to archive keys, through one Visit that serves reading and
 * writing alike.
 */
#include "Game/Window/Hud/HeroBottomBar/QuestItemCooldownRenderDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(QuestItemCooldownRenderDef)

template <typename Io>
void QuestItemCooldownRenderDef::Visit(Io& io)
{
    io.Object("layout", layout);
    io.Field("finishedOverlay", finishedOverlay);
    io.Int("finishedOverlayMaxLoopCount", finishedOverlayMaxLoopCount);
    io.Object("textLayout", textLayout);
    io.Object("textFont", textFont);
}

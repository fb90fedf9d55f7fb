/*
 * Maps the shared look of the quest item buttons to its archive keys, with a single field list for
 * both reading and writing.
 */
#include "Game/Window/Hud/HeroBottomBar/QuestItemButtonSharedDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(QuestItemButtonSharedDef)

template <typename Io>
void QuestItemButtonSharedDef::Visit(Io& io)
{
    // The strings are the names in the data: a changed key no longer finds values stored under the
    // old one.
    io.Field("emptyUnderlay", emptyUnderlay);
    io.Field("passiveItemOverlay", passiveItemOverlay);
    io.Field("activeItemOverlay", activeItemOverlay);
    io.Object("durationBarLayout", durationBarLayout);
    io.Color("durationBarColor", durationBarColor);
    io.Object("cooldownRenderData", cooldownRenderData);
    io.Object("stackCountRenderData", stackCountRenderData);
    io.Object("abilityChargeRenderData", abilityChargeRenderData);
    io.Object("hotKeyRenderData", hotKeyRenderData);
}

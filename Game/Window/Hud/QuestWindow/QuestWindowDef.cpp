/*
 * Maps the quest window's definition to its archive keys. One Visit serves reading and writing, so
 * both use the same keys in the same order. The object holds the panel's and the glow's values
 * itself and reaches the parts' definitions through the window on each pass.
 */
#include "Game/Window/Hud/QuestWindow/QuestWindowDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Hud/QuestWindow/QuestWindow.h"

#include <cstdint>
#include <limits>

QuestWindowDef::QuestWindowDef(QuestWindow& window_)
    : window(window_)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(QuestWindowDef)

template <typename Io>
void QuestWindowDef::Visit(Io& io)
{
    VisitPanelKeys(io);
    io.Object("questStartGlowLayout", questStartGlowLayout);
    io.Field("questStartGlow", questStartGlow);
    // The glow's animation refuses a negative count every frame: it is refused here, once.
    io.Int("questStartGlowLoopCount", questStartGlowLoopCount, 0, std::numeric_limits<int32_t>::max());
    // From here on the values land in definitions that the window hands out, not in members of
    // this object.
    io.Object("timeLimitPanel", window.GetTimeLimitPanel().GetDef());
    io.Object("overviewPanel", window.GetOverviewPanel().GetDef());
    io.Object("sequencePanel", window.GetSequencePanel().GetDef());
    io.Object("questWinPanelSharedDef", window.GetWinPanelSharedDef());
    io.Object("friendlyQuestWinPanel", window.GetFriendlyWinPanel().GetDef());
    io.Object("enemyQuestWinPanel", window.GetEnemyWinPanel().GetDef());
}

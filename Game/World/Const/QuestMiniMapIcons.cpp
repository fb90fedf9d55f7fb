/*
 * Archives the two icon pairs and turns a pair into the brush to draw now.
 */
#include "Game/World/Const/QuestMiniMapIcons.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Time/RealTime.h"

DEFINE_READ_WRITE_THROUGH_VISIT(QuestMiniMapIcons)

template <typename Io>
void QuestMiniMapIcons::Visit(Io& io)
{
    io.Object("primaryIcons", primaryIcons);
    io.Object("secondaryIcons", secondaryIcons);
}

Brush* QuestMiniMapIcons::GetIconFrame(const QuestMiniMapIconPair& pair, bool isActive)
{
    const BrushAnimationId& animation = isActive ? pair.activeIcon : pair.passiveIcon;
    // The clock is read here rather than kept per icon, so icons that share an animation need no
    // common state to stay in step.
    return animation.GetFrameBrush(RealTime::GetSeconds());
}

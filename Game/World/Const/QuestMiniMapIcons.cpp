#include "Game/World/Const/QuestMiniMapIcons.h"

#include "Core/Time/RealTime.h"

void QuestMiniMapIcons::Read(Archive& archive)
{
    archive.ReadObject("primaryIcons", primaryIcons);
    archive.ReadObject("secondaryIcons", secondaryIcons);
}

void QuestMiniMapIcons::Write(Archive& archive)
{
    archive.WriteObject("primaryIcons", primaryIcons);
    archive.WriteObject("secondaryIcons", secondaryIcons);
}

Brush* QuestMiniMapIcons::GetIconFrame(const QuestMiniMapIconPair& pair, bool isActive)
{
    const BrushAnimationId& animation = isActive ? pair.activeIcon : pair.passiveIcon;
    return animation.GetFrameBrush(RealTime::GetSeconds());
}

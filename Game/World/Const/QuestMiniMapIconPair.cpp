#include "Game/World/Const/QuestMiniMapIconPair.h"

void QuestMiniMapIconPair::Read(Archive& archive)
{
    archive.ReadField("activeIcon", activeIcon);
    archive.ReadField("passiveIcon", passiveIcon);
}

void QuestMiniMapIconPair::Write(Archive& archive)
{
    archive.WriteField("activeIcon", activeIcon);
    archive.WriteField("passiveIcon", passiveIcon);
}

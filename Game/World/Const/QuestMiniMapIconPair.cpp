/*
 * Archives the two animation ids; choosing between them is left to
 * QuestMiniMapIcons::GetIconFrame.
 */
#include "Game/World/Const/QuestMiniMapIconPair.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(QuestMiniMapIconPair)

template <typename Io>
void QuestMiniMapIconPair::Visit(Io& io)
{
    io.Field("activeIcon", activeIcon);
    io.Field("passiveIcon", passiveIcon);
}

/*
 * Archives the game mode ids as one array object indexed by tutorial type.
 */
#include "Game/World/Const/TutorialConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(TutorialConstData)

template <typename Io>
void TutorialConstData::Visit(Io& io)
{
    io.Object("worldGameModeIds", worldGameModeIds);
}

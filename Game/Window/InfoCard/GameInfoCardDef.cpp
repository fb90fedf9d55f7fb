/*
 * Reads and writes the layout resolution and the nested renderer definition through one field
 * list.
 */
#include "Game/Window/InfoCard/GameInfoCardDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Io>
void GameInfoCardDef::Visit(Io& io)
{
    io.Size("layoutResolution", layoutResolution);
    io.Object("rendererDef", rendererDef);
}

DEFINE_READ_WRITE_THROUGH_VISIT(GameInfoCardDef)

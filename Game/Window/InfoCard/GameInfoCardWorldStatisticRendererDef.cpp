/*
 * One Visit names the label's key for both reading and writing the definition.
 */
#include "Game/Window/InfoCard/GameInfoCardWorldStatisticRendererDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Io>
void GameInfoCardWorldStatisticRendererDef::Visit(Io& io)
{
    io.Field("totalLabel", totalLabel);
}

DEFINE_READ_WRITE_THROUGH_VISIT(GameInfoCardWorldStatisticRendererDef)

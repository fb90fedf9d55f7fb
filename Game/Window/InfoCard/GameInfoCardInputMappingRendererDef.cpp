/*
 * Stores the two binding labels under their keys, with one Visit shared by Read and Write.
 */
#include "Game/Window/InfoCard/GameInfoCardInputMappingRendererDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Io>
void GameInfoCardInputMappingRendererDef::Visit(Io& io)
{
    io.Field("primaryMappingLabel", primaryMappingLabel);
    io.Field("secondaryMappingLabel", secondaryMappingLabel);
}

DEFINE_READ_WRITE_THROUGH_VISIT(GameInfoCardInputMappingRendererDef)

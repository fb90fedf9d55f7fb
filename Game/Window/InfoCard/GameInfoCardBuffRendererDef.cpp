/*
 * Reads and writes the buff card's two labels and its tag table through one shared field list.
 */
#include "Game/Window/InfoCard/GameInfoCardBuffRendererDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Io>
void GameInfoCardBuffRendererDef::Visit(Io& io)
{
    io.Field("durationLabel", durationLabel);
    io.Field("sourceUnitLabel", sourceUnitLabel);
    io.Object("buffTraitTags", buffTraitTags);
}

DEFINE_READ_WRITE_THROUGH_VISIT(GameInfoCardBuffRendererDef)

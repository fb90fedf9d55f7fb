/*
 * Archives the three sound ids, each under its own key, through one Visit that serves reading and
 * writing.
 */
#include "Game/Entity/Skin/UnitSkinFrontEndDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitSkinFrontEndDef)

template <typename Io>
void UnitSkinFrontEndDef::Visit(Io& io)
{
    io.Field("ambientSoundId", ambientSoundId);
    io.Field("selectedSoundId", selectedSoundId);
    io.Field("lockedInSoundId", lockedInSoundId);
}

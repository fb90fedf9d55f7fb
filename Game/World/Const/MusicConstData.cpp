/*
 * Archives the section's single sound id, in both directions through Visit.
 */
#include "Game/World/Const/MusicConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(MusicConstData)

template <typename Io>
void MusicConstData::Visit(Io& io)
{
    io.Field("frontEndMusicId", frontEndMusicId);
}

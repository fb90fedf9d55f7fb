/*
 * Archives the one volume scalar, which stays 1 until a read replaces it.
 */
#include "Game/World/Const/SoundConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(SoundConstData)

template <typename Io>
void SoundConstData::Visit(Io& io)
{
    io.Float("frontEndOverrideVolumeScalar", frontEndOverrideVolumeScalar);
}

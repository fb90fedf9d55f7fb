/*
 * Reads and writes one defence response: a sound and the two bounds of its damage share.
 */
#include "Game/World/Const/DefenseResponse.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(DefenseResponse)

template <typename Io>
void DefenseResponse::Visit(Io& io)
{
    io.Field("soundId", soundId);
    io.Float("minDamagePercentage", minDamagePercentage);
    io.Float("maxDamagePercentage", maxDamagePercentage);
}

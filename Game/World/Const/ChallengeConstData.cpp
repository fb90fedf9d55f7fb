/*
 * Archives the challenge as one nested object and resolves the unit definition of each of its
 * entries separately, passing requestedBy along to every lookup.
 */
#include "Game/World/Const/ChallengeConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ChallengeConstData)

template <typename Io>
void ChallengeConstData::Visit(Io& io)
{
    io.Object("lastHitChallenge", lastHitChallenge);
}

void ChallengeConstData::ValidateEntityDefIds(const char* requestedBy)
{
    for (int32_t i = 0; i < lastHitChallenge.unitLastHitData.Count(); ++i)
        lastHitChallenge.unitLastHitData[i].unitDef.ResolveOrFail(requestedBy);
}

#include "Game/World/Const/ChallengeConstData.h"

void ChallengeConstData::Read(Archive& archive)
{
    archive.ReadObject("lastHitChallenge", lastHitChallenge);
}

void ChallengeConstData::Write(Archive& archive)
{
    archive.WriteObject("lastHitChallenge", lastHitChallenge);
}

void ChallengeConstData::ValidateEntityDefIds(const char* requestedBy)
{
    for (int32_t i = 0; i < lastHitChallenge.unitLastHitData.Count(); ++i)
        lastHitChallenge.unitLastHitData[i].unitDef.ResolveOrFail(requestedBy);
}

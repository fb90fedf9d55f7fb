#include "Game/World/Const/EconomyConstData.h"

void EconomyConstData::Read(Archive& archive)
{
    archive.ReadFloat("shopRange", shopRange);
    archive.ReadFloat("localAssetsRewardRange", localAssetsRewardRange);
    archive.ReadFloat("heroKillAssistIncomeScalar", heroKillAssistIncomeScalar);
    archive.ReadFloat("minionKillAssistIncomeScalar", minionKillAssistIncomeScalar);
    archive.ReadFloat("capturePointAssistIncomeScalar", capturePointAssistIncomeScalar);
}

void EconomyConstData::Write(Archive& archive)
{
    archive.WriteFloat("shopRange", shopRange);
    archive.WriteFloat("localAssetsRewardRange", localAssetsRewardRange);
    archive.WriteFloat("heroKillAssistIncomeScalar", heroKillAssistIncomeScalar);
    archive.WriteFloat("minionKillAssistIncomeScalar", minionKillAssistIncomeScalar);
    archive.WriteFloat("capturePointAssistIncomeScalar", capturePointAssistIncomeScalar);
}

#include "Game/World/Script/PassiveIncomeDef.h"

void PassiveIncomeDef::Read(Archive& archive)
{
    archive.ReadField("startingAssets", startingAssets);
    archive.ReadField("passiveIncomeRate", passiveIncomeRate);
    archive.ReadFloat("passiveIncomeStartTime", passiveIncomeStartTime);
}

void PassiveIncomeDef::Write(Archive& archive)
{
    archive.WriteField("startingAssets", startingAssets);
    archive.WriteField("passiveIncomeRate", passiveIncomeRate);
    archive.WriteFloat("passiveIncomeStartTime", passiveIncomeStartTime);
}

#include "Game/World/Script/WorldScriptQuestsDef.h"

void WorldScriptQuestsDef::Read(Archive& archive)
{
    archive.ReadFloat("timeDelayForFirstQuestStart", timeDelayForFirstQuestStart);
    archive.ReadFloat("timeDelayBetweenQuests", timeDelayBetweenQuests);
    archive.ReadInt("initialQuestCount", initialQuestCount);
    archive.ReadField("questVictoryAbility", questVictoryAbility);
    archive.ReadBool("isQuestOrderRandom", isQuestOrderRandom);
    archive.ReadObject("availableQuests", availableQuests);
}

void WorldScriptQuestsDef::Write(Archive& archive)
{
    archive.WriteFloat("timeDelayForFirstQuestStart", timeDelayForFirstQuestStart);
    archive.WriteFloat("timeDelayBetweenQuests", timeDelayBetweenQuests);
    archive.WriteInt("initialQuestCount", initialQuestCount);
    archive.WriteField("questVictoryAbility", questVictoryAbility);
    archive.WriteBool("isQuestOrderRandom", isQuestOrderRandom);
    archive.WriteObject("availableQuests", availableQuests);
}

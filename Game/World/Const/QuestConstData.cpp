#include "Game/World/Const/QuestConstData.h"

void QuestConstData::Read(Archive& archive)
{
    archive.ReadObject("enabledQuests", enabledQuests);
}

void QuestConstData::Write(Archive& archive)
{
    archive.WriteObject("enabledQuests", enabledQuests);
}

void QuestConstData::ValidateEntityDefIds(const char* requestedBy)
{
    EntityDefId::ResolveAll(enabledQuests.normalEntities.ids, requestedBy);
}

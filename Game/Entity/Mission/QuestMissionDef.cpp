#include "Game/Entity/Mission/QuestMissionDef.h"

void QuestMissionDef::Read(Archive& archive)
{
    archive.ReadField("questDefId", questDefId);
}

void QuestMissionDef::Write(Archive& archive)
{
    archive.WriteField("questDefId", questDefId);
}

void QuestMissionDef::Validate(const EntityDef* requestingDef) const
{
    questDefId.ResolveOrFailForDef(requestingDef);
}

#include "Game/Entity/Quest/QuestEntityDef.h"

void QuestEntityDef::Read(Archive& archive)
{
    archive.ReadObject("iQuestDef", iQuestDef);
}

void QuestEntityDef::Validate(const EntityDef* requestingDef)
{
    EntityDef::Validate(requestingDef);
    iQuestDef.Validate(this);
}

void QuestEntityDef::Write(Archive& archive)
{
    archive.WriteObject("iQuestDef", iQuestDef);
}

#include "Game/Entity/Quest/QuestEntityDef.h"

void QuestEntityDef::Read(Archive& archive)
{
    archive.ReadObject("iQuestDef", iQuestDef);
}

void QuestEntityDef::Write(Archive& archive)
{
    archive.WriteObject("iQuestDef", iQuestDef);
}

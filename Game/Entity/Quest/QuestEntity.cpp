#include "Game/Entity/Quest/QuestEntity.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/EntityPool.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/QuestEntityDef.h"

QuestEntity::QuestEntity(QuestEntityDef* def)
    : Entity(def)
    , quest(this, def->iQuestDef)
{
}

QuestEntity::~QuestEntity() = default;

void QuestEntity::Read(Archive& archive)
{
    quest.Read(archive);
}

void QuestEntity::Write(Archive& archive)
{
    quest.Write(archive);
}

void QuestEntity::GetChecksum(int32_t& checksum) const
{
    quest.GetChecksum(checksum);
}

void QuestEntity::OnReleased()
{
    Entity::OnReleased();
    if (EntityPool::HasInternalQuest(quest.Def().questType))
        ASSERT_AS(quest.Behavior() != NULL, "quest != NULL");
    quest.ReleaseBehavior();
}

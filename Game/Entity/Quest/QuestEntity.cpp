#include "Game/Entity/Quest/QuestEntity.h"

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
    quest.ReleaseBehavior();
}

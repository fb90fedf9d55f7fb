/*
 * Hands archiving and checksums to the quest part; on release, the part's behaviour is let go
 * after the common entity work.
 */
#include "Game/Entity/Quest/QuestEntity.h"

#include "Core/Archive/ArchiveFieldIo.h"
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

DEFINE_READ_WRITE_THROUGH_VISIT(QuestEntity)

template <typename Io>
void QuestEntity::Visit(Io& io)
{
    io.Inline(quest);
}

void QuestEntity::GetChecksum(int32_t& checksum) const
{
    quest.GetChecksum(checksum);
}

void QuestEntity::OnReleased()
{
    Entity::OnReleased();
    // Quest types the pool counts as internal must still have a behaviour here, so the check comes
    // before ReleaseBehavior.
    if (EntityPool::HasInternalQuest(quest.Def().questType))
        ASSERT_AS(quest.Behavior() != NULL, "quest != NULL");
    quest.ReleaseBehavior();
}

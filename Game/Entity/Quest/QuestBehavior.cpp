#include "Game/Entity/Quest/QuestBehavior.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"

#include <cstdio>

QuestBehavior::QuestBehavior(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

const BrushId* QuestBehavior::ObjectiveSummaryIcon() const
{
    const IQuest* quest = Quest();
    return quest != nullptr ? &quest->Def().objectiveSummaryIcon : nullptr;
}

IQuest* QuestBehavior::Quest() const
{
    return thisEntity != nullptr ? thisEntity->IQuest() : nullptr;
}

void QuestBehavior::CountText(ValueText& text, int32_t playerIndex) const
{
    text.Format("%d", PerPlayerValue(playerIndex));
}

// A world whose quest schedule holds one quest of the definition, not yet started.
#pragma once

#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityDefIdList.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"

// The scheduled quest, or null when the definition makes none.
inline Entity* ScheduleOnlyQuest(World& world, const char* name)
{
    EntityDefId id;
    id.SetName(name);
    EntityDefIdList ids;
    ids.ids.PushBack(id);
    world.Quests().SetMaxQuestCount(1);
    world.Quests().CreateQuestsInOrder(ids);
    return world.Quests().Quests().First();
}

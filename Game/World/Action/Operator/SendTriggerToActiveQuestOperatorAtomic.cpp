#include "Game/World/Action/Operator/SendTriggerToActiveQuestOperatorAtomic.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Quest/QuestBehavior.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"

void SendTriggerToActiveQuestOperatorAtomic::Read(Archive& archive)
{
    archive.ReadString("triggerLabel", triggerLabel.GetBuffer(), triggerLabel.Capacity());
    ReadEnum(archive, "triggerValue", triggerValue);
}

void SendTriggerToActiveQuestOperatorAtomic::Write(Archive& archive)
{
    archive.WriteString("triggerLabel", triggerLabel.GetBuffer(), triggerLabel.Capacity());
    WriteEnum(archive, "triggerValue", triggerValue);
}

WorldActionResult SendTriggerToActiveQuestOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary,
                                                                Entity* secondary, float, float delayTime,
                                                                float travelTime) const
{
    AssertActsNow(delayTime, travelTime);
    World* world = params.world != nullptr ? params.world : (primary != nullptr ? primary->World() : nullptr);
    QuestBehavior* behavior = world != nullptr ? world->Quests().ActiveBehavior() : nullptr;
    if (behavior == nullptr)
        return WorldActionResult();
    const float value = params.GetValue(triggerValue, primary, secondary);
    behavior->OnTrigger(triggerLabel.GetBuffer(), primary, params, value);
    return WorldActionResult();
}

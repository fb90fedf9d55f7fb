#include "Game/World/Action/Operator/SendTriggerToActiveQuestOperatorAtomic.h"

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

WorldActionResult SendTriggerToActiveQuestOperatorAtomic::Apply(const WorldActionParams&, Entity*, Entity*, float,
                                                                float delayTime, float travelTime) const
{
    AssertActsNow(delayTime, travelTime);
    return WorldActionResult();
}

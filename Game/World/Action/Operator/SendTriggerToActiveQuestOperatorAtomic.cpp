/*
 * Finds the world, asks it for the active quest's behaviour and passes that a labelled trigger
 * with a value. Each step may come up empty, and the trigger is then dropped without an error.
 */
#include "Game/World/Action/Operator/SendTriggerToActiveQuestOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Quest/QuestBehavior.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(SendTriggerToActiveQuestOperatorAtomic)

template <typename Io>
void SendTriggerToActiveQuestOperatorAtomic::Visit(Io& io)
{
    io.String("triggerLabel", triggerLabel.GetBuffer(), triggerLabel.Capacity());
    io.Enum("triggerValue", triggerValue);
}

WorldActionResult SendTriggerToActiveQuestOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary,
                                                                Entity* secondary, float, float delayTime,
                                                                float travelTime) const
{
    AssertActsNow(delayTime, travelTime);
    // The world in params comes first and the primary's is the fallback, so the trigger can work
    // without a primary as long as params names a world.
    World* world = params.world != nullptr ? params.world : (primary != nullptr ? primary->World() : nullptr);
    QuestBehavior* behavior = world != nullptr ? world->Quests().ActiveBehavior() : nullptr;
    if (behavior == nullptr)
        return WorldActionResult();
    const float value = params.GetValue(triggerValue, primary, secondary);
    // The primary is passed on unchecked and may be null when the world came from params, so a
    // behaviour must not count on having one.
    behavior->OnTrigger(triggerLabel.GetBuffer(), primary, params, value);
    return WorldActionResult();
}

/*
 * Keeps a bounded list of listener pointers and passes each event to them on the caller's own
 * stack. The listeners are not owned: whoever adds one must remove it before the log is destroyed.
 */
#include "Game/World/CombatLog/WorldCombatLog.h"

#include "Core/Utility/Output.h"
#include "Game/World/CombatLog/WorldCombatLogListener.h"

WorldCombatLog::WorldCombatLog(World* world)
    : world(world)
{
}

WorldCombatLog::~WorldCombatLog()
{
    ASSERT(_callbacks.Count() == 0);
}

void WorldCombatLog::AddCallback(WorldCombatLogListener* listener)
{
    // A listener added twice would hear every event twice.
    if (!ASSERT_AS(_callbacks.Find(listener) == _callbacks.End(), "Find(newElement) == End()"))
        return;
    if (!ASSERT_AS(_callbacks.CanPushBack(), "CanPushBack()"))
        return;
    _callbacks.PushBack(listener);
}

void WorldCombatLog::RemoveCallback(WorldCombatLogListener* listener)
{
    _callbacks.Remove(listener);
}

void WorldCombatLog::Notify(const WorldCombatLogEvent& event) const
{
    // This walks the live list, so adding or removing an entry during a callback would disturb the
    // iteration.
    for (WorldCombatLogListener* listener : _callbacks)
        listener->OnCombatLogEvent(event);
}

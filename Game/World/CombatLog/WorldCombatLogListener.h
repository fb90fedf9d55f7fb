// A receiver of the world's combat-log events: the statistics and the chat's combat-log view.
#pragma once

class WorldCombatLogEvent;

class WorldCombatLogListener
{
public:
    // Called synchronously while the event's producer runs; a listener must not add or remove
    // listeners from here.
    virtual void OnCombatLogEvent(const WorldCombatLogEvent& event) = 0;

protected:
    ~WorldCombatLogListener() = default;
};

// Recorders of what damage and death tell their surroundings: a combat-log listener that keeps
// each event it hears, and a damage presentation that keeps each floating text, point effect and
// sound it is asked for. Each installs itself for its life.
#pragma once

#include "Game/Entity/Damage/DamagePresentation.h"
#include "Game/World/CombatLog/WorldCombatLog.h"
#include "Game/World/CombatLog/WorldCombatLogEvent.h"
#include "Game/World/CombatLog/WorldCombatLogListener.h"
#include "Game/World/World.h"

#include <string>
#include <vector>

// The log is given this object's address, so the recorder must stay in place while registered, and
// the world must outlive it because the destructor uses it again.
class RecordingCombatLog : public WorldCombatLogListener
{
public:
    explicit RecordingCombatLog(World& world)
        : world(world)
    {
        world.CombatLog().AddCallback(this);
    }
    ~RecordingCombatLog() { world.CombatLog().RemoveCallback(this); }
    RecordingCombatLog(const RecordingCombatLog&) = delete;
    RecordingCombatLog& operator=(const RecordingCombatLog&) = delete;

    void OnCombatLogEvent(const WorldCombatLogEvent& event) override { events.push_back(event); }

    // Returns copies in the order the events were heard, or an empty list when none match.
    std::vector<WorldCombatLogEvent> OfKind(CombatLogEventKind kind) const
    {
        std::vector<WorldCombatLogEvent> found;
        for (const WorldCombatLogEvent& event : events)
        {
            if (event._kind == kind)
                found.push_back(event);
        }
        return found;
    }

    World& world;
    std::vector<WorldCombatLogEvent> events;
};

// The destructor installs null, not whatever was there before, so recorders should not be nested:
// the inner one's end would leave the outer one uninstalled.
class RecordingDamagePresentation : public DamagePresentation
{
public:
    RecordingDamagePresentation() { SetDamagePresentation(this); }
    ~RecordingDamagePresentation() override { SetDamagePresentation(nullptr); }
    RecordingDamagePresentation(const RecordingDamagePresentation&) = delete;
    RecordingDamagePresentation& operator=(const RecordingDamagePresentation&) = delete;

    void AddFloatingText(Entity&, MainViewFloatingTextType type, float value) override
    {
        // The cast drops the fraction toward zero, so 12.9 is recorded as 12 and -0.5 as 0. The
        // entity is not kept.
        calls.push_back(std::string(ToString(type)) + " " + std::to_string(static_cast<int>(value)));
    }
    void StartPointEffect(Entity&, const EffectId&, const SoundId&, UnitMeshPointGroupId, const Vector3*) override
    {
        calls.push_back("PointEffect");
    }
    // The text is fixed whatever sound is passed, so a test can count these calls but not tell the
    // sounds apart.
    void PlaySoundAt(const SoundId&, const Vector3&) override { calls.push_back("DefenseSound"); }
    DefenseResponderType DefenseResponderOf(const Entity&) override { return defenseResponder; }

    // The answer given for every entity; a test sets it before the damage it wants to observe.
    DefenseResponderType defenseResponder = DefenseResponderType::Invalid;
    // Texts, effects and sounds share this list, so their relative order can be checked.
    std::vector<std::string> calls;
};

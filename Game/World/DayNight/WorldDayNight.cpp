/*
 * Runs a state machine on game time: nextStateTime holds the end of the current state, and the
 * time left, the progress and the light blend are worked out from it rather than counted down.
 * OnNewGameStarted sets it up; UpdateTick then gives the warning, changes the state when its time
 * is over and updates the light, in that order. The definition is looked up through the world's
 * script at each use, and without one a tick changes nothing. The state, its end and the warning
 * flag are archived and summed, while the light is rebuilt from them after a load.
 */
#include "Game/World/DayNight/WorldDayNight.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/String/StringLib.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSlots.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Terrain/WorldClientTerrainLight.h"
#include "Game/World/DayNight/WorldDayNightDef.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/Simulation/WorldSimulation.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

namespace
{
bool IsStateValue(WorldDayNightState state)
{
    const int32_t value = static_cast<int32_t>(state);
    return value >= 0 && value < kWorldDayNightStateCount;
}
} // namespace

WorldDayNight::WorldDayNight(World* world)
    : world(world)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(WorldDayNight)

template <typename Io>
void WorldDayNight::Visit(Io& io)
{
    io.Enum("state", state);
    io.Float("nextStateTime", nextStateTime);
    io.Bool("wasWarningRendered", wasWarningRendered);
}

void WorldDayNight::GetChecksum(int32_t& checksum) const
{
    // Unsigned arithmetic lets the sum wrap around, where signed overflow would be undefined.
    const uint32_t sum =
        static_cast<uint32_t>(state) + ComputeFletcher32(nextStateTime) + (wasWarningRendered ? 1u : 0u);
    checksum = static_cast<int32_t>(sum);
}

const WorldDayNightDef* WorldDayNight::Def() const
{
    const WorldScript* script = world->GetScript();
    return script != nullptr ? script->GetDayNightDef() : nullptr;
}

// Null covers three cases at once: no script, no definition, and a state outside the definition's
// table. A caller that gets a pointer therefore knows that Def() is not null either.
const WorldDayNightStateDef* WorldDayNight::CurrentStateDef() const
{
    const WorldDayNightDef* def = Def();
    return def != nullptr ? def->FindStateDef(state) : nullptr;
}

float WorldDayNight::GameTime() const
{
    // The tick times 0.01 in single precision, rounded once: every client gets the same bits.
    return world->GetTimeSeconds();
}

void WorldDayNight::OnNewGameStarted()
{
    ProfilerScope scope("WorldDayNight::OnNewGameStarted");
    const WorldDayNightDef* def = Def();
    if (!ASSERT_AS(def != NULL, "def != NULL"))
        return;
    state = def->initialState;
    // GetStateDuration reads the state set just above. A 40 second state with an initial progress
    // of 0.25, started at time 0, ends at 40 * 0.75 + 0 = 30.
    nextStateTime = GetStateDuration() * (1.0f - def->initialProgressInState) + GameTime();
    wasWarningRendered = false;
    UpdateLighting(true);
}

void WorldDayNight::UpdateTick()
{
    // The warning comes before the change, which clears wasWarningRendered and makes another state
    // the next one to announce.
    Update();
    // The time left is clamped at 0, so the progress is 1 once the end has passed. A state of
    // duration 0 reports progress 0 and does not end by itself.
    if (GetStateProgress() >= 1.0f)
        ChangeToNextState();
    UpdateLighting(false);
}

void WorldDayNight::Update()
{
    const WorldDayNightDef* def = Def();
    const WorldDayNightStateDef* current = CurrentStateDef();
    if (current == nullptr)
        return;
    const WorldDayNightStateDef* next = def->FindStateDef(current->nextState);
    // With a lead time of 10, the warning is due on the first update with 10 seconds or less left;
    // a lead time longer than the state makes it due at the state's first update.
    if (next == nullptr || !next->hasWarningMajorAlert || wasWarningRendered ||
        GetTimeLeftInState() > next->warningLeadTime)
        return;
    if (world->ShouldSendGameSignals())
    {
        GameSignal signal(GameSignalType::ShowMajorAlert);
        signal.majorAlertDef = &next->warningMajorAlert;
        SendGameSignal(signal);
    }
    // Every world notes the warning, shown or not, so that their states stay equal.
    wasWarningRendered = true;
}

void WorldDayNight::ChangeToNextState()
{
    ProfilerScope scope("WorldDayNight:ChangeToNextState");
    if (!ASSERT_AS(Def() != NULL, "def != NULL"))
        return;
    // Detection areas are registered under the state they were made in: all of them leave before
    // the state changes and come back after it.
    world->Simulation().DecrementDetectionOfAllUnits();
    const WorldDayNightStateDef* current = CurrentStateDef();
    // Without a definition for the current state the cycle goes to Invalid, and neither a tick nor
    // a forced change leads out of it again.
    state = current != nullptr ? current->nextState : WorldDayNightState::Invalid;
    // Worked out after the state has changed, so the duration is the new state's. It counts from
    // the present game time, which gives the new state its full length after a forced change too.
    nextStateTime = GetStateDuration() + GameTime();
    wasWarningRendered = false;
    world->Simulation().IncrementDetectionOfAllUnits();
    // The buffs hear of the change only after the new state, its end time and the detection are in
    // place.
    const EntityList& units = world->Simulation().UpdatableUnits();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        if ((*i)->IUnit() != nullptr)
            (*i)->IUnit()->buffs.TriggerDayNightStateChanged();
    }
    WorldClientRoles* client = world->GetWorldClient();
    const WorldDayNightStateDef* entered = CurrentStateDef();
    if (client != nullptr && entered != nullptr)
    {
        client->PlaySound2d(entered->enterStateSound);
        Entity* hero = client->GetActivePlayer().HeroUnit();
        if (hero != nullptr)
        {
            client->PlayUnitDialog(*hero, state == WorldDayNightState::Day ? UnitDialogType::NightToDay
                                                                           : UnitDialogType::DayToNight);
        }
    }
    // Forced, because outside the transition window an unforced update would leave the previous
    // state's light on the terrain.
    UpdateLighting(true);
}

void WorldDayNight::ForceDayNightTransition()
{
    ProfilerScope scope("ForceDayNightTransition");
    ChangeToNextState();
}

void WorldDayNight::UpdateLighting(bool force)
{
    WorldClientRoles* client = world->GetWorldClient();
    WorldClientTerrainLight* light = client != nullptr ? client->GetTerrainLight() : nullptr;
    const WorldDayNightDef* def = Def();
    const WorldDayNightStateDef* current = CurrentStateDef();
    if (light == nullptr || current == nullptr)
        return;
    const float timeLeft = GetTimeLeftInState();
    const float transitionDuration = current->transitionDuration;
    // timeLeft is never below 0, so passing this strict comparison means transitionDuration is
    // positive and the division below is defined. With a 10 second window and 3 seconds left, the
    // blend is 1 - 3 / 10 = 0.7.
    if (transitionDuration > timeLeft)
    {
        const WorldDayNightStateDef* next = def->FindStateDef(current->nextState);
        if (!ASSERT_AS(next != NULL && light->HasLight(current->lightName) && light->HasLight(next->lightName),
                       "currentLightDef != NULL && nextLightDef != NULL") ||
            !ASSERT_AS(transitionDuration > 0.0f, "transitionDuration > 0.f"))
            return;
        light->ApplyLight(current->lightName, next->lightName, 1.0f - timeLeft / transitionDuration);
    }
    else if (force)
    {
        if (!ASSERT_AS(light->HasLight(current->lightName), "currentLightDef != NULL"))
            return;
        // The same light at both ends with a blend of 0 gives the state's own light. It stays the
        // same until the window opens, so ordinary ticks skip this step.
        light->ApplyLight(current->lightName, current->lightName, 0.0f);
    }
}

void WorldDayNight::RestoreNonArchivableState()
{
    const float startTime = RealTime::GetSeconds();
    // The archive holds no light, so it is applied again here, forced in case the loaded time lies
    // outside the transition window.
    UpdateLighting(true);
    OUTPUT_PRINT("WorldDayNight : RestoreNonArchivableState { ElapsedTime:%.2f }",
                 static_cast<double>((RealTime::GetSeconds() - startTime) * 1000.0f));
}

void WorldDayNight::Reset()
{
    state = WorldDayNightState::Invalid;
    nextStateTime = 0.0f;
    wasWarningRendered = false;
}

float WorldDayNight::GetStateDuration() const
{
    const WorldDayNightStateDef* current = CurrentStateDef();
    return current != nullptr ? current->duration : 0.0f;
}

float WorldDayNight::GetTimeLeftInState() const
{
    const float timeLeft = nextStateTime - GameTime();
    return timeLeft > 0.0f ? timeLeft : 0.0f;
}

float WorldDayNight::GetElapsedTimeInState() const
{
    return GetStateDuration() - GetTimeLeftInState();
}

float WorldDayNight::GetStateProgress() const
{
    const float duration = GetStateDuration();
    return duration > 0.0f ? 1.0f - GetTimeLeftInState() / duration : 0.0f;
}

float WorldDayNight::SumDurationsUntilInitialState(WorldDayNightState from, WorldDayNightState counted) const
{
    // Callers come here only after finding a state's definition, so Def() is not null, and they
    // pass that state as counted, which makes it a valid index.
    const WorldDayNightDef& def = *Def();
    // A definition whose states never lead back to the initial one would be followed forever:
    // each state counts once, and Invalid ends the walk.
    bool isCounted[kWorldDayNightStateCount] = {};
    isCounted[static_cast<int32_t>(counted)] = true;
    float sum = 0.0f;
    for (WorldDayNightState each = from;
         each != def.initialState && IsStateValue(each) && !isCounted[static_cast<int32_t>(each)];)
    {
        isCounted[static_cast<int32_t>(each)] = true;
        const WorldDayNightStateDef& stateDef = *def.FindStateDef(each);
        sum += stateDef.duration;
        each = stateDef.nextState;
    }
    return sum;
}

float WorldDayNight::GetCycleDuration() const
{
    const WorldDayNightDef* def = Def();
    const WorldDayNightStateDef* initial = def != nullptr ? def->FindStateDef(def->initialState) : nullptr;
    if (initial == nullptr)
        return 0.0f;
    // With Day as the initial state lasting 60 and Night lasting 40, the walk from Night adds 40
    // and stops at Day: 60 + 40 = 100.
    return initial->duration + SumDurationsUntilInitialState(initial->nextState, def->initialState);
}

float WorldDayNight::GetTimeUntilInitialState() const
{
    const float timeLeft = GetTimeLeftInState();
    const WorldDayNightStateDef* current = CurrentStateDef();
    if (!ASSERT_AS(state != WorldDayNightState::Invalid, "state != WorldDayNightState::Invalid") || current == nullptr)
        return timeLeft;
    // In that same cycle, Day with 20 seconds left gives 20 + 40 = 60, and Night with 15 left
    // gives 15 + 0, as its next state is already the initial one.
    return timeLeft + SumDurationsUntilInitialState(current->nextState, state);
}

bool WorldDayNight::IsDay() const
{
    switch (state)
    {
    case WorldDayNightState::Day:
    case WorldDayNightState::Invalid:
        return true;
    case WorldDayNightState::Night:
        return false;
    }
    ASSERT(false);
    return false;
}

float WorldDayNight::GetDetectionRangeScalar() const
{
    const WorldDayNightStateDef* current = CurrentStateDef();
    return current != nullptr ? current->detectionRangeScalar : 1.0f;
}

const BrushId* WorldDayNight::GetStateIcon() const
{
    if (g_worldConst == nullptr)
        return nullptr;
    const DayNightStateData* data = g_worldConst->dayNight.FindStateData(state);
    return data != nullptr ? &data->icon : nullptr;
}

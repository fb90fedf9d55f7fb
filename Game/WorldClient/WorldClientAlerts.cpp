/*
 * Builds alerts, filters them by their type's constants and keeps the accepted ones oldest first
 * in a list of fixed capacity. Both adders for the world stamp the current time and go through
 * AddAlert; Update and RemoveAlertsOfUnit take alerts out again. Times come from the world's tick,
 * so alerts age only as it advances.
 */
#include "Game/WorldClient/WorldClientAlerts.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Sound/PlaySoundParams.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"
#include "Game/WorldClient/WorldClientAlertData.h"

WorldClientAlerts::WorldClientAlerts(WorldClient& client_)
    : client(client_)
{
    Reset();
}

WorldClientAlertData* WorldClientAlerts::FindData(WorldClientAlertType alertType)
{
    const int32_t index = static_cast<int32_t>(alertType);
    if (!ASSERT_AS(index >= 0 && index < kWorldClientAlertTypeCount, "false") || g_worldConst == nullptr)
        return nullptr;
    return &g_worldConst->userInterface.alertDatas[index];
}

float WorldClientAlerts::Now() const
{
    const World* world = client.GetWorld();
    // A tick is 0.01 game seconds: tick 250 gives 2.5.
    return world != nullptr ? static_cast<float>(world->GetTick()) * 0.01f : 0.0f;
}

void WorldClientAlerts::AddUnitAlert(Entity* unit, WorldClientAlertType alertType)
{
    WorldClientAlert alert;
    alert.alertType = alertType;
    alert.startTime = Now();
    // A null unit leaves the alert without an anchor, so its duration alone ends it.
    alert.anchorUnit.id = unit != nullptr ? unit->GetId() : kNoEntityId;
    AddAlert(alert);
}

void WorldClientAlerts::AddPositionAlert(const Vector3& position)
{
    WorldClientAlert alert;
    alert.alertType = WorldClientAlertType::QuestObjectivePosition;
    alert.startTime = Now();
    alert.position = position;
    AddAlert(alert);
}

void WorldClientAlerts::AddAlert(const WorldClientAlert& alert)
{
    WorldClientAlertData* data = FindData(alert.alertType);
    // Expiry is tested before the throttle time is touched, so an alert on an undetected unit does
    // not hold back the next one.
    if (data == nullptr || IsExpired(alert))
        return;
    const float now = Now();
    // A reference, so that the assignment below reaches the array. With a throttle of 5 and a last
    // alert at 10, one at 14 is dropped without extending the wait, and one at 15 passes.
    float& lastAcceptedTime = lastAcceptedTimes[static_cast<int32_t>(alert.alertType)];
    // The never-time plus a throttle stays the lowest float: the first alert always passes.
    if (now < lastAcceptedTime + data->throttleTime)
        return;
    lastAcceptedTime = now;
    if (!alerts.CanPushBack())
        alerts.Erase(alerts.Begin());
    alerts.PushBack(alert);
    // Tools and tests run clients without sound.
    if (g_soundSystem != nullptr)
    {
        PlaySoundParams params;
        params.def = data->startSound.GetSoundDef();
        params.volume = 1.0f;
        g_soundSystem->PlaySound2d(params);
    }
    displayIndex = 0;
}

void WorldClientAlerts::Update()
{
    ProfilerScope scope("WorldClientAlerts::Update");
    // Runs backwards, so that an erase shifts only entries already checked.
    for (int32_t i = alerts.Count() - 1; i >= 0; --i)
        if (IsExpired(alerts[i]))
            alerts.Erase(alerts.Begin() + i);
}

void WorldClientAlerts::RemoveAlertsOfUnit(const Entity* unit)
{
    if (unit == nullptr)
        return;
    for (int32_t i = alerts.Count() - 1; i >= 0; --i)
        if (alerts[i].anchorUnit.id == unit->GetId())
            alerts.Erase(alerts.Begin() + i);
}

float WorldClientAlerts::TimeElapsed(const WorldClientAlert& alert) const
{
    const float timeElapsed = Now() - alert.startTime;
    ASSERT_AS(timeElapsed >= 0.f, "timeElapsed >= 0.f");
    return timeElapsed;
}

bool WorldClientAlerts::IsExpired(const WorldClientAlert& alert) const
{
    const WorldClientAlertData* data = FindData(alert.alertType);
    // An alert exactly as old as its duration still lives. Without constants for its type it
    // counts as expired.
    if (data == nullptr || TimeElapsed(alert) > data->duration)
        return true;
    if (!alert.HasAnchorUnit())
        return false;
    World* world = client.GetWorld();
    const Entity* anchor =
        world != nullptr ? world->Entities().FindEntity(alert.anchorUnit.id, EntityType::Unit) : nullptr;
    // A unit gone from the world ends the alert as one out of sight does; the null test must come
    // first.
    return anchor == nullptr || !client.GetActivePlayer().IsUnitDetected(anchor);
}

void WorldClientAlerts::Reset()
{
    for (int32_t i = 0; i < kWorldClientAlertTypeCount; ++i)
        lastAcceptedTimes[i] = kNeverTime;
    // Alerts of a match that ended name units of a world that is gone.
    alerts.Clear();
    displayIndex = -1;
    displayTime = kNeverTime;
}

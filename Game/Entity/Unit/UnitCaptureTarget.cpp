/*
 * Keeps an objective's capture state and advances it once per tick. SetCaptureSource links or
 * unlinks the capturer on both ends and decides whether stored progress survives. Update then
 * measures the time passed and either adds progress for the attached capturer or hands over to
 * Decay. When the share reaches 1, CompleteCapture changes the team, pays the rewards and tells
 * the listeners, in that order. Code that writes the checksummed fields relies on the kept sum
 * being marked in the same call.
 */
#include "Game/Entity/Unit/UnitCaptureTarget.h"

#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Damage/DamagePresentation.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitCaptureEvents.h"
#include "Game/Entity/Unit/UnitCaptureTargetDef.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientAlertSink.h"
#include "Game/WorldClient/WorldClientRoles.h"

namespace
{
// The slow phase yields this share, the normal phase the rest.
constexpr float kSlowPhaseShare = 0.03f;
// Adds up to 1 with the slow share, so a capture that runs both phases in full from zero ends at
// 100 percent.
constexpr float kNormalPhaseShare = 0.97f;

// Gives -1 for no entity and for an entity that is not a unit, the same value capturingTeamIndex
// uses for none.
int32_t TeamOf(const Entity* unit)
{
    return unit != nullptr && unit->IUnit() != nullptr ? unit->IUnit()->ownership.TeamIndex() : -1;
}
} // namespace

UnitCaptureTarget::UnitCaptureTarget(Entity* thisEntity, const UnitCaptureTargetDef& def)
    : thisEntity(thisEntity)
    , def(def)
{
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UnitCaptureTarget)

template <typename Io>
void UnitCaptureTarget::Visit(Io& io)
{
    io.Float("slowCaptureStartTime", slowCaptureStartTime);
    io.Float("capturePercentage", capturePercentage);
    io.Int("capturingTeamIndex", capturingTeamIndex);
    WorldEntities* entities = io.Entities();
    // Without a set of entities the reference cannot be resolved, so the key is skipped and
    // captureSource keeps its value.
    if (entities != nullptr)
        io.EntityReference(*entities, "captureSource", &captureSource, EntityType::Unit);
    io.Float("lastUpdateTime", lastUpdateTime);
    wholeSum.MarkChanged();
    // Whether the effect runs is not archived. Clearing the flag after a read lets the next update
    // in the normal phase start it again.
    if (io.IsReading())
        isProgressEffectStarted = false;
}

// Keeps the two ends in step: the capturer's own component is told first, then this side stores
// the pointer. Detaching leaves the percentage and the team alone; the next Update decides what
// becomes of them.
void UnitCaptureTarget::SetCaptureSource(Entity* source)
{
    World* world = thisEntity->World();
    if (source != nullptr)
    {
        // A second capturer is refused before anything changes, so the current one must be
        // detached with null first.
        if (!ASSERT_AS(captureSource == NULL, "captureSource == NULL") || !ASSERT(source->IUnit() != NULL))
            return;
        source->IUnit()->captureSource.SetCaptureTarget(thisEntity);
    }
    else if (captureSource != nullptr)
        captureSource->IUnit()->captureSource.ClearCaptureTarget(thisEntity);
    captureSource = source;
    wholeSum.MarkChanged();
    if (source != nullptr)
    {
        const int32_t team = TeamOf(source);
        // Progress belongs to a team, not to a capturer. With 0.4 stored for team 0, another
        // capturer of team 0 goes on from 0.4, while one of team 1 starts at 0.
        if (team != capturingTeamIndex)
        {
            capturingTeamIndex = team;
            capturePercentage = 0.0f;
        }
        // The slow phase starts over with each capturer, even when the progress was kept.
        slowCaptureStartTime = world != nullptr ? world->GetTimeSeconds() : 0.0f;
        const int32_t ownTeam = TeamOf(thisEntity);
        WorldClientRoles* client = world != nullptr ? world->GetWorldClient() : nullptr;
        // The alert is for the side about to lose the objective: the capturer must have a team
        // other than the objective's, and the viewing player must be on the objective's team.
        if (team != -1 && team != ownTeam && client != nullptr)
        {
            // A replay's viewer may have no player of its own.
            const Entity* activePlayer = world->Players().GetPlayerOrNone(client->GetActivePlayer().PlayerIndex());
            if (activePlayer != nullptr && activePlayer->IPlayer()->teamIndex == ownTeam)
                client->GetAlerts().AddUnitAlert(thisEntity, WorldClientAlertType::TeamPointBeingCaptured);
        }
    }
    else if (world != nullptr && world->GetWorldClient() != nullptr)
    {
        // The looped progress effect winds down as it ends.
        progressEffectHook.StartCleanUp();
        // Lets the next capture start the effect anew when it reaches its normal phase.
        isProgressEffectStarted = false;
    }
}

void UnitCaptureTarget::Update()
{
    World* world = thisEntity->World();
    // Units that are no capture target leave before the sum is marked, so their kept checksum
    // stays valid from tick to tick.
    if (!def.isCaptureTarget || world == nullptr)
        return;
    wholeSum.MarkChanged();
    const float now = world->GetTimeSeconds();
    // Time before the capturer came must not count for it. With the last update at 10.0, a
    // capturer attached at 10.05 and now at 10.1, dt is 0.05 and not 0.1.
    const float dt = now - Max(lastUpdateTime, slowCaptureStartTime);
    lastUpdateTime = now;
    if (captureSource == nullptr)
    {
        Decay(dt);
        return;
    }
    const float elapsed = now - slowCaptureStartTime;
    float amount = 1.0f;
    // The phase follows from the time since attaching, not from the percentage. With 3 s slow and
    // 6 s normal, a capture resumed at 0.5 first gains 0.03 in 3 s, then needs 0.47 / 0.97 * 6,
    // about 2.9 s. A negative slow time skips this branch, since elapsed is not below 0.
    if (def.slowCaptureRateTime >= elapsed)
    {
        // For 3 s and a tick of 0.1 s this adds 0.001, which makes 0.03 after 30 ticks.
        if (def.slowCaptureRateTime > 0.0f)
            amount = (1.0f / def.slowCaptureRateTime) * kSlowPhaseShare * dt;
    }
    else
    {
        // For 6 s and a tick of 0.1 s this adds about 0.0162. If the time is not positive, amount
        // stays 1 and the capture completes in this tick.
        if (def.normalCaptureRateTime > 0.0f)
            amount = (1.0f / def.normalCaptureRateTime) * kNormalPhaseShare * dt;
        // The flag keeps the looped effect from being started again on every tick of the normal
        // phase.
        if (world->GetWorldClient() != nullptr && !isProgressEffectStarted)
        {
            const UnitConstEffect& effect = def.captureProgressEffect;
            progressEffectHook.Start(&effect.effectId, &effect.soundId, effect.canPlayIfNotDetected, effect.attachPoint,
                                     nullptr, MeshPointId::Invalid, false);
            isProgressEffectStarted = true;
        }
    }
    // The clamp stops an overshooting last step at exactly 1, the value CompleteCapture asserts.
    capturePercentage = Clamp(capturePercentage + amount, 0.0f, 1.0f);
    if (capturePercentage >= 1.0f)
        CompleteCapture();
}

// Expects that no capturer is attached. Without decay the progress is dropped at the first update
// after detaching, so a capturer of the same team who attaches before that update still finds it.
void UnitCaptureTarget::Decay(float dt)
{
    ASSERT_AS(!IsCurrentlyBeingCaptured(), "!IsCurrentlyBeingCaptured()");
    if (def.hasProgressDecay && def.decayTime > 0.0f)
    {
        // The rate is measured against a full bar: with a decayTime of 10 s, a stored 0.6 is gone
        // after 6 s.
        const float amountDecayed = (1.0f / def.decayTime) * dt;
        ASSERT_AS(amountDecayed >= 0.f, "amountDecayed >= 0.f");
        capturePercentage = Clamp(capturePercentage - amountDecayed, 0.0f, 1.0f);
    }
    else
        capturePercentage = 0.0f;
    // Once nothing is left, no team owns the progress any more.
    if (capturePercentage <= 0.0f)
        capturingTeamIndex = -1;
}

void UnitCaptureTarget::CompleteCapture()
{
    if (!ASSERT_AS(capturePercentage >= 1.f, "capturePercentage >= 1.f") ||
        !ASSERT_AS(captureSource != NULL, "captureSource != NULL"))
        return;
    // The source's buffs may detach it in reaction to the capture.
    Entity* source = captureSource;
    IUnit* sourceUnit = source->IUnit();
    IUnit* unit = thisEntity->IUnit();
    World* world = thisEntity->World();
    // Read before the team changes below, because the quest is told which team held the objective
    // until now.
    const int32_t previousTeam = unit->ownership.TeamIndex();
    const int32_t sourceTeam = sourceUnit->ownership.TeamIndex();
    if (sourceTeam != previousTeam)
        unit->ownership.SetTeamIndex(sourceTeam);
    // The player gates both rewards: with rewards switched off, or a capturer without a player,
    // neither gold nor experience is given.
    Entity* player = def.captureGivesReward ? sourceUnit->ownership.GetPlayer() : nullptr;
    if (player != nullptr)
    {
        // The gold amount decides whether the asset reward is paid at all.
        if (def.captureCompletedAssetReward.GetGold() > 0.0f)
            player->IPlayer()->economy.AddAssets(EconomyReason::CaptureIncome, def.captureCompletedAssetReward);
        if (def.captureCompletedExperienceReward != 0.0f && sourceUnit->experience.CanAddExperiencePoints())
            sourceUnit->experience.AddExperiencePoints(def.captureCompletedExperienceReward, true, true);
    }
    if (world->GetWorldClient() != nullptr)
        GetDamagePresentation().StartPointEffect(*thisEntity, def.captureCompletedEffectId, def.captureCompletedSoundId,
                                                 UnitMeshPointGroupId::Invalid, nullptr);
    UnitCaptureEvents& events = GetUnitCaptureEvents();
    // The listeners come last, so they find the new team and the paid rewards in place. They are
    // given the local source, which stays set even if one of them detaches the capturer.
    events.OnCaptureFinished(*thisEntity, *source);
    world->Quests().OnUnitCaptured(previousTeam, *thisEntity, *source);
    events.OnTargetCaptureFinishedByCurrentSpawner(*source, *thisEntity);
}

void UnitCaptureTarget::OnCreated()
{
    progressEffectHook.SetOwnerEntity(thisEntity);
}

void UnitCaptureTarget::OnReleased()
{
    progressEffectHook.ClearOwnerEntity(thisEntity);
}

void UnitCaptureTarget::RestoreNonArchivableState()
{
    // Binds only a hook that has no owner yet, so calling this on a unit that is already bound
    // changes nothing.
    if (progressEffectHook.GetOwnerEntity() == nullptr)
        progressEffectHook.SetOwnerEntity(thisEntity);
}

void UnitCaptureTarget::UpdateEffectHook()
{
    if (progressEffectHook.GetOwnerEntity() != nullptr)
        progressEffectHook.Update();
}

bool UnitCaptureTarget::ShouldShowProgress() const
{
    const World* world = thisEntity->World();
    WorldClientRoles* client = world != nullptr ? world->GetWorldClient() : nullptr;
    if (captureSource != nullptr && client != nullptr && client->GetActivePlayer().IsUnitDetected(captureSource))
        return true;
    // Also covers a capturer the player does not detect, once decaying progress is stored. Without
    // decay, leftover progress is not shown, as the next update drops it.
    return def.hasProgressDecay && capturePercentage > 0.0f;
}

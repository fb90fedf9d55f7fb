/*
 * Flies an effect along an arc and hands over to an impact effect at the end. Progress turns the
 * owner's clock into a share of the flight, and both Update and GetBasis build on it, so the place
 * on the arc is derived from the start time and not stepped from update to update. Update runs the
 * base update first, which sets that start time, and then handles arrival.
 */
#include "Game/Effect/ProjectileEffect.h"

#include "Core/Effect/Effect.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix33.h"
#include "Core/Utility/Output.h"
#include "Game/Effect/PointEffectParams.h"
#include "Game/Effect/ProjectileEffectParams.h"
#include "Game/Effect/WorldEffects.h"

void ProjectileEffect::Initialise(WorldEffects& owner, const ProjectileEffectParams& params)
{
    WorldEffect::Initialise(owner, params.effectId, params.soundId, params.delay);
    sourceBasis = params.sourceBasis;
    targetBasis = params.targetBasis;
    travelTime = params.travelTime;
    launchAngle = params.launchAngle;
    impactEffectId = params.impactEffectId;
    impactSoundId = params.impactSoundId;
    arrived = false;
    removalTime = -1.0f;
}

float ProjectileEffect::Progress() const
{
    // Not launched yet, whatever the clock says: a launch at time 0 is a launch too.
    if (StartTime() == kNotStarted)
        return 0.0f;
    if (travelTime <= 0.0f)
        return 1.0f;
    const float time = Owner().GetTime();
    ASSERT_AS(StartTime() <= time, "StartTime() <= worldEffects->GetTime()");
    return Clamp((time - StartTime()) / travelTime, 0.0f, 1.0f);
}

bool ProjectileEffect::Update()
{
    const bool isAlive = WorldEffect::Update();
    // In flight the base class decides, so an effect that ends early takes the projectile with it
    // and no impact is made. From arrival on only removalTime counts.
    if (Progress() < 1.0f)
        return isAlive;
    const float time = Owner().GetTime();
    // Both times are taken once, at the first update that finds the flight over: arrival seen at
    // 12 gives removal at 17.
    if (cleanUpStartTime < 0.0f)
        cleanUpStartTime = GetEffect() != nullptr ? GetEffect()->timeElapsed : 0.0f;
    if (removalTime < 0.0f)
        removalTime = time + kRemovalDelay;
    if (!arrived)
    {
        // Set whether or not the impact can be seen, so the impact gets a single chance and does
        // not show up late.
        arrived = true;
        if (targetBasis.IsPotentiallyVisible())
            Owner().CreatePointEffect(PointEffectParams(impactEffectId, impactSoundId,
                                                        WorldEffectBasis::AttachToMeshPoint(GetBasis(), targetBasis)));
    }
    return time < removalTime;
}

bool ProjectileEffect::IsInView(Camera& camera)
{
    if (arrived)
        return targetBasis.IsInView(camera);
    return sourceBasis.IsInView(camera) || targetBasis.IsInView(camera);
}

Basis ProjectileEffect::GetBasis()
{
    const Basis target = targetBasis.GetWorldBasis();
    if (travelTime <= 0.0f)
        return target;
    const Vector3 from = sourceBasis.GetWorldBasis().position;
    const Vector3& to = target.position;
    const float progress = Progress();
    const float flown = progress * travelTime;
    // Level speed along the line, and the climb and fall that bring the arc back to it at arrival.
    const float speed = (to - from).Length() / travelTime;
    const float climb = static_cast<float>(CMath::Tan(launchAngle)) * speed;
    // Chosen so that the height is zero again at arrival. With 20 units to fly in 2 seconds at a
    // tangent of 1, speed, climb and fall are all 10: the height is 5 after 1 second and 0 after
    // 2.
    const float fall = 2.0f * (climb * travelTime) / (travelTime * travelTime);
    const Vector3 offset(0.0f, flown * flown * (-0.5f * fall) + flown * climb, flown * speed);
    // Nose up by the launch angle at the start, down by it at arrival.
    const float pitch = launchAngle + progress * (-2.0f * launchAngle);
    Matrix33 rotation;
    rotation.SetRotationX(-pitch);
    const Basis frame(from, to, Vector3(0.0f, 1.0f, 0.0f));
    return Basis::Combine(Basis(rotation, offset), frame);
}

Basis ProjectileEffect::GetBeamEndBasis()
{
    return targetBasis.GetWorldBasis();
}

void ProjectileEffect::ReleaseEntity(const Entity& entity)
{
    sourceBasis.FreezeIfOn(entity);
    targetBasis.FreezeIfOn(entity);
}

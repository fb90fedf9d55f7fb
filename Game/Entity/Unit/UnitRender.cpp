/*
 * Works out each frame whether and where the main view shows a unit, and eases its drawn scale
 * toward a target. UpdateVisibility drives the frame: it stamps the tick, decides visibility, and
 * for a shown unit projects the positions that the getters later return. Those stored positions
 * count only while the tick equals the clock's current frame, which IsTickValid checks. The shader
 * and render group queries stand apart from this and ask the unit's first overriding buff before
 * its mesh.
 */
#include "Game/Entity/Unit/UnitRender.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Box.h"
#include "Core/Math/Circle.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Vector2.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Damage/UnitCombatValues.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitRenderClock.h"
#include "Game/Entity/Unit/UnitRenderDef.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

UnitRender::UnitRender(IUnit& unit_, const UnitRenderDef& def_)
    : unit(unit_)
    , def(def_)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(UnitRender)

template <typename Io>
void UnitRender::Visit(Io& io)
{
    io.Float("scaleAdjust", scaleAdjust);
    // The visual scale still follows the old value at this point; RestoreNonArchivableState brings
    // it in line after a read.
    scaleAdjustSum.MarkChanged();
}

void UnitRender::RandomizeScale()
{
    World* world = unit.ThisEntity()->World();
    if (!ASSERT_AS(world != nullptr, "thisEntity->World() != NULL") ||
        !ASSERT_AS(world->IsRandModifiable(), "thisEntity->World()->IsRandModifiable()"))
        return;
    // The draw uses the world's shared stream, so it comes only after the check that the stream
    // may be modified now. When a check fails, both scales keep their values.
    scaleAdjust = def.visualScaleAdjustRange.Random(world->GetRandomStream());
    scaleAdjustSum.MarkChanged();
    // The size modifier is left out here, so a unit created with one eases from this scale to its
    // target in UpdateScale.
    visualScale = unit.Def()->movePhysics.scale * scaleAdjust;
}

void UnitRender::RestoreNonArchivableState()
{
    visualScale = unit.Def()->movePhysics.scale * scaleAdjust;
}

float UnitRender::SizeFactor(float sizeModifier)
{
    // The two branches meet at 1 and mirror each other: 0.5 gives 1.5, -0.5 gives 1 / 1.5, about
    // 0.67, and -1 gives 0.5. However negative the modifier, the factor stays above 0.
    return sizeModifier >= 0.0f ? 1.0f + sizeModifier : 1.0f / (1.0f - sizeModifier);
}

void UnitRender::UpdateScale(float seconds)
{
    const float sizeModifier = UnitModifierTotal(unit, UnitFloatModifierType::MeshScaleScalar);
    const float target = unit.Def()->movePhysics.scale * scaleAdjust * SizeFactor(sizeModifier);
    const float rate = g_worldConst != nullptr ? g_worldConst->render.scaleRate : 0.0f;
    // Without world constants the rate is 0 and the scale stands still. With a rate of 2 and 0.05
    // seconds the step is 0.1, so a scale of 1.0 with target 1.05 stops at 1.05 rather than
    // passing it.
    const float step = Max(rate * seconds, 0.0f);
    if (visualScale < target)
        visualScale = Min(visualScale + step, target);
    else if (visualScale > target)
        visualScale = Max(visualScale - step, target);
}

bool UnitRender::IsHiddenAtThisTimeOfDay() const
{
    const UnitMetaData* placement = unit.MetaData();
    const World* world = unit.ThisEntity()->World();
    // A unit without a placement record is never hidden by the time of day.
    if (placement == nullptr || world == nullptr)
        return false;
    const bool isNight = world->GetDayNightState() == WorldDayNightState::Night;
    return isNight ? !placement->visibleDuringNight : !placement->visibleDuringDay;
}

bool UnitRender::IsVisibleToCamera(const Camera& camera) const
{
    ProfilerScope scope("IsVisibleToCamera");
    const UnitRenderSphere sphere = unit.renderBounds.GetBoundingSphere();
    return camera.frustrum.IsSphereVisible(Circle(sphere.center, sphere.radius));
}

bool UnitRender::IsVisibleToEitherCamera(const Camera& cameraA, const Camera& cameraB) const
{
    const UnitRenderSphere sphere = unit.renderBounds.GetBoundingSphere();
    const Circle circle(sphere.center, sphere.radius);
    return cameraA.frustrum.IsSphereVisible(circle) || cameraB.frustrum.IsSphereVisible(circle);
}

bool UnitRender::IsBuffEntityVisible(int32_t frame) const
{
    // A buff whose children cause visibility shows its owner where a unit its children sit on shows.
    for (const Entity* buff : unit.buffs.VisibilityChildrenBuffs())
    {
        const IBuff* part = buff != nullptr ? buff->IBuff() : nullptr;
        if (part == nullptr)
            continue;
        for (const Entity* child : part->ChildBuffs())
        {
            const Entity* holder = child != nullptr && child->IBuff() != nullptr ? child->IBuff()->Owner() : nullptr;
            const IUnit* held = holder != nullptr ? holder->IUnit() : nullptr;
            // The tick comparison matters because a unit not updated this frame still carries the
            // visibility of an earlier one. The unit itself is skipped, since it cannot be the
            // reason for its own showing.
            if (held != nullptr && held != &unit && held->render.tick == frame && held->render.isVisibleInMainView)
                return true;
        }
    }
    return false;
}

void UnitRender::UpdateVisibility(int32_t frame, Camera& camera, bool secondPass)
{
    if (!secondPass)
    {
        ASSERT_AS(frame != tick, "tick != _tick");
        tick = frame;
        // Both flags are cleared before any return, so a unit that stays hidden cannot pass off an
        // old screen position as this frame's. UpdateScreenPosition also expects to find this flag
        // false.
        isInFrontOfCamera = false;
        isVisibleInMainView = false;
        // This return settles the first pass only: the second does not ask the time of day, so a
        // buff can still show the unit.
        if (IsHiddenAtThisTimeOfDay())
            return;
        isVisibleInMainView = IsVisibleToCamera(camera);
        // The box is a second chance for a unit with a mesh whose sphere failed the test; a box
        // only partly inside the frustum counts as visible.
        if (!isVisibleInMainView && unit.mesh.GetMesh() != nullptr)
            isVisibleInMainView = camera.frustrum.ClassifyBox(unit.renderBounds.GetBoundingBox()) != Frustrum::kOutside;
    }
    else
    {
        // The second pass is meant for units still hidden; returning here keeps a shown unit from
        // being projected and refreshed twice.
        if (!ASSERT_AS(!isVisibleInMainView, "!isVisibleInMainView"))
            return;
        isVisibleInMainView = IsBuffEntityVisible(frame);
    }
    if (!isVisibleInMainView)
        return;
    UpdateScreenPosition(camera);
    unit.UpdateVisiblePresentation();
}

void UnitRender::UpdateScreenPosition(Camera& camera)
{
    ASSERT_AS(IsTickValid(), "IsTickValid()");
    ASSERT_AS(isVisibleInMainView, "isVisibleInMainView");
    ASSERT_AS(!isInFrontOfCamera, "!isInFrontOfCamera");
    const Vector3 position = unit.DrawnBasis().position;
    distanceToCamera = (position - camera.GetPosition()).Length();
    Vector3 pixel;
    isInFrontOfCamera = camera.IsInFront(position);
    // Behind the camera the stored pixel values stay as they were, and IsScreenPosValid answers
    // false.
    if (isInFrontOfCamera)
    {
        camera.WorldToScreen(position, pixel);
        screenX = static_cast<int32_t>(Round(pixel.x));
        screenY = static_cast<int32_t>(Round(pixel.y));
        screenDepth = static_cast<int32_t>(Round(pixel.z));
    }
    const Box box = unit.renderBounds.GetBoundingBox();
    const UnitUserInterfaceDef& ui = unit.Def()->ui;
    const Vector3 up(0.0f, 1.0f, 0.0f);
    const Vector3 viewAxis = camera.basis.rotation.GetRow(2);
    const float horizontalExtent = Max(box.halfExtents.x, box.halfExtents.z);
    // The anchor starts at the box centre and moves up and along the camera's third axis in
    // proportion to the box. With half extents (1, 2, 3), a height scalar of 1.5 and a depth
    // scalar of 0.5, it lies 3 up and 1.5 along that axis.
    const Vector3 anchor = box.basis.position + up * (box.halfExtents.y * ui.mainViewOverlayHeightScalar) +
                           viewAxis * (horizontalExtent * ui.mainViewOverlayDepthScalar);
    Vector3 overlayPixel;
    // The anchor is tested separately because its offset can put it on the other side of the
    // camera from the unit's position. When it is not in front, the overlay keeps its last pixels
    // and the status position is derived from those.
    if (camera.IsInFront(anchor))
    {
        camera.WorldToScreen(anchor, overlayPixel);
        overlayX = static_cast<int32_t>(Round(overlayPixel.x));
        overlayY = static_cast<int32_t>(Round(overlayPixel.y));
    }
    int32_t statusOffset = 0;
    if (g_worldConst != nullptr)
        statusOffset = unit.IsHero() ? g_worldConst->render.heroStatusOffset : g_worldConst->render.nonHeroStatusOffset;
    statusX = overlayX;
    statusY = overlayY - statusOffset;
}

int32_t UnitRender::CurrentFrame() const
{
    const UnitRenderClock* clock = unit.RenderClock();
    return clock != nullptr ? clock->GetFrameCounter() : -1;
}

bool UnitRender::IsTickValid() const
{
    // The test for -1 is needed because CurrentFrame also answers -1 without a clock; a unit never
    // updated would otherwise match it.
    return tick != -1 && tick == CurrentFrame();
}

bool UnitRender::IsScreenPosValid() const
{
    return IsTickValid() && isInFrontOfCamera;
}

bool UnitRender::IsVisibleAndDetected(const Entity* activePlayer) const
{
    if (!IsTickValid() || !isVisibleInMainView)
        return false;
    const IPlayer* player = activePlayer != nullptr ? activePlayer->IPlayer() : nullptr;
    // Without an active player the detection question is asked for team -1.
    const int32_t teamIndex = player != nullptr ? player->teamIndex : -1;
    return unit.detect.IsDetectedByTeam(teamIndex);
}

Point UnitRender::GetScreenPosition() const
{
    ASSERT_AS(IsScreenPosValid(), "IsScreenPosValid()");
    return Point(overlayX, overlayY);
}

Point UnitRender::GetStatusPosition() const
{
    ASSERT_AS(IsScreenPosValid(), "IsScreenPosValid()");
    return Point(statusX, statusY);
}

// Projects afresh with the given camera, so it depends neither on UpdateVisibility nor on the
// current tick.
Circle2 UnitRender::GetScreenCircle(Camera& camera) const
{
    if (unit.skins.GetCurrentSkinDef() == nullptr)
        return Circle2();
    const Basis& basis = unit.DrawnBasis();
    Vector3 centre;
    if (!camera.IsInFront(basis.position))
        return Circle2();
    camera.WorldToScreen(basis.position, centre);
    const float radius = unit.renderBounds.GetBoundingSphere().radius;
    float screenRadius = 0.0f;
    for (int32_t axis = 0; axis < 3; ++axis)
    {
        Vector3 direction = basis.rotation.GetRow(axis);
        const float length = direction.Length();
        // An axis of zero length has no direction and would divide by zero below.
        if (length <= 0.0f)
            continue;
        Vector3 edge = centre;
        // Dividing by the length makes the offset equal the radius however long the axis is:
        // radius 3 and length 2 give a factor of 1.5, hence an offset of 3. The longest of the
        // projected offsets becomes the circle's radius.
        camera.WorldToScreen(basis.position + direction * (radius / length), edge);
        screenRadius = Max(screenRadius, Vector2(edge.x - centre.x, edge.y - centre.y).Length());
    }
    return Circle2(Vector2(centre.x, centre.y), screenRadius);
}

const BuffOverrideShaderDef* UnitRender::FirstShaderOverride() const
{
    // Only the first buff in the list counts; the shader type, the texture and the blending all
    // come from it, so they always agree.
    const Entity* buff = unit.buffs.OverrideShaderBuffs().First();
    return buff != nullptr && buff->IBuff() != nullptr ? &buff->IBuff()->Def().overrideShader : nullptr;
}

UnitMeshShaderType UnitRender::GetShaderType() const
{
    const BuffOverrideShaderDef* shaderOverride = FirstShaderOverride();
    return shaderOverride != nullptr ? shaderOverride->shaderType : unit.mesh.GetShaderType();
}

MeshTextureOverrides UnitRender::GetShaderOverrideValues() const
{
    MeshTextureOverrides overrides;
    const BuffOverrideShaderDef* shaderOverride = FirstShaderOverride();
    if (shaderOverride == nullptr)
        return overrides;
    switch (shaderOverride->shaderType)
    {
    case UnitMeshShaderType::MatCap:
        overrides.matCapMap = shaderOverride->Texture0();
        break;
    case UnitMeshShaderType::RimLight:
        overrides.rimLightMap = shaderOverride->Texture0();
        break;
    case UnitMeshShaderType::SurfaceBlend:
        overrides.surfaceBlendMap = shaderOverride->Texture0();
        break;
    // Other shader types take no texture from the buff.
    default:
        break;
    }
    return overrides;
}

int32_t UnitRender::GetRenderGroup() const
{
    const World* world = unit.ThisEntity()->World();
    WorldClientRoles* client = world != nullptr ? world->GetWorldClient() : nullptr;
    // This test comes first, so the active player's hero in grass gets 2 even while a buff blends.
    if (client != nullptr && client->GetActivePlayer().HeroUnit() == unit.ThisEntity() &&
        world->GetDetectGrid().IsUnitInGrass(unit, world->GetDayNightState()))
        return 2;
    const BuffOverrideShaderDef* shaderOverride = FirstShaderOverride();
    if (shaderOverride != nullptr && shaderOverride->shouldUseAlphaBlending)
        return 0;
    // An overriding buff that does not blend also ends up here, leaving the choice to the mesh.
    return unit.mesh.ShouldUseAlphaBlending() ? 1 : -1;
}

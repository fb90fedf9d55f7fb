/*
 * Holds one ping's data and works out from it what the manager needs to show it: its age, look,
 * place, fade and whether a camera sees it. The drawing answers start from Def(), which picks the
 * look from the kind and the anchor, and Layer() checks an index into that look before a layer is
 * used. Age comes from the world's ticks, while visibility goes by the main view's frame counter,
 * so the two must not be mixed. Missing pointers lead to neutral values such as -1, zero or an
 * empty look.
 */
#include "Game/Window/Hud/Ping/PingInstance.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/MathLib.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitRenderClock.h"
#include "Game/Window/Hud/PingDef.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

namespace
{
// What a ping of no kind, or one read without the world's constants, looks like: nothing.
const PingDef& EmptyPingDef()
{
    // Def() returns a reference, so its fallback must outlive the call; a function-local static
    // does.
    static const PingDef empty;
    return empty;
}
} // namespace

// The start is stored in seconds, so tick 250 becomes 2.5. For a unit ping the point is set to the
// origin, which IsValid() reads as "no point".
PingInstance::PingInstance(World& world_, WorldClientRoles& client_, Entity& sender_, WorldPingType pingType_,
                           Entity* unit, const Vector3& point)
    : world(&world_)
    , client(&client_)
    , startTime(static_cast<float>(world_.GetTick()) * kSecondsPerTick)
    , pingType(pingType_)
    , anchorUnit(unit)
    , anchorPosition(unit != nullptr ? Vector3(0.0f, 0.0f, 0.0f) : point)
    , sender(&sender_)
{
}

void PingInstance::Read(Archive& archive)
{
    // World and client are not in the archive: they keep the values they had before the read.
    FieldReader reader{archive};
    reader.Enum("pingType", pingType);
    reader.Float("startTime", startTime);
    reader.Vector3("anchorPosition", anchorPosition);
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    // Without an entity table the references cannot be resolved, so anchorUnit and sender stay as
    // they were.
    if (entities == nullptr)
        return;
    entities->ReadEntityReference(archive, "anchorUnit", &anchorUnit, EntityType::Unit);
    entities->ReadEntityReference(archive, "sender", &sender, EntityType::Player);
}

void PingInstance::Write(Archive& archive)
{
    FieldWriter writer{archive};
    writer.Enum("pingType", pingType);
    writer.Float("startTime", startTime);
    writer.Vector3("anchorPosition", anchorPosition);
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities == nullptr)
        return;
    entities->WriteEntityReference(archive, "anchorUnit", &anchorUnit);
    entities->WriteEntityReference(archive, "sender", &sender);
}

bool PingInstance::IsValid() const
{
    // The origin doubles as the mark for "no point", so a ground ping at exactly (0, 0, 0) is not
    // valid.
    const bool hasPoint = anchorPosition.x != 0.0f || anchorPosition.y != 0.0f || anchorPosition.z != 0.0f;
    const bool hasUnit = anchorUnit != nullptr && anchorUnit->IUnit() != nullptr;
    return startTime >= 0.0f && pingType != WorldPingType::Invalid && (hasPoint || hasUnit) && sender != nullptr;
}

float PingInstance::TimeElapsed() const
{
    // Without a world the ping counts as just started, which gives an age of 0.
    const float now = world != nullptr ? static_cast<float>(world->GetTick()) * kSecondsPerTick : startTime;
    const float elapsed = now - startTime;
    if (!ASSERT_AS(elapsed >= 0.0f, "timeElapsed >= 0.f"))
        return 0.0f;
    return elapsed;
}

int32_t PingInstance::ActiveTeamIndex() const
{
    return client != nullptr ? client->GetActivePlayer().TeamIndex() : -1;
}

int32_t PingInstance::CurrentFrame() const
{
    const UnitRenderClock* clock = world != nullptr ? world->GetUnitRenderClock() : nullptr;
    return clock != nullptr ? clock->GetFrameCounter() : -1;
}

const PingDef& PingInstance::Def() const
{
    // The kind is checked before it reaches the table of looks; a bad one is reported and gets the
    // empty look, which callers can use without a null test.
    const int32_t kind = static_cast<int32_t>(pingType);
    if (g_worldConst == nullptr || !ASSERT_AS(kind >= 0 && kind < kWorldPingTypeCount, "IsIndexValid(i)"))
        return EmptyPingDef();
    // Friendly is relative to the active player and is worked out on each call, so the look can
    // change if the unit changes owner. An anchor entity without a unit part still counts as a
    // unit ping, but not as friendly.
    const IUnit* unit = anchorUnit != nullptr ? anchorUnit->IUnit() : nullptr;
    const bool isFriendly = unit != nullptr && unit->ownership.TeamIndex() == ActiveTeamIndex();
    return g_worldConst->userInterface.GetPingRenderDef(pingType, anchorUnit != nullptr, isFriendly);
}

Vector3 PingInstance::AnchorPosition() const
{
    if (anchorUnit != nullptr && anchorUnit->IUnit() != nullptr)
    {
        // The position is read from the unit each time, so the ping follows it. With no history
        // yet the stored point is returned, which for a ping built on a unit is the origin.
        const UnitBasis& basis = anchorUnit->IUnit()->basis;
        if (!ASSERT_AS(basis.History().Count() > 0, "basisHistory.Count() > 0"))
            return anchorPosition;
        return basis.Basis().position;
    }
    return anchorPosition;
}

const PingMainViewRenderData* PingInstance::Layer(int32_t layerIndex) const
{
    const PingDef& def = Def();
    if (!ASSERT_AS(layerIndex >= 0 && layerIndex < def.mainView.Count(), "IsIndexValid(i)"))
        return nullptr;
    return &def.mainView[layerIndex];
}

Point PingInstance::ScreenPosition(int32_t layerIndex, Camera& camera) const
{
    // The result of this check is not used: a call for an unseen ping is reported and the position
    // is still computed.
    ASSERT_AS(_isVisibleInMainView, "_isVisibleInMainView");
    const PingMainViewRenderData* layer = Layer(layerIndex);
    if (layer == nullptr)
        return Point(0, 0);
    Point point(0, 0);
    if (anchorUnit != nullptr && anchorUnit->IUnit() != nullptr)
    {
        // This position is kept by the unit's own rendering, so the camera is not used on this
        // path.
        point = anchorUnit->IUnit()->render.GetScreenPosition();
    }
    else
    {
        Vector3 pixel(0.0f, 0.0f, 0.0f);
        // This offset is in world units and goes in before projection, so its size on the screen
        // varies with the view; the one below is in pixels and does not.
        camera.WorldToScreen(anchorPosition + Vector3(0.0f, layer->terrainPositionYOffset, 0.0f), pixel);
        point = Point(static_cast<int32_t>(Round(pixel.x)), static_cast<int32_t>(Round(pixel.y)));
    }
    // Screen y grows downward, so subtracting raises the point: y 400 with an offset of 30 gives
    // 370.
    point.y -= layer->screenPositionYOffset;
    return point;
}

Entity* PingInstance::SenderHero() const
{
    IPlayer* player = sender != nullptr ? sender->IPlayer() : nullptr;
    Entity* hero = player != nullptr ? player->avatar.Hero() : nullptr;
    // A hero without a unit part counts as none, because the callers use hero->IUnit() without
    // testing it again.
    return hero != nullptr && hero->IUnit() != nullptr ? hero : nullptr;
}

float PingInstance::DecalRotation(int32_t layerIndex) const
{
    const PingMainViewRenderData* layer = Layer(layerIndex);
    if (layer == nullptr)
        return 0.0f;
    switch (layer->orientation)
    {
    case PingOrientation::PointToSender:
    {
        Entity* hero = SenderHero();
        if (hero == nullptr)
            return 0.0f;
        Vector3 toSender = hero->IUnit()->basis.GetRenderBasis().position - AnchorPosition();
        // Dropping the height keeps the turn purely about the up axis, even when the sender stands
        // higher or lower than the anchor.
        toSender.y = 0.0f;
        // A sender standing on the anchor gives no direction: the decal keeps its rest turn rather
        // than a turn of no number, which would reach every corner of its quad.
        if (toSender.x == 0.0f && toSender.z == 0.0f)
            return 0.0f;
        toSender.Normalize();
        // The angle is measured against +Z, so a sender straight along +Z from the anchor gives 0.
        return Vector3::SignedAngleBetween(toSender, Vector3(0.0f, 0.0f, 1.0f), Vector3(0.0f, 1.0f, 0.0f));
    }
    case PingOrientation::SteadyRotation:
        // The angle is not wrapped: at speed 2, an age of 4 seconds gives 8 radians.
        return TimeElapsed() * layer->rotationSpeed;
    default:
        return 0.0f;
    }
}

Color PingInstance::DecalColor(int32_t layerIndex) const
{
    const PingMainViewRenderData* layer = Layer(layerIndex);
    if (layer == nullptr)
        return Color(1.0f, 1.0f, 1.0f, 1.0f);
    const float duration = Def().duration;
    const float elapsed = TimeElapsed();
    // A ping can be asked for its colour after its duration but before the manager removes it;
    // remaining then stays at 0 instead of going negative.
    const float remaining = elapsed < duration ? duration - elapsed : 0.0f;
    float alpha = 1.0f;
    // Fade-in is tested first, so it wins where the two overlap on a short ping. With a duration
    // of 5 and a fade-out of 1, an age of 4.5 leaves 0.5 and an alpha of 0.5.
    if (layer->fadeInDuration > 0.0f && elapsed < layer->fadeInDuration)
        alpha = elapsed / layer->fadeInDuration;
    else if (layer->fadeOutDuration > 0.0f && remaining < layer->fadeOutDuration)
        alpha = remaining / layer->fadeOutDuration;
    Color color = layer->decalTintColor;
    // The fade replaces the alpha of the tint rather than multiplying it.
    color.a = Clamp(alpha, 0.0f, 1.0f);
    return color;
}

bool PingInstance::IsVisibleToCamera(Camera& camera) const
{
    ProfilerScope scope("PingInstance::IsVisibleToCamera");
    if (anchorUnit != nullptr && anchorUnit->IUnit() != nullptr)
    {
        const UnitRender& render = anchorUnit->IUnit()->render;
        // The unit's visibility flag counts only if it was written in this frame; an older one may
        // describe a view that has since moved.
        return render.GetTick() == CurrentFrame() && render.IsVisibleInMainView();
    }
    // The frustum is tested only after the transforms are brought up to date. A radius of 0 tests
    // the bare point, so a ground ping counts as unseen once its point leaves the view, even if
    // part of its decal would still show.
    camera.UpdateTransforms();
    return camera.frustrum.ClassifySphere(anchorPosition, 0.0f) != Frustrum::kOutside;
}

void PingInstance::OnAdded() const
{
    if (client == nullptr)
        return;
    const PingDef& def = Def();
    client->PlaySound2d(def.startSound);
    if (Entity* hero = SenderHero())
        client->PlayUnitDialog(*hero, def.unitDialogType);
}

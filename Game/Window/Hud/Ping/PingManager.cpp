/*
 * Takes pings through their life: ReceivePing filters a command, AddPing makes room and stores the
 * result, Update removes it by age, and the render calls draw it. Drawing depends on a stamp that
 * RenderUpdate writes into each ping it accepts; RenderMainView and RenderMiniMap skip a ping
 * whose stamp is not the current frame's, so the refresh has to come first in a frame. AddPing,
 * Update and RemovePingsOfUnit erase in place, so a pointer into a queue must not be kept across
 * them. The HUD supplies the client, and without one pings are neither received nor drawn.
 */
#include "Game/Window/Hud/Ping/PingManager.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Basis.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix33.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/Prim/Prim3DTri.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Utility/Output.h"
#include "Core/Window/RootWindow.h"
#include "Core/Window/Window.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/IgnoreList.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/PingDef.h"
#include "Game/Window/Hud/PingRenderDef.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldMiniMap.h"
#include "Game/World/WorldPingTarget.h"
#include "Game/WorldClient/WorldClient.h"

namespace
{
const Color kPingWhite(1.0f, 1.0f, 1.0f, 1.0f);
// An icon larger than any screen is a slip of the data; its size is held to this many pixels.
constexpr float kMaxPingIconPixels = 16384.0f;

// A pixel size of the data at the scale, truncated.
int32_t PingScaledPixels(int32_t size, float scale)
{
    // A size of 64 at scale 1.5 gives 96. The limits are applied while the value is still a float,
    // because casting one too large for int32_t is undefined; a negative or not-a-number value
    // fails the first test and becomes 0.
    const float pixels = static_cast<float>(size) * scale;
    return static_cast<int32_t>(pixels > 0.0f ? (pixels < kMaxPingIconPixels ? pixels : kMaxPingIconPixels) : 0.0f);
}

// A rectangle of size standing on point (its bottom edge), centred across it.
Rect PingStandingRect(const Point& point, int32_t width, int32_t height)
{
    // The right edge is taken from left rather than from the centre, so an odd width survives the
    // integer division: width 5 at x 100 spans 98 to 103.
    const int32_t left = point.x - width / 2;
    const int32_t top = point.y - height;
    return Rect(left, top, left + width, point.y);
}

// Unlike the standing rectangle, this one has the point in its middle, as the minimap icons need.
Rect PingCentredRect(const Point& point, int32_t width, int32_t height)
{
    const int32_t left = point.x - width / 2;
    const int32_t top = point.y - height / 2;
    return Rect(left, top, left + width, top + height);
}
} // namespace

PingManager::PingManager(Hud* owner_)
    : owner(owner_)
{
    // The counter arrays have no initial value in the class, so they are zeroed here before the
    // first pass adds to them.
    for (int32_t i = 0; i < kPingRenderCategoryCount; ++i)
        passCounts[i] = 0;
    for (int32_t i = 0; i < kPingRenderTypeCount; ++i)
        drawnCounts[i] = 0;
}

WorldClient* PingManager::Client() const
{
    return owner != nullptr ? owner->GetWorldClient() : nullptr;
}

int32_t PingManager::PassCount(PingRenderCategory category) const
{
    const int32_t index = static_cast<int32_t>(category);
    // A value outside the categories reads as 0 instead of indexing past the array.
    return passCounts.IsIndexValid(index) ? passCounts[index] : 0;
}

int32_t PingManager::DrawnCount(PingRenderType type) const
{
    const int32_t index = static_cast<int32_t>(type);
    return drawnCounts.IsIndexValid(index) ? drawnCounts[index] : 0;
}

bool PingManager::IsIgnoredSender(const Entity& sender) const
{
    WorldClient* client = Client();
    const World* world = client != nullptr ? client->GetWorld() : nullptr;
    const IPlayer* part = sender.IPlayer();
    // A sender who cannot be looked up is treated as not ignored, here and when no slot is found
    // below.
    if (world == nullptr || part == nullptr || client->GetIgnoreList() == nullptr)
        return false;
    const PlayerSlots& slots = world->GetPlayerSlots();
    // The slot is found by team and seat, since the account id needed for the ignore list is kept
    // in the slot and not on the player.
    const int32_t slotIndex = slots.FindSlotIndexOnTeam(part->teamIndex, part->playerIndexOnTeam);
    if (slotIndex < 0 || slotIndex >= PlayerSlots::kMaxSlotCount)
        return false;
    // Computer seats have no account a user could have ignored.
    const PlayerSlot& slot = slots.Slot(slotIndex);
    // The order matters: HumanDetails() is read only once the slot is known to hold a human.
    return slot.IsOccupiedWithHuman() && client->GetIgnoreList()->IsIgnored(slot.HumanDetails().accountId);
}

void PingManager::ReceivePing(Entity& sender, WorldPingType pingType, Entity* unit, const Vector3& point)
{
    // The kind comes from another player's command: one outside the table never indexes it.
    const int32_t kind = static_cast<int32_t>(pingType);
    if (kind < 0 || kind >= kWorldPingTypeCount)
    {
        OUTPUT_PRINT("Dropped a ping of unknown kind %d", kind);
        return;
    }
    WorldClient* client = Client();
    World* world = client != nullptr ? client->GetWorld() : nullptr;
    const IPlayer* part = sender.IPlayer();
    if (world == nullptr || part == nullptr)
        return;
    const int32_t activeTeam = client->GetActivePlayer().TeamIndex();
    // Only pings from the active player's own team get past this point, so the seat on the team is
    // enough to choose a queue in AddPing.
    if (part->teamIndex != activeTeam)
        return;
    if (IsIgnoredSender(sender))
    {
        OUTPUT_PRINT("Ignoring Ping from Player:%s", part->name.GetBuffer());
        return;
    }
    // The point from the command is used for a plain ground ping, and also when the entity handed
    // in has no unit part.
    Vector3 position = point;
    if (unit != nullptr && unit->IUnit() != nullptr)
    {
        const bool isFriendly = unit->IUnit()->ownership.TeamIndex() == activeTeam;
        // Whether a kind may mark a unit depends on the unit being friendly, measured against the
        // active player's team, which is also the sender's.
        if (CanTargetUnit(unit, pingType, isFriendly))
        {
            // Visibility decides only whether a marker is stored. The chat line below is sent
            // either way, so the team still hears of a ping on a unit that is not shown.
            if (client->GetPotentiallyVisibleUnits().IsUnitVisibleOnceBuilt(*unit))
                AddPing(PingInstance(*world, *client, sender, pingType, unit, Vector3(0.0f, 0.0f, 0.0f)));
            owner->GetChat().AddPingMessage(part->playerIndex, pingType, unit);
            return;
        }
        // The kind may not mark this unit, so the ping turns into a ground ping at the place where
        // the unit is drawn. It will not follow the unit afterwards, and the chat message names no
        // unit.
        position = unit->IUnit()->basis.GetRenderBasis().position;
    }
    AddPing(PingInstance(*world, *client, sender, pingType, nullptr, position));
    owner->GetChat().AddPingMessage(part->playerIndex, pingType, nullptr);
}

bool PingManager::Supersedes(const PingInstance& newPing, const PingInstance& oldPing)
{
    // One unit carries one ping at a time: a new ping on it removes the older one whoever sent it
    // and whatever its kind.
    if (newPing.anchorUnit != nullptr && newPing.anchorUnit == oldPing.anchorUnit)
        return true;
    // Beyond the same unit, a ping can replace only one from the same sender and of the same kind.
    if (newPing.sender != oldPing.sender || newPing.pingType != oldPing.pingType || g_worldConst == nullptr)
        return false;
    // The kind indexes the table without a check here, so it must already be in range; ReceivePing
    // ensures that for the pings it passes on.
    const PingRenderDef& kind = g_worldConst->userInterface.pingRenderDefs[static_cast<int32_t>(newPing.pingType)];
    const IUnit* newUnit = newPing.anchorUnit != nullptr ? newPing.anchorUnit->IUnit() : nullptr;
    const IUnit* oldUnit = oldPing.anchorUnit != nullptr ? oldPing.anchorUnit->IUnit() : nullptr;
    // A kind with separate looks for units is compared by look: ground replaces ground, and a unit
    // replaces another unit of the same team. A ping on an enemy unit leaves one on a friendly
    // unit alone, and a unit ping leaves a ground ping alone.
    const bool isSameVariantPlace =
        !kind.hasUnitDefs || (newPing.anchorUnit == nullptr && oldPing.anchorUnit == nullptr) ||
        (newUnit != nullptr && oldUnit != nullptr && newUnit->ownership.TeamIndex() == oldUnit->ownership.TeamIndex());
    // Exclusiveness is read from the new ping's variant, so the same kind may be exclusive on the
    // ground and not on a unit.
    return isSameVariantPlace && newPing.Def().isExclusive;
}

void PingManager::AddPing(const PingInstance& newPing)
{
    if (!ASSERT_AS(newPing.IsValid() && newPing.sender != nullptr, "newPing.IsValid() && (newPing._sender != NULL)"))
        return;
    const IPlayer* part = newPing.sender->IPlayer();
    // The seat on the team is the queue's index. A sender without a player part gets -1, fails the
    // range check and the ping is dropped.
    const int32_t queueIndex = part != nullptr ? part->playerIndexOnTeam : -1;
    if (!queues.IsIndexValid(queueIndex))
        return;
    // All queues are searched, not just the sender's, because an older ping on the same unit may
    // belong to a teammate. Doing this before the push can also free a place, so that the sender's
    // oldest ping need not be dropped.
    for (int32_t q = 0; q < kQueueCount; ++q)
    {
        Queue& queue = queues[q];
        // Erase hands back the position of the following ping, so the loop steps forward only when
        // it keeps one; stepping after an erase would skip a ping. End() is read again each time
        // because it moves as well.
        for (PingInstance* ping = queue.Begin(); ping != queue.End();)
            ping = Supersedes(newPing, *ping) ? queue.Erase(ping) : ping + 1;
    }
    Queue& queue = queues[queueIndex];
    // New pings go in at the back, so the front is the oldest. A seventh ping from one sender
    // pushes out the first.
    if (!queue.CanPushBack())
        queue.Erase(queue.Begin());
    // The sounds start only for a ping that was really stored. A ping fresh from ReceivePing has a
    // stamp of -1 and is not drawn until the next RenderUpdate.
    queue.PushBack(newPing).OnAdded();
}

void PingManager::Update()
{
    ProfilerScope scope("PingManager::Update");
    for (int32_t q = 0; q < kQueueCount; ++q)
    {
        Queue& queue = queues[q];
        // The comparison is strict, so a ping exactly as old as its duration stays until a later
        // step. Def() is asked each time, so the limit follows the variant that applies now.
        for (PingInstance* ping = queue.Begin(); ping != queue.End();)
            ping = ping->Def().duration < ping->TimeElapsed() ? queue.Erase(ping) : ping + 1;
    }
}

void PingManager::RenderUpdate(Camera& camera)
{
    ProfilerScope scope("PingManager::RenderUpdate");
    ++renderUpdateCount;
    // The passes of a frame come after its refresh, so whether all of them ran is known only here,
    // at the next refresh. With three categories the full mask is 7. AllPassesFrameCount() adds
    // the frame still open, so the mask must be cleared right after it is counted.
    if (passesThisFrame == kAllPasses)
        ++allPassesFrameCount;
    passesThisFrame = 0;
    WorldClient* client = Client();
    if (client == nullptr)
        return;
    const PotentiallyVisibleUnits& visibleUnits = client->GetPotentiallyVisibleUnits();
    for (int32_t q = 0; q < kQueueCount; ++q)
    {
        for (PingInstance& ping : queues[q])
        {
            // A ping shown in either place is refreshed: one shown in the 3D view alone would
            // otherwise never carry this frame's stamp and be drawn nowhere.
            const PingDef& def = ping.Def();
            if (!def.isVisibleOnMiniMap && !def.isVisibleInMainView)
                continue;
            const int32_t frame = ping.CurrentFrame();
            // A second refresh within one frame is reported and leaves the ping's stamp and
            // visibility as they are. Frame -1 means there is no view; it passes, but the drawing
            // calls reject a stamp of -1.
            if (!ASSERT_AS(ping._tick != frame || frame == -1, "_tick != tick"))
                continue;
            // Skipping leaves the old stamp in place, which hides the ping on the minimap and in
            // the main view for this frame. It stays queued and shows again if the unit becomes
            // visible before the ping expires.
            if (ping.anchorUnit != nullptr && !visibleUnits.IsUnitVisibleOnceBuilt(*ping.anchorUnit))
                continue;
            // The stamp is written even when the camera does not see the ping, because the minimap
            // needs only the stamp; the main view also tests the flag.
            ping._tick = frame;
            ping._isVisibleInMainView = ping.IsVisibleToCamera(camera);
        }
    }
}

void PingManager::RenderLayer(Painter* painter, Camera& camera, const PingInstance& ping, int32_t layerIndex,
                              float scale) const
{
    // The index is used unchecked, so it has to come from this ping's own look, as it does in the
    // loop of RenderMainView.
    const PingMainViewRenderData& layer = ping.Def().mainView[layerIndex];
    const float elapsed = ping.TimeElapsed();
    switch (layer.type)
    {
    case PingRenderType::Billboard:
    {
        Brush* brush = layer.IconBrush(elapsed);
        if (painter == nullptr || brush == nullptr)
            return;
        const Point size = layer.IconSize(elapsed);
        const Rect rect = PingStandingRect(ping.ScreenPosition(layerIndex, camera), PingScaledPixels(size.x, scale),
                                           PingScaledPixels(size.y, scale));
        painter->PaintBrush(PaintBrush(rect, kPingWhite, brush, static_cast<int32_t>(BrushState::Normal), scale,
                                       PaintBrush::kModeWithRotation));
        ++drawnCounts[static_cast<int32_t>(PingRenderType::Billboard)];
        return;
    }
    case PingRenderType::Decal:
    {
        if (g_prim3DTri == nullptr)
            return;
        // The quad is only added to a batch, so RenderMainView must have started rendering before
        // this and stops it after the last ping.
        g_prim3DTri->SetTextures(layer.loadedDecalTexture.Get(), nullptr);
        Matrix33 rotation;
        rotation.SetRotationY(ping.DecalRotation(layerIndex));
        const Basis basis(rotation, ping.AnchorPosition());
        // The quad is built around its own centre, flat on the ground plane: a width of 3 runs
        // from -1.5 to 1.5. The basis then turns it and moves it to the anchor.
        const float hw = 0.5f * layer.decalWidth;
        const float hh = 0.5f * layer.decalHeight;
        g_prim3DTri->AddBasisRect(Vector3(-hw, 0.0f, -hh), Vector3(-hw, 0.0f, hh), Vector3(hw, 0.0f, hh),
                                  Vector3(hw, 0.0f, -hh), ping.DecalColor(layerIndex), basis,
                                  Prim3DTri::FullTextureUvs());
        ++drawnCounts[static_cast<int32_t>(PingRenderType::Decal)];
        return;
    }
    case PingRenderType::HeroName:
    {
        if (painter == nullptr)
            return;
        const Rect box = PingStandingRect(ping.ScreenPosition(layerIndex, camera),
                                          PingScaledPixels(layer.size.x, scale), PingScaledPixels(layer.size.y, scale));
        painter->PaintBrush(PaintBrush(box, kPingWhite, layer.nameUnderlay.GetBrush(),
                                       static_cast<int32_t>(BrushState::Normal), scale, PaintBrush::kModeWithRotation));
        const IPlayer* player = ping.sender != nullptr ? ping.sender->IPlayer() : nullptr;
        Entity* hero = player != nullptr ? player->avatar.Hero() : nullptr;
        const IUnit* heroPart = hero != nullptr ? hero->IUnit() : nullptr;
        const char* name = "";
        // Without a hero the problem is reported and the name stays empty, but the box is still
        // painted and counted.
        if (ASSERT_AS(heroPart != nullptr && heroPart->Def() != nullptr, "false"))
            name = heroPart->Def()->ui.name.GetText();
        // A layer that places no text rectangle writes the name over the whole box.
        const Rect textRect = layer.nameTextLayout.isValid ? layer.nameTextLayout.CalculateArea(box, scale) : box;
        FontRef& font = const_cast<FontRef&>(layer.nameFont);
        painter->PaintText(font.fontId.GetFont(), name, scale, FontRect(textRect), font.fontStyle);
        ++drawnCounts[static_cast<int32_t>(PingRenderType::HeroName)];
        return;
    }
    default:
        // A layer whose type the data left unknown was reported as it was read; it draws nothing.
        return;
    }
}

void PingManager::RenderMainView(Painter* painter, Camera& camera, PingRenderCategory category)
{
    const int32_t categoryIndex = static_cast<int32_t>(category);
    if (passCounts.IsIndexValid(categoryIndex))
    {
        // The pass is recorded before any early return, so it counts as run even if there is
        // nothing to draw.
        ++passCounts[categoryIndex];
        passesThisFrame |= 1u << categoryIndex;
    }
    if (Client() == nullptr)
        return;
    const float scale = g_rootWindow != nullptr ? g_rootWindow->LayoutScale() : 1.0f;
    // The batch opens at the first decal and is shared by every later decal in this pass, so a
    // pass without decals never touches the 3D state.
    bool isBatchStarted = false;
    for (int32_t q = 0; q < kQueueCount; ++q)
    {
        for (const PingInstance& ping : queues[q])
        {
            // The test for -1 is needed on its own: without a view the current frame is also -1
            // and would match a ping that was never refreshed.
            if (ping.world == nullptr || ping._tick != ping.CurrentFrame() || ping._tick == -1)
                continue;
            const PingDef& def = ping.Def();
            if (!def.isVisibleInMainView || !ping._isVisibleInMainView)
                continue;
            for (int32_t i = 0; i < def.mainView.Count(); ++i)
            {
                const PingMainViewRenderData& layer = def.mainView[i];
                // One ping may have layers in several categories, so it is visited in each pass
                // and draws only the layers that belong there.
                if (layer.category != category)
                    continue;
                if (layer.type == PingRenderType::Decal && !isBatchStarted && g_prim3DTri != nullptr)
                {
                    g_prim3DTri->StartRendering(
                        g_shaderSystem != nullptr ? g_shaderSystem->GetShader(ShaderId::Prim3DTriWithTexture) : nullptr,
                        ShaderTechnique::Render);
                    isBatchStarted = true;
                }
                RenderLayer(painter, camera, ping, i, scale);
            }
        }
    }
    // Stopping is tied to the flag, so it happens only after a matching start.
    if (isBatchStarted)
        g_prim3DTri->StopRendering();
}

void PingManager::RenderMiniMap(const WindowRenderContext& context, const Window& window, const Rect& area) const
{
    WorldClient* client = Client();
    const World* world = client != nullptr ? client->GetWorld() : nullptr;
    if (world == nullptr || context.painter == nullptr)
        return;
    Painter& painter = *context.painter;
    // The window's alpha goes into the tint, so the icons fade together with the minimap.
    const Color white(1.0f, 1.0f, 1.0f, window.Alpha());
    const int32_t state = static_cast<int32_t>(window.IsEnabled() ? BrushState::Normal : BrushState::Disabled);
    const float scale = window.LayoutScale();
    const Size areaSize(area.right - area.left, area.bottom - area.top);
    for (int32_t q = 0; q < kQueueCount; ++q)
    {
        for (const PingInstance& ping : queues[q])
        {
            if (ping.world == nullptr || ping._tick != ping.CurrentFrame() || ping._tick == -1)
                continue;
            const PingDef& def = ping.Def();
            if (!def.isVisibleOnMiniMap)
                continue;
            const PingMiniMapRenderData& look = def.miniMap;
            // The conversion is given only the size of the area, so its result is relative to the
            // area's corner and has to be shifted by left and top.
            Point centre = WorldMiniMap::WorldToMiniMapPixel(ping.AnchorPosition(), areaSize, *world);
            centre.x += area.left;
            centre.y += area.top;
            const float elapsed = ping.TimeElapsed();
            if (Brush* brush = look.animation.GetFrameBrush(elapsed))
                painter.PaintBrush(PaintBrush(PingCentredRect(centre, look.size.x, look.size.y), white, brush, state,
                                              scale, PaintBrush::kModeWithRotation));
            // The scaling image is a second one, painted after the plain icon and around the same
            // centre.
            if (!look.hasScalingAnimation)
                continue;
            // A growing icon of no growing time stands at its full size from the start.
            const float grown = look.scalingTime > 0.0f ? Min(elapsed / look.scalingTime, 1.0f) : 1.0f;
            // The size moves in a straight line from the initial to the final one, and it may
            // shrink as well as grow: from 64 to 16 over 0.5 seconds, an age of 0.25 gives 64 - 48
            // * 0.5 = 40. The share is capped at 1, so it then stays at 16.
            const int32_t width =
                static_cast<int32_t>(Round(static_cast<float>(look.initialScalingSize.x) +
                                           static_cast<float>(look.size.x - look.initialScalingSize.x) * grown));
            const int32_t height =
                static_cast<int32_t>(Round(static_cast<float>(look.initialScalingSize.y) +
                                           static_cast<float>(look.size.y - look.initialScalingSize.y) * grown));
            if (Brush* brush = look.scalingAnimation.GetFrameBrush(elapsed))
                painter.PaintBrush(PaintBrush(PingCentredRect(centre, width, height), white, brush, state, scale,
                                              PaintBrush::kModeWithRotation));
        }
    }
}

// Pings hold plain pointers to their unit, and both refresh and drawing follow them, so a unit's
// pings must be removed before its entity goes away. Ground pings have a null anchor; the early
// return keeps a null argument from removing them all.
void PingManager::RemovePingsOfUnit(const Entity* unit)
{
    if (unit == nullptr)
        return;
    for (int32_t q = 0; q < kQueueCount; ++q)
    {
        Queue& queue = queues[q];
        for (PingInstance* ping = queue.Begin(); ping != queue.End();)
            ping = ping->anchorUnit == unit ? queue.Erase(ping) : ping + 1;
    }
}

void PingManager::Clear()
{
    // Only the queues are emptied; the pass and draw counters keep running.
    for (int32_t q = 0; q < kQueueCount; ++q)
        queues[q] = Queue();
}

bool PingManager::HasPings() const
{
    // Expired pings still count until the next Update() removes them.
    for (int32_t q = 0; q < kQueueCount; ++q)
        if (queues[q].Count() > 0)
            return true;
    return false;
}

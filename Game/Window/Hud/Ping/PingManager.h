// The pings the local client shows ("PingManager"), kept for the HUD that owns it. A Ping command
// executed on the client's world hands each ping in; pings of the other team are dropped, those of an
// ignored human logged and dropped, a unit ping the kind may not mark becomes a ping at the unit's
// place, and a unit ping is kept only while the unit is potentially visible, yet told to the chat
// either way. A new ping replaces the pings it supersedes, each sender keeps at most six (the
// oldest goes first) and its start sound and voice line play. The HUD's step expires them, the
// main view refreshes once a frame which of them its camera sees, and both the main view's passes
// and the minimap draw those refreshed this frame. Storage is fixed: five queues of six, one per
// seat on the team; nothing is allocated per ping. Main thread only.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Game/Window/Hud/HudEnums.h"
#include "Game/Window/Hud/Ping/PingInstance.h"
#include "Game/World/WorldEnums.h"

#include <cstdint>

class Camera;
class Entity;
class Hud;
class Painter;
class Window;
class WorldClient;
struct WindowRenderContext;

class PingManager
{
public:
    static constexpr int32_t kQueueCount = 5;
    static constexpr int32_t kMaxPingsPerSender = 6;
    using Queue = FixedVector<PingInstance, kMaxPingsPerSender>;

    // owner: the HUD whose client, chat and scale the pings use; null leaves every call idle.
    explicit PingManager(Hud* owner);

    // From the executed Ping command: sender's ping of kind on unit (null for none) or at point.
    void ReceivePing(Entity& sender, WorldPingType pingType, Entity* unit, const Vector3& point);
    // The new ping stored in its sender's queue after the pings it supersedes left; an invalid one
    // is reported and dropped.
    void AddPing(const PingInstance& newPing);
    // The HUD's step: the pings older than their duration go.
    void Update();
    // The main view's frame, before its passes: which pings the camera sees.
    void RenderUpdate(Camera& camera);
    // The layers of category of the pings refreshed this frame, with the frame's painter.
    void RenderMainView(Painter* painter, Camera& camera, PingRenderCategory category);
    // The minimap icons of the pings refreshed this frame, inside area, at window's scale and alpha.
    void RenderMiniMap(const WindowRenderContext& context, const Window& window, const Rect& area) const;
    void RemovePingsOfUnit(const Entity* unit);
    void Clear();
    bool HasPings() const;

    const Queue& GetQueue(int32_t index) const { return queues[index]; }
    // How often the frame's refresh and each main-view pass ran, and in how many refreshed frames
    // all three passes ran, for the program's own check.
    int32_t RenderUpdateCount() const { return renderUpdateCount; }
    int32_t AllPassesFrameCount() const { return allPassesFrameCount + (passesThisFrame == kAllPasses ? 1 : 0); }
    int32_t PassCount(PingRenderCategory category) const;
    // How many layers of each type were drawn so far: decal quads batched, billboard icons and name
    // boxes queued on the painter.
    int32_t DrawnCount(PingRenderType type) const;

private:
    WorldClient* Client() const;
    // Whether newPing replaces oldPing.
    static bool Supersedes(const PingInstance& newPing, const PingInstance& oldPing);
    // The sender is a human in the user's ignore list: logged once.
    bool IsIgnoredSender(const Entity& sender) const;
    void RenderLayer(Painter* painter, Camera& camera, const PingInstance& ping, int32_t layerIndex, float scale) const;

    Hud* owner;
    FixedArray<Queue, kQueueCount> queues;
    static constexpr uint32_t kAllPasses = (1u << kPingRenderCategoryCount) - 1u;

    int32_t renderUpdateCount = 0;
    int32_t allPassesFrameCount = 0;
    // The passes run since the last refresh, one bit per category.
    uint32_t passesThisFrame = 0;
    FixedArray<int32_t, kPingRenderCategoryCount> passCounts;
    mutable FixedArray<int32_t, kPingRenderTypeCount> drawnCounts;
};

// One entry of the game event log ("GameEventLogEvent"): the victim's icon, the type's icon, the
// killer's icon and the assisting heroes' icons leftwards, over the underlay that tells whether the
// event is good for the active player's side and whether the active player took part. It reads
// its look from the log that holds it and expires on world time. Main thread only.
#pragma once

#include "Core/Render/Brush/BrushId.h"
#include "Core/Type/FixedVector.h"
#include "Core/Window/Window.h"
#include "Game/Entity/Unit/Ownership.h"
#include "Game/Window/Hud/HudEnums.h"

#include <cstdint>

class Entity;
class EntityList;
class GameEventLogWindow;
struct Rect;

class GameEventLogEvent : public Window
{
public:
    static constexpr const char* kWindowName = "GameEventLogEvent";

    GameEventLogEvent();
    // Its assist icons were let go of first.
    ~GameEventLogEvent() override;
    GameEventLogEvent(const GameEventLogEvent&) = delete;
    GameEventLogEvent& operator=(const GameEventLogEvent&) = delete;

    // A new event of the victim for the log, expiring the display duration from now.
    void Setup(GameEventLogWindow& log, int32_t owner, GameEventLogEventType type, const Entity& victim);
    // The killing player (its hero's icon), else the killing unit, decides the killer's side.
    void SetSecondary(const Entity* killerPlayer, const Entity* killerUnit);
    // Each player's hero's icon, in the list's order.
    void AddAssisters(const EntityList& players);
    // Before the entry goes: its assist icons are let go of.
    void ClearAssisters() { assistingIcons.Clear(); }
    // The entry at that index of the log, anchored to the log's top-right corner.
    void PlaceAt(int32_t index);

    GameEventLogEventType Type() const { return type; }
    bool IsFriendly() const { return isFriendly; }
    bool IsActivePlayerEvent() const { return isActivePlayerEvent; }
    float ExpiryTime() const { return expiryTime; }
    const BrushId& PrimaryIcon() const { return primaryIcon; }
    const BrushId& SecondaryIcon() const { return secondaryIcon; }
    int32_t AssistCount() const { return assistingIcons.Count(); }
    // The rectangle of the assist icon at that index, inside the entry's area.
    Rect AssistIconRect(int32_t index) const;

    void OnRender(const WindowRenderContext& context) override;

private:
    // The "smallWideIcon" of the unit's current skin group; empty without one.
    static BrushId IconOf(const Entity& unit);
    void RenderIn(const WindowRenderContext& context, const BrushId& brush, const Rect& rect) const;

    GameEventLogWindow* log = nullptr;
    int32_t owner = 0;
    GameEventLogEventType type = GameEventLogEventType::Invalid;
    bool isFriendly = false;
    bool isActivePlayerEvent = false;
    float expiryTime = -1.0f;
    BrushId primaryIcon;
    BrushId secondaryIcon;
    FixedVector<BrushId, MaxPlayerCount> assistingIcons;
};

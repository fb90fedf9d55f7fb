// One movable, resizable panel of the in-match chat ("HudChatChannelContainerWindow"). It holds one
// to three channel windows as tabs and shows one of them. While one of its channels is open for
// typing it draws a top bar with the tabs, takes the mouse, and is dragged by the top bar and
// resized by its edges and corners; otherwise it draws nothing of its own and lets the mouse
// through, so that only the fading lines stay on screen. Every placement goes through ApplyRect,
// which raises the size to the minimum and keeps the rectangle inside the chat root window (its
// parent); the offset from the root's bottom-left corner and the size are stored after each move.
// It is also the door through which the program posts lines into a channel. It decides which of
// its channel windows shows (their visible callback). Main thread only.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Rect.h"
#include "Core/Math/Size.h"
#include "Core/Type/FixedVector.h"
#include "Core/Window/Window.h"
#include "Core/Window/WindowFlagCallback.h"
#include "Game/Window/Hud/Chat/HudChatActivateType.h"
#include "Game/Window/Hud/HudEnums.h"

#include <cstdint>

class Brush;
class Entity;
class HudChatChannelContainerWindowDef;
class HudChatChannelContainerWindowOwner;
class HudChatChannelWindow;
class HudChatChannelWindowDef;
class WorldCombatLogEvent;

class HudChatChannelContainerWindow : public Window, private WindowFlagCallback
{
public:
    static constexpr const char* kWindowName = "HudChatChannelContainerWindow";
    static constexpr const char* kChannelWindowsRootName = "ChannelWindowsRootWindow";
    static constexpr int32_t kMaxTabCount = 3;

    // The edge or corner a resize moves; None for no resize.
    enum class ResizeHotSpot : int32_t
    {
        None = -1,
        TopLeft = 0,
        Top = 1,
        TopRight = 2,
        Right = 3,
        BottomRight = 4,
        Bottom = 5,
        BottomLeft = 6,
        Left = 7,
    };

    // Both definitions and the owner outlive the window.
    HudChatChannelContainerWindow(HudChatChannelContainerWindowDef& def, HudChatChannelWindowDef& channelDef,
                                  HudChatChannelContainerWindowOwner& owner);
    // Detaches the channel windows (RemoveAllChannelWindows).
    ~HudChatChannelContainerWindow() override;
    HudChatChannelContainerWindow(const HudChatChannelContainerWindow&) = delete;
    HudChatChannelContainerWindow& operator=(const HudChatChannelContainerWindow&) = delete;

    // The window becomes a tab (the first added is the one shown); it must not be in a container.
    void AddChannelWindow(HudChatChannelWindow& channelWindow);
    // Each tab deactivated and detached, first to last; none is shown afterwards.
    void RemoveAllChannelWindows();
    // Deactivates the window shown; w (null for none) must be a tab.
    void SetVisibleChannelWindow(HudChatChannelWindow* w);
    HudChatChannelWindow* GetVisibleChannelWindow() const { return visibleChannelWindow; }
    HudChatChannelWindow* FindChannelWindow(HudChatChannelType channelType) const;
    bool HasChannelType(HudChatChannelType channelType) const { return FindChannelWindow(channelType) != nullptr; }
    FixedVector<HudChatChannelType, kHudChatChannelTypeCount> ChannelTypes() const;
    int32_t TabCount() const { return channelWindows.Count(); }
    // A tab open for typing with its entry shown.
    bool IsAnyChannelWindowActive() const;
    // The tab of the type the key asked for becomes the one shown and is opened; false without it.
    bool ActivateChannelWindow(HudChatActivateType activateType);

    // Places the container at the offset from the root's bottom-left corner with the size
    // (ApplyRect), then stores what it got.
    void Place(const Point& bottomLeftOffset, const Size& size);
    // Raised to the minimum size and kept inside the chat root window.
    void ApplyRect(const Rect& rect);
    const Point& BottomLeftOffset() const { return bottomLeftOffset; }
    const Size& GetSize() const { return size; }
    Size MinimumSize() const;
    bool IsDragging() const { return isDragging; }
    ResizeHotSpot GetResizeHotSpot() const { return resizeHotSpot; }
    // The top bar with its tabs shows while a tab is active.
    bool IsTopBarShown() const;
    // The hot spot at a screen point (the left zone before the right one).
    ResizeHotSpot HotSpotAt(const Point& point) const;
    // Tab i's rectangle, and the tab under a point (-1 for none).
    Rect TabRect(int32_t index) const;
    int32_t TabAt(const Point& point) const;
    // The tab area's underlay for the hovered tab (-1 for none); null where the look has none.
    Brush* LeftSegmentUnderlay(int32_t hoveredTab) const;
    // Frames the top bar drew, and the frames drawn.
    int32_t TopBarDrawCount() const { return topBarDrawCount; }

    // The posts: each goes to the tab of its channel; a container without it reports and drops it.
    void AddErrorMessage(const char* text);
    void AddNotification(const char* text);
    void AddQorGlobalChatMessage(const char* text);
    void AddPlayerChatMessage(int32_t playerIndex, bool toAll, const char* text);
    void AddSurrenderVoteResultMessage(int32_t teamIndex, bool succeeded, int32_t votesFor, int32_t votesAgainst);
    void AddTeamChatDisabledNotice();
    void AddSteamFriendMessage(uint64_t fromSteamId, uint64_t toSteamId, const char* text);
    void AddTwitchMessage(const char* senderName, const char* text);
    void AddTwitchStreamRatedMessage(const char* raterName);
    // activeHero: the active player's hero, null for none. An event that makes no line adds none.
    void AddCombatLogMessage(const WorldCombatLogEvent& event, const Entity* activeHero);
    void AddCombatLogDisabledNotice();

    // Offered to each tab in order.
    bool OnMouseWheelMoved(const MouseWheelEvent& event) override;
    bool IgnoresMouse(const Point& point) const override;
    bool OnMouseButtonPressed(const MouseButtonEvent& event) override;
    // A release outside closes the typing; every release ends a drag or a resize.
    bool OnMouseButtonReleasedAnywhere(const MouseButtonEvent& event) override;
    void OnAreaChanged() override;
    void OnRender(const WindowRenderContext& context) override;

private:
    // WindowFlagCallback: whether a tab shows.
    bool Answer(const Window& window) const override;
    HudChatChannelWindow* PostTarget(HudChatChannelType channelType) const;
    void StoreRect();
    void Drag(const Point& cursor);
    void Resize(const Point& cursor);
    void RenderTopBar(const WindowRenderContext& context);
    int32_t VisibleTabIndex() const;
    int32_t Scaled(int32_t length) const;

    HudChatChannelContainerWindowDef& def;
    HudChatChannelWindowDef& channelDef;
    HudChatChannelContainerWindowOwner& owner;
    Window channelWindowsRoot{kChannelWindowsRootName};
    FixedVector<HudChatChannelWindow*, kHudChatChannelTypeCount> channelWindows;
    HudChatChannelWindow* visibleChannelWindow = nullptr;
    Point bottomLeftOffset{0, 0};
    Size size{0, 0};
    bool isDragging = false;
    ResizeHotSpot resizeHotSpot = ResizeHotSpot::None;
    // The cursor at the last step of a drag or a resize.
    Point lastMousePoint{0, 0};
    int32_t topBarDrawCount = 0;
};

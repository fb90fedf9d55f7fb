/*
 * Keeps a set of channel windows as tabs, routes posted lines to the tab of their channel, and
 * turns mouse input into tab switches, moves and resizes. A press only records what was grabbed
 * and where the cursor stood; OnRender then advances the drag or resize each frame from the
 * cursor, and the release ends it. Drag, Resize and Place share one path, ApplyRect and then
 * StoreRect, so the stored offset and size describe the rectangle that was granted and not the one
 * requested. Activation state lives in the channel windows, and the top bar, mouse handling and
 * drawing here ask them for it each time instead of keeping a copy.
 */
#include "Game/Window/Hud/Chat/HudChatChannelContainerWindow.h"

#include "Core/Render/Font/Font.h"
#include "Core/String/StringId.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/Hud/Chat/HudChatChannelContainerWindowDef.h"
#include "Game/Window/Hud/Chat/HudChatChannelContainerWindowOwner.h"
#include "Game/Window/Hud/Chat/HudChatChannelWindow.h"
#include "Game/Window/Hud/Chat/HudChatChannelWindowDef.h"
#include "Game/Window/Hud/Chat/HudChatCombatLogHelper.h"

#include <algorithm>

namespace
{
// Several keys can lead to one channel, so the activate type itself must still be passed on to the
// channel window: after this mapping, team and all chat look the same. A value outside the listed
// ones gives Invalid, which ActivateChannelWindow refuses.
HudChatChannelType ChannelOf(HudChatActivateType activateType)
{
    switch (activateType)
    {
    case HudChatActivateType::SendToTeam:
    case HudChatActivateType::SendToAll:
        return HudChatChannelType::General;
    case HudChatActivateType::SendToTwitch:
        return HudChatChannelType::Twitch;
    case HudChatActivateType::SendToSteam:
        return HudChatChannelType::Steam;
    case HudChatActivateType::CombatLog:
        return HudChatChannelType::Combat;
    default:
        return HudChatChannelType::Invalid;
    }
}

// The edge moved by delta and held between the bounds, given in either order.
int32_t ClampedEdge(int32_t edge, int32_t delta, int32_t bound0, int32_t bound1)
{
    // std::clamp is undefined when its low bound exceeds its high one. That can happen here when
    // the minimum size is larger than the room left in the root, hence the sorting. For example,
    // edge 100 moved by 200 between 0 and 250 stops at 250.
    return std::clamp(edge + delta, std::min(bound0, bound1), std::max(bound0, bound1));
}

// One axis of a rectangle shifted inside [low, high], cut to its length when longer.
void KeepInside(int32_t& from, int32_t& to, int32_t low, int32_t high)
{
    // Limiting the length first keeps high - length from falling below low, so the clamp range is
    // valid. With bounds 0 to 1000, 900..1100 keeps its length of 200 and becomes 800..1000, while
    // -50..1200 is cut to 0..1000.
    const int32_t length = std::min(to - from, high - low);
    from = std::clamp(from, low, high - length);
    to = from + length;
}
} // namespace

HudChatChannelContainerWindow::HudChatChannelContainerWindow(HudChatChannelContainerWindowDef& def_,
                                                             HudChatChannelWindowDef& channelDef_,
                                                             HudChatChannelContainerWindowOwner& owner_)
    : Window(kWindowName)
    , def(def_)
    , channelDef(channelDef_)
    , owner(owner_)
{
    // The root is a member and not a heap object, so the destructor has to detach it again before
    // the members are destroyed.
    AddChild(channelWindowsRoot);
}

HudChatChannelContainerWindow::~HudChatChannelContainerWindow()
{
    // The channel windows go first, while their parent, the channel root, is still whole; they are
    // owned elsewhere and are only detached. This also clears visibleChannelWindow, which the last
    // check relies on.
    RemoveAllChannelWindows();
    RemoveAllChildren();
    ASSERT_AS(visibleChannelWindow == nullptr, "_visibleChannelWindow == NULL");
}

void HudChatChannelContainerWindow::AddChannelWindow(HudChatChannelWindow& channelWindow)
{
    // A window added twice or beyond the fixed capacity is reported and left out, with the
    // container unchanged.
    if (!ASSERT_AS(!channelWindows.Contains(&channelWindow), "!_channelWindows.Contains(channelWindow)") ||
        !ASSERT(channelWindows.CanPushBack()))
        return;
    channelWindow.SetVisibleCallback(this);
    channelWindows.PushBack(&channelWindow);
    channelWindowsRoot.AddChild(channelWindow);
    // The new tab gets the present area at once, since OnAreaChanged only reaches windows that
    // were in the list when it ran. Being the first tab makes a window the visible one but does
    // not activate it.
    channelWindow.SetArea(channelWindowsRoot.Area());
    if (visibleChannelWindow == nullptr)
        visibleChannelWindow = &channelWindow;
}

void HudChatChannelContainerWindow::RemoveAllChannelWindows()
{
    // Index 0 is taken each time because Remove shortens the list; a running index would skip
    // entries.
    while (channelWindows.Count() > 0)
    {
        HudChatChannelWindow* channelWindow = channelWindows[0];
        if (channelWindow == visibleChannelWindow)
        {
            // Only the window being shown is deactivated. It is done while the window is still
            // attached and still has its callback.
            channelWindow->Deactivate();
            visibleChannelWindow = nullptr;
        }
        // The callback points at this container, so it is cleared before the window leaves and may
        // outlive it.
        channelWindow->SetVisibleCallback(nullptr);
        channelWindows.Remove(channelWindow);
        channelWindowsRoot.RemoveChild(*channelWindow);
    }
}

void HudChatChannelContainerWindow::SetVisibleChannelWindow(HudChatChannelWindow* w)
{
    // The old window is deactivated even when w is the same one, so a caller that wants the tab
    // open must call Activate after this, as ActivateChannelWindow and the tab click do. A w that
    // is not a tab is reported and treated as null, which leaves no tab shown.
    if (visibleChannelWindow != nullptr)
        visibleChannelWindow->Deactivate();
    if (w != nullptr && !ASSERT_AS(channelWindows.Contains(w), "_channelWindows.Contains(channelWindow)"))
        w = nullptr;
    visibleChannelWindow = w;
}

HudChatChannelWindow* HudChatChannelContainerWindow::FindChannelWindow(HudChatChannelType channelType) const
{
    // The first match wins, so with two tabs of one type the later one cannot be reached by type.
    // A missing type is a normal answer here and is not reported; PostTarget adds the report for
    // posts.
    for (HudChatChannelWindow* channelWindow : channelWindows)
    {
        if (channelWindow->GetChannelType() == channelType)
            return channelWindow;
    }
    return nullptr;
}

FixedVector<HudChatChannelType, kHudChatChannelTypeCount> HudChatChannelContainerWindow::ChannelTypes() const
{
    FixedVector<HudChatChannelType, kHudChatChannelTypeCount> types;
    // The result has the same capacity as channelWindows, so the push cannot overflow.
    for (const HudChatChannelWindow* channelWindow : channelWindows)
        types.PushBack(channelWindow->GetChannelType());
    return types;
}

bool HudChatChannelContainerWindow::IsAnyChannelWindowActive() const
{
    for (HudChatChannelWindow* channelWindow : channelWindows)
    {
        // Stricter than IsTopBarShown: an active tab whose entry box is hidden brings up the top
        // bar but does not count here.
        if (channelWindow->IsActive() && channelWindow->GetEntryBox().IsVisible())
            return true;
    }
    return false;
}

bool HudChatChannelContainerWindow::IsTopBarShown() const
{
    for (const HudChatChannelWindow* channelWindow : channelWindows)
    {
        if (channelWindow->IsActive())
            return true;
    }
    return false;
}

bool HudChatChannelContainerWindow::ActivateChannelWindow(HudChatActivateType activateType)
{
    const HudChatChannelType channelType = ChannelOf(activateType);
    // An unknown activate type is reported as an error, whereas a container that lacks the channel
    // returns false quietly, so a caller can tell from the result that this container did not open
    // it.
    if (!ASSERT_AS(channelType != HudChatChannelType::Invalid, "channelType != HudChatChannelType::Invalid"))
        return false;
    HudChatChannelWindow* channelWindow = FindChannelWindow(channelType);
    if (channelWindow == nullptr)
        return false;
    // This must come before Activate: it deactivates the tab shown until now, and when that is the
    // same window, the reverse order would close it again.
    SetVisibleChannelWindow(channelWindow);
    channelWindow->Activate(activateType);
    return true;
}

bool HudChatChannelContainerWindow::Answer(const Window& window) const
{
    // While the owner names a peeked channel, only the tab of that type shows, and a container
    // without that type shows none. visibleChannelWindow is left alone, so the earlier tab is back
    // as soon as the peek ends.
    const HudChatChannelType peeked = owner.GetPeekedChannelType();
    if (peeked == HudChatChannelType::Invalid)
        return &window == visibleChannelWindow;
    const HudChatChannelWindow* peekedWindow = FindChannelWindow(peeked);
    return peekedWindow != nullptr && &window == peekedWindow;
}

int32_t HudChatChannelContainerWindow::Scaled(int32_t length) const
{
    // The fraction is cut off: 25 at a scale of 1.5 gives 37. Tab widths are therefore scaled
    // singly and then multiplied, here and in the drawing and hit tests; three such tabs take 111,
    // where scaling their sum of 75 would give 112 and leave the edges a pixel apart.
    return static_cast<int32_t>(static_cast<float>(length) * LayoutScale());
}

Size HudChatChannelContainerWindow::MinimumSize() const
{
    // The least height leaves room for the top bar, one line of text and the entry box. With a bar
    // of 30, a line of 18, a buffer of 4 and an entry of 24 at scale 1, that is 76. Without a
    // visible tab the bar alone counts.
    int32_t height = Scaled(def.topBarHeight);
    if (visibleChannelWindow != nullptr)
    {
        const Font* font = channelDef.receiveListBoxDef.itemFont.fontId.GetFont();
        // The line follows the text scale and not the layout scale, and counts as 0 when the font
        // cannot be found.
        const int32_t lineHeight = font != nullptr ? static_cast<int32_t>(font->GetLineHeight(TextScale())) : 0;
        // The entry's area is already in screen pixels, so its height is added without scaling.
        const Rect& entry = visibleChannelWindow->GetEntryBox().Area();
        height += lineHeight + Scaled(channelDef.receiveListBoxDef.itemHeightBuffer) + (entry.bottom - entry.top);
    }
    return Size(Scaled(def.tabButtonSize.width) * channelWindows.Count(), std::max(height, 0));
}

void HudChatChannelContainerWindow::Place(const Point& offset, const Size& newSize)
{
    const Window* root = Parent();
    if (!ASSERT_AS(root != nullptr, "root != NULL"))
        return;
    const Rect& rootArea = root->Area();
    const int32_t left = rootArea.left + offset.x;
    // The offset is measured from the root's bottom edge, so a container inside the root has a
    // negative y: with the bottom at 1080 and y at -300 the top is 780. Negative sizes count as 0.
    const int32_t top = rootArea.bottom + offset.y;
    ApplyRect(Rect(left, top, left + std::max(newSize.width, 0), top + std::max(newSize.height, 0)));
    // ApplyRect may have moved or resized the request, so the result is read back from Area().
    StoreRect();
}

void HudChatChannelContainerWindow::ApplyRect(const Rect& rect)
{
    const Window* root = Parent();
    if (!ASSERT_AS(root != nullptr, "root != NULL"))
        return;
    // The minimum is applied before the root bounds, so in a root smaller than the minimum the
    // root wins and the container is cut. Raising the size keeps the left and top edges and grows
    // to the right and down; KeepInside then shifts the whole rectangle back if it sticks out.
    const Size minimum = MinimumSize();
    const int32_t width = std::max(rect.right - rect.left, minimum.width);
    const int32_t height = std::max(rect.bottom - rect.top, minimum.height);
    ASSERT(width >= 0);
    ASSERT(height >= 0);
    Rect placed(rect.left, rect.top, rect.left + std::max(width, 0), rect.top + std::max(height, 0));
    const Rect& rootArea = root->Area();
    KeepInside(placed.left, placed.right, rootArea.left, rootArea.right);
    KeepInside(placed.top, placed.bottom, rootArea.top, rootArea.bottom);
    SetArea(placed);
}

void HudChatChannelContainerWindow::StoreRect()
{
    const Window* root = Parent();
    if (root == nullptr)
        return;
    const Rect& area = Area();
    // The inverse of Place: passing these two values back to it under an unchanged root gives the
    // same rectangle.
    bottomLeftOffset = Point(area.left - root->Area().left, area.top - root->Area().bottom);
    size = Size(area.right - area.left, area.bottom - area.top);
}

void HudChatChannelContainerWindow::OnAreaChanged()
{
    const Rect& area = Area();
    // The body's top is held at the area's bottom, so an area shorter than the top bar gives an
    // empty body and not an inverted one.
    const Rect body(area.left, std::min(area.top + Scaled(def.topBarHeight), area.bottom), area.right, area.bottom);
    channelWindowsRoot.SetArea(def.bottomSegmentChannelWindowsRootLayout.isValid
                                   ? def.bottomSegmentChannelWindowsRootLayout.CalculateArea(body, LayoutScale())
                                   : body);
    // Hidden tabs are laid out too, so switching tabs needs no new layout.
    for (HudChatChannelWindow* channelWindow : channelWindows)
        channelWindow->SetArea(channelWindowsRoot.Area());
}

Rect HudChatChannelContainerWindow::TabRect(int32_t index) const
{
    const Rect& area = Area();
    const int32_t width = Scaled(def.tabButtonSize.width);
    const int32_t barBottom = area.top + Scaled(def.topBarHeight);
    // Tabs stand on the bottom of the bar, side by side from the left. With the area at left 50
    // and top 0, a bar of 30 and tabs of 100 x 24, tab 1 covers x 150 to 250 and y 6 to 30.
    return Rect(area.left + index * width, barBottom - Scaled(def.tabButtonSize.height),
                area.left + (index + 1) * width, barBottom);
}

int32_t HudChatChannelContainerWindow::TabAt(const Point& point) const
{
    // The same limit as the title loop in RenderTopBar, so that only tabs with a drawn title can
    // be hit.
    const int32_t count = std::min(channelWindows.Count(), kMaxTabCount);
    for (int32_t i = 0; i < count; ++i)
    {
        if (TabRect(i).Contains(point))
            return i;
    }
    return -1;
}

HudChatChannelContainerWindow::ResizeHotSpot HudChatChannelContainerWindow::HotSpotAt(const Point& point) const
{
    const Rect& area = Area();
    const int32_t edge = def.startResizeHotSpotEdgeWidth;
    const bool inLeft = point.x >= area.left && point.x <= area.left + edge;
    const bool inRight = point.x >= area.right - edge && point.x <= area.right;
    const bool inTop = point.y >= area.top && point.y <= area.top + edge;
    const bool inBottom = point.y >= area.bottom - edge && point.y <= area.bottom;
    // Corners are settled inside the side tests, so an edge result means that neither adjoining
    // corner matched. With an area of 200 x 200 at the origin and an edge of 8, (5, 3) gives
    // TopLeft and (5, 100) gives Left.
    if (inLeft)
        return inTop ? ResizeHotSpot::TopLeft : inBottom ? ResizeHotSpot::BottomLeft : ResizeHotSpot::Left;
    if (inRight)
        return inTop ? ResizeHotSpot::TopRight : inBottom ? ResizeHotSpot::BottomRight : ResizeHotSpot::Right;
    if (inTop)
        return ResizeHotSpot::Top;
    if (inBottom)
        return ResizeHotSpot::Bottom;
    return ResizeHotSpot::None;
}

int32_t HudChatChannelContainerWindow::VisibleTabIndex() const
{
    for (int32_t i = 0; i < channelWindows.Count(); ++i)
    {
        if (channelWindows[i] == visibleChannelWindow)
            return i;
    }
    return -1;
}

Brush* HudChatChannelContainerWindow::LeftSegmentUnderlay(int32_t hoveredTab) const
{
    const HudChatTopBarLeftSegmentUnderlays& underlays = def.topBarLeftSegmentUnderlays;
    const int32_t shown = VisibleTabIndex();
    // A single tab has no unselected look, so the visible index is not consulted.
    if (channelWindows.Count() == 1)
        return (hoveredTab == 0 ? underlays.oneTab_oneActive_oneHover : underlays.oneTab_oneActive).GetBrush();
    // The table below covers exactly two tabs and is indexed by the shown one, so an index of -1
    // must not reach it. For null, RenderTopBar leaves the tab area without an underlay.
    if (channelWindows.Count() != 2 || shown == -1)
        return nullptr;
    const BrushId* byHover[2][3] = {
        {&underlays.twoTab_oneActive, &underlays.twoTab_oneActive_oneHover, &underlays.twoTab_oneActive_twoHover},
        {&underlays.twoTab_twoActive, &underlays.twoTab_twoActive_oneHover, &underlays.twoTab_twoActive_twoHover}};
    // The column is the hovered tab plus one, with 0 for no hover. With the second tab shown and
    // the first hovered, shown is 1 and hover is 1, which picks twoTab_twoActive_oneHover.
    const int32_t hover = hoveredTab == 0 || hoveredTab == 1 ? hoveredTab + 1 : 0;
    return byHover[shown][hover]->GetBrush();
}

bool HudChatChannelContainerWindow::IgnoresMouse(const Point&) const
{
    return !IsTopBarShown();
}

bool HudChatChannelContainerWindow::OnMouseButtonPressed(const MouseButtonEvent& event)
{
    if (!IsTopBarShown())
        return false;
    const Point point = event.Cursor();
    // Tabs are tested before the resize zones because the two overlap: the first tab begins at the
    // container's left edge, and a click there should select it.
    const int32_t tab = TabAt(point);
    if (tab != -1)
    {
        HudChatChannelWindow* channelWindow = channelWindows[tab];
        SetVisibleChannelWindow(channelWindow);
        // The tab opens as its own key would: the General tab for team chat.
        switch (channelWindow->GetChannelType())
        {
        case HudChatChannelType::General:
            channelWindow->Activate(HudChatActivateType::SendToTeam);
            break;
        case HudChatChannelType::Twitch:
            channelWindow->Activate(HudChatActivateType::SendToTwitch);
            break;
        case HudChatChannelType::Steam:
            channelWindow->Activate(HudChatActivateType::SendToSteam);
            break;
        // Every remaining type is opened as the combat log.
        default:
            channelWindow->Activate(HudChatActivateType::CombatLog);
            break;
        }
        // The focus is taken after Activate, since SetVisibleChannelWindow has just deactivated
        // the former tab, which may be this very one.
        channelWindow->GetEntryBox().TakeFocus();
        return true;
    }
    const ResizeHotSpot hotSpot = HotSpotAt(point);
    if (hotSpot != ResizeHotSpot::None)
    {
        resizeHotSpot = hotSpot;
        // Steps are measured from this point, so the first frame of the resize moves the edge only
        // by what the cursor travelled since the press.
        lastMousePoint = point;
        return true;
    }
    const Rect& area = Area();
    // Whatever part of the bar is neither tab nor resize zone serves as the drag handle.
    if (point.y >= area.top && point.y < area.top + Scaled(def.topBarHeight) && point.x >= area.left &&
        point.x < area.right)
    {
        isDragging = true;
        lastMousePoint = point;
        return true;
    }
    // A press on the body is still reported as handled while the bar is shown, though it starts
    // nothing.
    return Area().Contains(point);
}

bool HudChatChannelContainerWindow::OnMouseButtonReleasedAnywhere(const MouseButtonEvent& event)
{
    // This test has to run before the two states are cleared: a drag or resize may end with the
    // cursor outside the container, and such a release must not close the typing.
    if (!Area().Contains(event.Cursor()) && !isDragging && resizeHotSpot == ResizeHotSpot::None &&
        visibleChannelWindow != nullptr)
        visibleChannelWindow->Deactivate();
    isDragging = false;
    resizeHotSpot = ResizeHotSpot::None;
    return false;
}

void HudChatChannelContainerWindow::Drag(const Point& cursor)
{
    const int32_t dx = cursor.x - lastMousePoint.x;
    const int32_t dy = cursor.y - lastMousePoint.y;
    // The cursor is stored even when the root's border holds the container back. If the cursor
    // goes 50 past the point where the container stopped at the left border and then 50 back, the
    // container moves 50 to the right.
    lastMousePoint = cursor;
    const Rect& area = Area();
    ApplyRect(Rect(area.left + dx, area.top + dy, area.right + dx, area.bottom + dy));
    StoreRect();
}

void HudChatChannelContainerWindow::Resize(const Point& cursor)
{
    const Window* root = Parent();
    if (root == nullptr)
        return;
    // Only the grabbed edges move and the opposite ones stay put.
    const int32_t dx = cursor.x - lastMousePoint.x;
    const int32_t dy = cursor.y - lastMousePoint.y;
    lastMousePoint = cursor;
    const Rect& rootArea = root->Area();
    const Size minimum = MinimumSize();
    Rect rect = Area();
    // Each edge is limited by the root on one side and by the minimum size on the other. With
    // right at 400, a minimum width of 150 and the root at 0, left stays within 0 to 250. Without
    // the minimum here, ApplyRect would restore the width by pushing the right edge outwards.
    const auto moveLeft = [&] { rect.left = ClampedEdge(rect.left, dx, rootArea.left, rect.right - minimum.width); };
    const auto moveTop = [&] { rect.top = ClampedEdge(rect.top, dy, rootArea.top, rect.bottom - minimum.height); };
    const auto moveRight = [&] { rect.right = ClampedEdge(rect.right, dx, rect.left + minimum.width, rootArea.right); };
    const auto moveBottom = [&] {
        rect.bottom = ClampedEdge(rect.bottom, dy, rect.top + minimum.height, rootArea.bottom);
    };
    switch (resizeHotSpot)
    {
    case ResizeHotSpot::TopLeft:
        moveLeft();
        moveTop();
        break;
    case ResizeHotSpot::Top:
        moveTop();
        break;
    case ResizeHotSpot::TopRight:
        moveRight();
        moveTop();
        break;
    case ResizeHotSpot::Right:
        moveRight();
        break;
    case ResizeHotSpot::BottomRight:
        moveBottom();
        moveRight();
        break;
    case ResizeHotSpot::Bottom:
        moveBottom();
        break;
    case ResizeHotSpot::BottomLeft:
        moveBottom();
        moveLeft();
        break;
    case ResizeHotSpot::Left:
        moveLeft();
        break;
    // OnRender calls this only with a hot spot set, so None does not normally arrive here; an
    // unexpected value is reported and ends the resize.
    default:
        ASSERT(false);
        resizeHotSpot = ResizeHotSpot::None;
        return;
    }
    ApplyRect(rect);
    StoreRect();
}

void HudChatChannelContainerWindow::OnRender(const WindowRenderContext& context)
{
    // The pending move is applied before drawing, so the bar is drawn at its new place in the same
    // frame.
    if (isDragging)
        Drag(context.Cursor());
    if (resizeHotSpot != ResizeHotSpot::None)
        Resize(context.Cursor());
    if (!ASSERT_AS(channelWindows.Count() > 0, "!_channelWindows.IsEmpty()"))
        return;
    if (IsTopBarShown() && context.painter != nullptr)
        RenderTopBar(context);
}

void HudChatChannelContainerWindow::RenderTopBar(const WindowRenderContext& context)
{
    ++topBarDrawCount;
    const Rect& area = Area();
    const int32_t barBottom = std::min(area.top + Scaled(def.topBarHeight), area.bottom);
    // The tab segment is cut at the container's right edge, which keeps the right segment from
    // getting a negative width when the root has forced the container below its minimum.
    const int32_t tabsRight =
        std::min(area.left + Scaled(def.tabButtonSize.width) * channelWindows.Count(), area.right);
    const int32_t hovered = TabAt(context.Cursor());
    // The underlays are drawn before the titles, which would otherwise be covered. An underlay
    // without a brush is skipped.
    if (Brush* left = LeftSegmentUnderlay(hovered))
        RenderBrushInRect(context, left, Rect(area.left, area.top, tabsRight, barBottom));
    if (Brush* right = def.topBarRightSegmentUnderlay.GetBrush())
        RenderBrushInRect(context, right, Rect(tabsRight, area.top, area.right, barBottom));
    if (Brush* body = def.bottomSegmentUnderlay.GetBrush())
        RenderBrushInRect(context, body, Rect(area.left, barBottom, area.right, area.bottom));
    const int32_t count = std::min(channelWindows.Count(), kMaxTabCount);
    for (int32_t i = 0; i < count; ++i)
    {
        const HudChatChannelType type = channelWindows[i]->GetChannelType();
        // The channel type itself is the index into the titles, so a tab's title does not depend
        // on its position.
        const char* title = channelDef.titles[static_cast<int32_t>(type)].GetText();
        // A copy, because the definition is shared by all containers and the colour set next
        // differs from tab to tab.
        FontRef font = def.tabButtonFont;
        font.fontStyle.textDefaultColor = channelWindows[i] == visibleChannelWindow
                                              ? def.tabButtonTextColorWhenChannelVisible
                                              : def.tabButtonTextColorWhenChannelNotVisible;
        const Rect tab = TabRect(i);
        const Rect textRect =
            def.tabButtonTextLayout.isValid ? def.tabButtonTextLayout.CalculateArea(tab, LayoutScale()) : tab;
        RenderText(textRect, font, context, title);
    }
}

bool HudChatChannelContainerWindow::OnMouseWheelMoved(const MouseWheelEvent& event)
{
    for (HudChatChannelWindow* channelWindow : channelWindows)
    {
        // The first tab that takes the event ends the search, so one turn of the wheel acts on one
        // tab at most.
        if (channelWindow->OnMouseWheelMoved(event))
            return true;
    }
    return false;
}

HudChatChannelWindow* HudChatChannelContainerWindow::PostTarget(HudChatChannelType channelType) const
{
    // The tab need not be the visible one, so lines also reach hidden tabs. After the report, null
    // still comes back and each post has to check for it.
    HudChatChannelWindow* channelWindow = FindChannelWindow(channelType);
    ASSERT_AS(channelWindow != nullptr, "channelWindow != NULL");
    return channelWindow;
}

void HudChatChannelContainerWindow::AddErrorMessage(const char* text)
{
    HudChatChannelWindow* channelWindow = PostTarget(HudChatChannelType::General);
    // Empty text is dropped without a report, unlike a missing General tab.
    if (channelWindow != nullptr && !IsStringEmpty(text))
        channelWindow->GetReceiveListBox().AddMessage(text, HudChatMessageType::Error);
}

void HudChatChannelContainerWindow::AddNotification(const char* text)
{
    HudChatChannelWindow* channelWindow = PostTarget(HudChatChannelType::General);
    if (channelWindow != nullptr && !IsStringEmpty(text))
        channelWindow->GetReceiveListBox().AddMessage(text, HudChatMessageType::Notification);
}

void HudChatChannelContainerWindow::AddQorGlobalChatMessage(const char* text)
{
    HudChatChannelWindow* channelWindow = PostTarget(HudChatChannelType::General);
    if (channelWindow == nullptr)
        return;
    DynamicString line;
    channelDef.qorGlobalMessageFormat.Format(line, text);
    // The finished line is tested and not the incoming text, so a format that yields nothing adds
    // no empty row.
    if (!line.IsEmpty())
        channelWindow->GetReceiveListBox().AddMessage(line, HudChatMessageType::QorGlobalChat);
}

void HudChatChannelContainerWindow::AddPlayerChatMessage(int32_t playerIndex, bool toAll, const char* text)
{
    if (HudChatChannelWindow* channelWindow = PostTarget(HudChatChannelType::General))
        channelWindow->AddPlayerChatMessage(playerIndex, toAll, text);
}

void HudChatChannelContainerWindow::AddSurrenderVoteResultMessage(int32_t teamIndex, bool succeeded, int32_t votesFor,
                                                                  int32_t votesAgainst)
{
    // The channel window takes the vote counts first and then the team and result, a different
    // order from this method's own; the integers would swap without a compiler error.
    if (HudChatChannelWindow* channelWindow = PostTarget(HudChatChannelType::General))
        channelWindow->AddSurrenderVoteResultMessage(votesFor, votesAgainst, teamIndex, succeeded);
}

void HudChatChannelContainerWindow::AddTeamChatDisabledNotice()
{
    // Sent as an ordinary notification, so it needs the General tab and vanishes when the message
    // text is empty.
    AddNotification(channelDef.teamChatDisabledMessage.GetText());
}

void HudChatChannelContainerWindow::AddSteamFriendMessage(uint64_t fromSteamId, uint64_t toSteamId, const char* text)
{
    if (HudChatChannelWindow* channelWindow = PostTarget(HudChatChannelType::Steam))
        channelWindow->AddSteamFriendMessage(fromSteamId, toSteamId, text);
}

void HudChatChannelContainerWindow::AddTwitchMessage(const char* senderName, const char* text)
{
    HudChatChannelWindow* channelWindow = PostTarget(HudChatChannelType::Twitch);
    if (channelWindow == nullptr)
        return;
    DynamicString line;
    channelDef.twitchMessageFormat.Format(line, senderName, text);
    const char* self = owner.GetLocalStreamingChatName();
    // The local name is compared without regard to case, so "Anna" and "anna" count as the same
    // sender. With no local name, null or empty, no message is marked as the player's own.
    const bool fromSelf = self != nullptr && self[0] != '\0' && StringCompareNoCase(self, senderName) == 0;
    if (!line.IsEmpty())
        channelWindow->GetReceiveListBox().AddMessage(line, HudChatMessageType::TwitchMessage, -1, fromSelf);
}

void HudChatChannelContainerWindow::AddTwitchStreamRatedMessage(const char* raterName)
{
    HudChatChannelWindow* channelWindow = PostTarget(HudChatChannelType::Twitch);
    if (channelWindow == nullptr)
        return;
    DynamicString line;
    channelDef.twitchStreamRatedMessage.Format(line, raterName);
    if (!line.IsEmpty())
        channelWindow->GetReceiveListBox().AddMessage(line, HudChatMessageType::Notification);
}

void HudChatChannelContainerWindow::AddCombatLogMessage(const WorldCombatLogEvent& event, const Entity* activeHero)
{
    HudChatChannelWindow* channelWindow = PostTarget(HudChatChannelType::Combat);
    if (channelWindow == nullptr)
        return;
    const HudChatCombatLogHelper::Message message =
        HudChatCombatLogHelper::BuildMessage(channelDef.combatLog, event, activeHero);
    // The helper signals an event that deserves no line through an Invalid kind or an empty text,
    // and either one is enough to drop it.
    if (message.kind != HudChatMessageType::Invalid && !message.text.IsEmpty())
        channelWindow->GetReceiveListBox().AddMessage(message.text, message.kind);
}

void HudChatChannelContainerWindow::AddCombatLogDisabledNotice()
{
    // This notice belongs in the Combat tab, so it cannot go through AddNotification, which posts
    // to General.
    HudChatChannelWindow* channelWindow = PostTarget(HudChatChannelType::Combat);
    const char* text = channelDef.combatLogDisabledMessage.GetText();
    if (channelWindow != nullptr && text[0] != '\0')
        channelWindow->GetReceiveListBox().AddMessage(text, HudChatMessageType::Notification);
}

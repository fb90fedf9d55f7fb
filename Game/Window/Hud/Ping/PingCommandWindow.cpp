/*
 * Places a radial ping menu around a screen point and works out the choice under the cursor by
 * distance and angle. ShowAt sets the centre, from which Place, HoveredPingType and AngleOf all
 * measure; Hide resets it, so a caller must ask for the choice before hiding the wheel. The centre
 * text, the underlay and the lit icon all go through HoveredPingType, so they follow the same rule
 * as the answer given to the caller.
 */
#include "Game/Window/Hud/Ping/PingCommandWindow.h"

#include "Core/Math/MathLib.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Cursor.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Debug/Debug.h"
#include "Game/World/WorldConst.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace
{
constexpr float kPingWheelRadiansPerDegree = 0.017453293f;
constexpr double kPingWheelDegreesPerRadian = 57.29577791868205;
// A wheel larger than any screen is a slip of its data; its size is held to this many pixels.
constexpr float kMaxPingWheelPixels = 16384.0f;

// Scales a length and cuts it to whole pixels from 0 to 16384: 300 at scale 1.5 gives 450. A
// negative or NaN product fails the first test and gives 0, so the cast never meets a value
// outside int32_t.
int32_t PingWheelPixels(int32_t size, float scale)
{
    const float pixels = static_cast<float>(size) * scale;
    return static_cast<int32_t>(pixels > 0.0f ? (pixels < kMaxPingWheelPixels ? pixels : kMaxPingWheelPixels) : 0.0f);
}

// The cursor's offset from the centre, in a width no screen point overflows.
int32_t ClampToInt32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

int64_t PingWheelOffset(int32_t to, int32_t from)
{
    return static_cast<int64_t>(to) - static_cast<int64_t>(from);
}
} // namespace

PingCommandWindow::PingCommandWindow(Hud* owner_)
    : ScreenPanel(kWindowName, def)
    , owner(owner_)
{
    ignoresMouse = true;
    trapsMouseInput = false;
}

void PingCommandWindow::RegisterDef(WindowDefRegistrations& registrations, const char* setName)
{
    registrations.Register(def, setName);
}

void PingCommandWindow::Place()
{
    const float scale = LayoutScale();
    const int32_t width = PingWheelPixels(def.panelSize.x, scale);
    const int32_t height = PingWheelPixels(def.panelSize.y, scale);
    // A centre of (500, 400) and a scaled size of 450 by 300 give an area from (275, 250) to (725,
    // 550). The sums stay in 64 bits until clamped, as a centre near the int32_t limits would
    // overflow.
    const int64_t left = static_cast<int64_t>(centre.x) - width / 2;
    const int64_t top = static_cast<int64_t>(centre.y) - height / 2;
    SetArea(Rect(ClampToInt32(left), ClampToInt32(top), ClampToInt32(left + width), ClampToInt32(top + height)));
}

void PingCommandWindow::ShowAt(const Point& newCentre)
{
    // Place reads the centre, so it is set first; showing comes last, so the wheel is not made
    // visible at its former place.
    centre = newCentre;
    Place();
    SetVisible(true);
}

void PingCommandWindow::Hide()
{
    centre = Point(0, 0);
    SetVisible(false);
}

void PingCommandWindow::OnParentAreaChanged()
{
    // The definition's own layout never positions the wheel: it stays about its press point.
    Place();
}

float PingCommandWindow::AngleOf(const Point& point) const
{
    const float dx = static_cast<float>(PingWheelOffset(point.x, centre.x));
    const float dy = static_cast<float>(PingWheelOffset(point.y, centre.y));
    const float offset = def.compareAngleOffset * kPingWheelRadiansPerDegree;
    // The compare direction becomes a unit vector, and its cross and dot products with the offset
    // give a signed angle that needs no wrapping. With a compare offset of -90 (up) and a point 10
    // pixels to the right, the vector is (0, -1), the cross product 10 and the dot product 0, so
    // the angle is 90.
    const float rx = Cos(offset);
    const float ry = Sin(offset);
    return static_cast<float>(static_cast<double>(ATan2(rx * dy - ry * dx, rx * dx + ry * dy)) *
                              kPingWheelDegreesPerRadian);
}

WorldPingType PingCommandWindow::HoveredPingType(const Point& cursor) const
{
    const int64_t dx = PingWheelOffset(cursor.x, centre.x);
    const int64_t dy = PingWheelOffset(cursor.y, centre.y);
    const int64_t radius = def.cancelRadius;
    // Whole pixels compared squared: a point on the circle is outside it, exactly. A point a radius
    // or more away along either axis is outside without squaring a distance of any size.
    const bool isNearCentre = (dx < 0 ? -dx : dx) < radius && (dy < 0 ? -dy : dy) < radius;
    // With a radius of 50, an offset of (30, 39) gives 2421, below 2500, and chooses nothing; (30,
    // 40) gives exactly 2500 and goes on to the sections. A radius of 0 leaves no cancel circle.
    if (isNearCentre && dx * dx + dy * dy < radius * radius)
        return WorldPingType::Invalid;
    const float angle = AngleOf(cursor);
    for (const PingSection& section : def.pingSections)
        if (section.ContainsAngle(angle))
            return section.pingType;
    return WorldPingType::Invalid;
}

Point PingCommandWindow::CursorPoint() const
{
    // The centre is at distance 0 from itself, so without a cursor a wheel whose cancel radius is
    // above 0 shows its cancel state.
    if (g_cursor == nullptr)
        return centre;
    Point point(0, 0);
    g_cursor->GetPosition(point.x, point.y);
    return point;
}

const char* PingCommandWindow::CenterText() const
{
    const WorldPingType chosen = HoveredPingType(CursorPoint());
    if (chosen == WorldPingType::Invalid)
        return def.cancelText.GetText();
    const int32_t kind = static_cast<int32_t>(chosen);
    // The kind indexes worldPingChatDatas, so it is checked first. Absent constants give an empty
    // text quietly; an index out of range also asserts.
    if (g_worldConst == nullptr || !ASSERT_AS(kind >= 0 && kind < kWorldPingTypeCount, "IsIndexValid(i)"))
        return "";
    return g_worldConst->userInterface.worldPingChatDatas[kind].name.GetText();
}

Brush* PingCommandWindow::UnderlayBrush()
{
    const WorldPingType chosen = HoveredPingType(CursorPoint());
    // Searched by kind, not by angle: the first section of the chosen kind supplies the underlay.
    if (chosen != WorldPingType::Invalid)
        for (const PingSection& section : def.pingSections)
            if (section.pingType == chosen)
                return section.windowUnderlay.GetBrush();
    return def.defaultWindowUnderlay.GetBrush();
}

void PingCommandWindow::PaintIcon(const WindowRenderContext& context, const WindowLayout& layout,
                                  const BrushId& icon) const
{
    const BrushState state = IsEnabled() ? BrushState::Normal : BrushState::Disabled;
    context.painter->PaintBrush(PaintBrush(layout.CalculateArea(Area(), LayoutScale()), WindowColor(), icon.GetBrush(),
                                           static_cast<int32_t>(state), LayoutScale(), PaintBrush::kModeWithRotation));
}

void PingCommandWindow::OnRender(const WindowRenderContext& context)
{
    if (!ASSERT(context.painter != NULL))
        return;
    ScreenPanel::OnRender(context);
    // One choice serves all the icons of this frame, so a cursor that moves during drawing cannot
    // light icons for two different choices.
    const WorldPingType chosen = HoveredPingType(CursorPoint());
    for (const PingSection& section : def.pingSections)
        PaintIcon(context, section.iconLayout, section.pingType == chosen ? section.activeIcon : section.inactiveIcon);
    PaintIcon(context, def.cancelIconLayout,
              chosen == WorldPingType::Invalid ? def.activeCancelIcon : def.inactiveCancelIcon);
    const Rect textRect = def.textLayout.CalculateArea(Area(), LayoutScale());
    context.painter->PaintText(def.textFont.fontId.GetFont(), CenterText(), TextScale(), FontRect(textRect),
                               def.textFont.fontStyle);
    // What follows is a debug readout of the angle and distance that the choice is made from, for
    // checking the sections' ranges.
    if (g_debug == nullptr || !g_debug->GetHudTestState().showPingWheelAngles)
        return;
    const Point mouse = context.Cursor();
    const float dx = static_cast<float>(PingWheelOffset(mouse.x, centre.x));
    const float dy = static_cast<float>(PingWheelOffset(mouse.y, centre.y));
    char degrees[32];
    char distance[32];
    std::snprintf(degrees, sizeof(degrees), "%*.*f", 0, 1, static_cast<double>(AngleOf(mouse)));
    std::snprintf(distance, sizeof(distance), "%*.*f", 0, 1, static_cast<double>(Sqrt(dx * dx + dy * dy)));
    char text[96];
    std::snprintf(text, sizeof(text), "Deg: %s, Dist: %s", degrees, distance);
    context.painter->PaintText(def.textFont.fontId.GetFont(), text, TextScale(), FontRect(Area()),
                               def.textFont.fontStyle);
}

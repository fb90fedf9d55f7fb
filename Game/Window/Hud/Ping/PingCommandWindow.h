// A ping wheel ("PingCommandWindow"): the radial menu from which a player picks the kind of ping.
// The ping cursor opens it centred on the press point and asks it, on release, which kind lies
// under the cursor; it never takes the mouse itself. Around the centre lies a circle that chooses
// nothing; outside it the section whose angle range holds the cursor's direction is chosen (the
// first such in the definition's order). It draws its sections' icons, the chosen one lit, the
// cancel icon, the chosen kind's name or the cancel text in its centre, and the chosen section's
// underlay. It keeps no choice of its own: every question is answered again from the cursor.
#pragma once

#include "Core/Math/Point.h"
#include "Game/Window/Hud/HudPingWheelInputs.h"
#include "Game/Window/Hud/Ping/PingCommandWindowDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class Hud;
class WindowDefRegistrations;

class PingCommandWindow : public ScreenPanel, public HudPingWheelInputs
{
public:
    static constexpr const char* kWindowName = "PingCommandWindow";
    static constexpr const char* kMainViewSetName = "Hud-MainViewPingWindow";
    static constexpr const char* kMiniMapSetName = "Hud-MiniMapPingWindow";

    // owner: the HUD that holds the wheel, may be null. Closed until ShowAt.
    explicit PingCommandWindow(Hud* owner);

    void RegisterDef(WindowDefRegistrations& registrations, const char* setName);
    PingCommandWindowDef& GetWindowDef() { return def; }
    const Point& GetCentre() const { return centre; }

    // HudPingWheelInputs: open around a screen point, the kind under a point (Invalid for none),
    // closed.
    void ShowAt(const Point& newCentre) override;
    WorldPingType HoveredPingType(const Point& cursor) const override;
    void Hide() override;
    // The centre text for the cursor: the chosen kind's name, or the cancel text.
    const char* CenterText() const;
    // The direction of point from the centre in degrees, -180 to 180, clockwise on the screen from
    // the compare direction.
    float AngleOf(const Point& point) const;

    bool IgnoresMouse(const Point&) const override { return true; }
    void OnRender(const WindowRenderContext& context) override;
    void OnParentAreaChanged() override;
    Brush* UnderlayBrush() override;

private:
    // The window's area around the centre at the layout scale.
    void Place();
    // The mouse cursor of the render layer, in screen pixels; the centre without one.
    Point CursorPoint() const;
    void PaintIcon(const WindowRenderContext& context, const WindowLayout& layout, const BrushId& icon) const;

    Hud* owner;
    PingCommandWindowDef def;
    Point centre = Point(0, 0);
};

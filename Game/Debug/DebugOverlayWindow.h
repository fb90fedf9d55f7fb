// The developers' overlay above every other window ("DebugOverlayWindow"): small text panels placed
// by its definition "DebugOverlayWindow" (frame time and ping, profiling, the version on the front
// end's pages, the two latency simulators, sound resources) and, when the "Render-Debug" switches
// ask, the game update history chart and the host's per-client status chart. It draws through the
// painter in the debug font, flushing before each panel so that it lies above what was queued
// before; the status chart goes straight to g_prim2D. Its own layout places it in its parent (all of
// it), and it never takes the mouse, so the windows under it keep their input. Main thread only,
// inside the frame's painting.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Render/Color.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedArray.h"
#include "Core/Window/DefinedWindow.h"
#include "Game/Debug/DebugOverlayPanel.h"
#include "Game/Debug/DebugOverlayPanelId.h"
#include "Game/Debug/DebugOverlayWindowDef.h"

#include <cstdint>

class DebugLatency;
class Painter;
class WindowFlagCallback;
class WorldClient;
class WorldServer;

class DebugOverlayWindow : public DefinedWindow<DebugOverlayWindowDef>
{
public:
    static constexpr const char* kWindowName = "DebugOverlayWindow";
    static constexpr int32_t kClientColorCount = 11;
    // Cells of the status chart's scale: one a tick, a second in all.
    static constexpr int32_t kStatusScaleCellCount = 100;
    static constexpr int32_t kStatusScaleHeight = 3;
    // Lines are laid out this much wider than their panel, so that no line wraps.
    static constexpr int32_t kLineLayoutSlack = 256;

    // One client's row under the status chart.
    struct ServerStatusRow
    {
        FixedString<256> name;
        FixedString<64> ticks;
        Color color;
    };

    // The client's and the host's worlds the panels report on; either may be null.
    DebugOverlayWindow(WorldClient* worldClient, WorldServer* worldServer);
    ~DebugOverlayWindow() override;
    DebugOverlayWindow(const DebugOverlayWindow&) = delete;
    DebugOverlayWindow& operator=(const DebugOverlayWindow&) = delete;

    void OnRender(const WindowRenderContext& context) override;
    // The windows under the overlay keep the mouse.
    bool IgnoresMouse(const Point& point) const override;

    // A copy of the text (at most 255 characters) appended to the panel's lines.
    void AddLine(DebugOverlayPanelId panel, const Color& color, const char* text);
    // The panel's rectangle of content width by height pixels: its layout in the definition with
    // that size, in the overlay's area. The debug font is drawn unscaled, so the panels are placed
    // unscaled too. The empty rectangle while the definition has given the panel no layout.
    Rect GetPanelRect(DebugOverlayPanelId panel, int32_t width, int32_t height) const;
    bool IsPanelPlaced(DebugOverlayPanelId panel) const { return GetDef().PanelLayout(panel).isValid; }
    // The panel's lines in the debug font over its background, widened to its widest line so far,
    // when the panel is placed; the lines are emptied.
    void DrawPanel(DebugOverlayPanelId panel, Painter& painter);
    // Packets a simulated latency holds back and those it lost.
    struct PacketCounts
    {
        int32_t held = 0;
        int32_t lost = 0;
    };

    // The four latency lines and the network's held and lost packet counts.
    void AddLatencyLines(DebugOverlayPanelId panel, const char* title, const DebugLatency& latency,
                         const PacketCounts& counts);
    // The product's name and version, when the setting "showGameVersion" is on and a front-end page
    // is shown.
    void AddVersionLine();
    // Answers whether one of the front end's pages is shown, which the version line needs; none
    // (the version line never shows) until the front end gives one. Not owned.
    void SetFrontEndPageShownCallback(const WindowFlagCallback* callback) { frontEndPageShown = callback; }
    // The scale of a second of ticks, a marker per client of the host at its lag, and the clients'
    // names and acknowledged ticks below.
    void RenderServerStatusChart(Painter& painter);

    // White up to 50 ms, Red from 250 ms, interpolated between.
    static Color PingColor(uint32_t pingMilliseconds);
    // White at 60 frames a second, Red at none; not clamped beyond.
    static Color FrameRateColor(float framesPerSecond);
    // The colour of the host's client of that index, eleven presets in turn.
    static Color GetClientColor(int32_t clientIndex);

    DebugOverlayPanel& Panel(DebugOverlayPanelId panel) { return panels[static_cast<int32_t>(panel)]; }
    const DebugOverlayPanel& Panel(DebugOverlayPanelId panel) const { return panels[static_cast<int32_t>(panel)]; }
    // The rows of the last status chart drawn, named clients only.
    const DynamicVector<ServerStatusRow>& GetServerStatusRows() const { return serverStatusRows; }

private:
    void AddFrameLines();
    void RenderServerStatusText(const Rect& scale) const;

    WorldClient* worldClient;
    WorldServer* worldServer;
    const WindowFlagCallback* frontEndPageShown = nullptr;
    FixedArray<DebugOverlayPanel, kDebugOverlayPanelIdCount> panels;
    DynamicVector<ServerStatusRow> serverStatusRows;
};

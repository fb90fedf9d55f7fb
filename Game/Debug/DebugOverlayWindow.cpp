/*
 * Paints the debugging overlay anew each frame. OnRender checks the switches and, for a panel that
 * is due, queues text with AddLine and hands the panel to DrawPanel, which measures, paints and
 * empties it. Queued lines therefore last until the next DrawPanel of their panel, while a panel's
 * widest line width is kept from frame to frame. The server status chart works differently: it
 * draws its scale and markers through g_prim2D and collects rows, which RenderServerStatusText
 * then writes below the scale.
 */
#include "Game/Debug/DebugOverlayWindow.h"

#include "Core/Debug/Profiler.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontStyle.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Font/PaintTextParams.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/Prim/Prim2D.h"
#include "Core/Render/RenderDevice.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/Utility/CoreApp.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowFlagCallback.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSettings.h"
#include "Game/Debug/Debug.h"
#include "Game/Debug/DebugLatency.h"
#include "Game/World/Lobby/Lobby.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerNetwork.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"

namespace
{
constexpr uint32_t kOverlayPingWhiteMilliseconds = 50;
constexpr float kOverlayPingRedRangeMilliseconds = 200.0f;
constexpr float kOverlayFullFrameRate = 60.0f;
// Between a client's name and its ticks under the status chart.
constexpr int32_t kOverlayStatusColumnGap = 8;

// The order decides which client index gets which colour in GetClientColor. Raising
// kClientColorCount without adding entries here still compiles and leaves the extra slots
// zero-initialised.
const ColorId kOverlayClientColors[DebugOverlayWindow::kClientColorCount] = {
    ColorId::Green,       ColorId::Purple, ColorId::Red,       ColorId::Yellow,   ColorId::Pink,  ColorId::Blue,
    ColorId::MediumGreen, ColorId::Maroon, ColorId::DeepGreen, ColorId::LightRed, ColorId::Orange};

Color Preset(ColorId id)
{
    return Color::FromColorId(id);
}

Font* OverlayFont()
{
    return g_fontSystem != nullptr ? g_fontSystem->DebugFont() : nullptr;
}

// The network's held and lost packets; none without a network.
template <typename Network>
DebugOverlayWindow::PacketCounts PacketCountsOf(const Network* network)
{
    // Zero counts let a latency panel be drawn for a world that does not exist.
    if (network == nullptr)
        return DebugOverlayWindow::PacketCounts();
    return DebugOverlayWindow::PacketCounts{network->GetDelayedPacketCount(), network->GetDroppedPacketCount()};
}

// The debug font is drawn unscaled, and its panels are placed unscaled with it.
constexpr float kOverlayPanelScale = 1.0f;
}

DebugOverlayWindow::DebugOverlayWindow(WorldClient* worldClient, WorldServer* worldServer)
    : DefinedWindow(kWindowName)
    , worldClient(worldClient)
    , worldServer(worldServer)
{
    Panel(DebugOverlayPanelId::Frame) = DebugOverlayPanel(Color(0.0f, 0.0f, 0.0f, 0.2f));
    Panel(DebugOverlayPanelId::Profiling) = DebugOverlayPanel(Color(0.0f, 0.0f, 0.0f, 0.1f));
    Panel(DebugOverlayPanelId::Version) = DebugOverlayPanel(Color(0.0f, 0.0f, 0.0f, 0.2f));
    Panel(DebugOverlayPanelId::ClientLatency) = DebugOverlayPanel(Color(1.0f, 0.0f, 0.0f, 0.1f));
    Panel(DebugOverlayPanelId::ServerLatency) = DebugOverlayPanel(Color(1.0f, 0.0f, 0.0f, 0.1f));
    Panel(DebugOverlayPanelId::ServerStatusChart) = DebugOverlayPanel(Color(0.0f, 0.0f, 0.0f, 0.2f));
}

DebugOverlayWindow::~DebugOverlayWindow() = default;

bool DebugOverlayWindow::IgnoresMouse(const Point& /*point*/) const
{
    return true;
}

void DebugOverlayWindow::AddLine(DebugOverlayPanelId panel, const Color& color, const char* text)
{
    DebugOverlayPanel::Line& line = Panel(panel).lines.PushBack();
    line.text = text;
    line.color = color;
}

Rect DebugOverlayWindow::GetPanelRect(DebugOverlayPanelId panel, int32_t width, int32_t height) const
{
    if (!IsPanelPlaced(panel))
        return Rect();
    // A copy, so that putting the content's size in it leaves the definition's own layout
    // unchanged.
    WindowLayout placed = GetDef().PanelLayout(panel);
    placed.size = Point(width, height);
    return placed.CalculateArea(Area(), kOverlayPanelScale);
}

void DebugOverlayWindow::DrawPanel(DebugOverlayPanelId panelId, Painter& painter)
{
    DebugOverlayPanel& panel = Panel(panelId);
    if (!IsPanelPlaced(panelId))
    {
        // The lines go even though nothing is painted; otherwise a panel without a layout would
        // gain lines with every frame.
        panel.lines.Clear();
        return;
    }
    Font* font = OverlayFont();
    // Cut to whole pixels once, so that the panel's height and the tops of its lines use the same
    // step. Without a font it is 0 and the rectangle is asked for with no height.
    const int32_t lineHeight = font != nullptr ? static_cast<int32_t>(font->GetLineHeight(1.0f)) : 0;
    if (font != nullptr)
    {
        for (const DebugOverlayPanel::Line& line : panel.lines)
        {
            const int32_t width = static_cast<int32_t>(font->MeasureTextWidth(line.text.GetBuffer(), 1.0f));
            // The width only grows here, so a panel does not shrink and jump when its text gets
            // shorter, as when a ping goes from "120 ms" to "9 ms".
            if (width > panel.maxLineWidth)
                panel.maxLineWidth = width;
        }
    }
    const Rect rect = GetPanelRect(panelId, panel.maxLineWidth, panel.lines.Count() * lineHeight);
    if (panel.drawBackground)
        painter.PaintRect(PaintRect(rect, panel.backgroundColor));
    if (font != nullptr)
    {
        for (int32_t i = 0; i < panel.lines.Count(); ++i)
        {
            const int32_t top = rect.top + i * lineHeight;
            // The measured width lost its fraction in the cast, so a layout of exactly that width
            // could be too narrow for the widest line.
            const Rect layout(rect.left, top, rect.left + panel.maxLineWidth + kLineLayoutSlack, top + lineHeight);
            painter.PaintTextWithEffects(PaintTextParams(panel.lines[i].color), font, panel.lines[i].text.GetBuffer(),
                                         1.0f, FontRect(layout), FontStyle(FontAlignment::TopLeft));
        }
    }
    // Must come last: the texts are read until here, and a line left over would be painted again
    // in the next frame.
    panel.lines.Clear();
}

Color DebugOverlayWindow::PingColor(uint32_t pingMilliseconds)
{
    // The comparison guards the unsigned subtraction, which would wrap to a huge number below the
    // limit. A ping of 150 gives (150 - 50) / 200 = 0.5, halfway to red.
    const float t =
        pingMilliseconds > kOverlayPingWhiteMilliseconds
            ? static_cast<float>(pingMilliseconds - kOverlayPingWhiteMilliseconds) / kOverlayPingRedRangeMilliseconds
            : 0.0f;
    return Color::Lerp(Preset(ColorId::White), Preset(ColorId::Red), t);
}

Color DebugOverlayWindow::FrameRateColor(float framesPerSecond)
{
    // 45 frames a second give (60 - 45) / 60 = 0.25, a quarter of the way to red; 120 give -1,
    // passed to Lerp as it is.
    return Color::Lerp(Preset(ColorId::White), Preset(ColorId::Red),
                       (kOverlayFullFrameRate - framesPerSecond) / kOverlayFullFrameRate);
}

Color DebugOverlayWindow::GetClientColor(int32_t clientIndex)
{
    // The remainder of a negative number can be negative in C++, so the count is added and the
    // remainder taken again: -1 gives 10, the last preset, and 11 gives 0, the first.
    const int32_t index = ((clientIndex % kClientColorCount) + kClientColorCount) % kClientColorCount;
    return Preset(kOverlayClientColors[index]);
}

void DebugOverlayWindow::AddFrameLines()
{
    if (g_gameSettings == nullptr)
        return;
    if (g_gameSettings->showPing.GetValue() && worldClient != nullptr && worldClient->GetNetwork().IsConnected())
    {
        const uint32_t ping = worldClient->RoundTripMilliseconds();
        AddLine(DebugOverlayPanelId::Frame, PingColor(ping), FixedString<32>("%d ms", static_cast<int32_t>(ping)));
    }
    if (g_gameSettings->showFPS.GetValue() && g_renderDevice != nullptr)
    {
        const float framesPerSecond = g_renderDevice->GetFrameRate();
        AddLine(DebugOverlayPanelId::Frame, FrameRateColor(framesPerSecond),
                FixedString<32>("%.*f", 0, static_cast<double>(framesPerSecond)));
    }
}

void DebugOverlayWindow::AddVersionLine()
{
    // The tests run from left to right, so the front-end callback is asked only when the setting
    // is on. On any miss no line is queued, which OnRender notices by the panel's line count.
    if (g_gameSettings == nullptr || !g_gameSettings->showGameVersion.GetValue() || frontEndPageShown == nullptr ||
        !frontEndPageShown->Answer(*this) || g_coreApp == nullptr)
        return;
    AddLine(DebugOverlayPanelId::Version, Preset(ColorId::White),
            FixedString<DebugOverlayPanel::kLineCapacity>("%s %s (%s)", g_coreApp->GetProductName(),
                                                          g_coreApp->GetExeVersion().ToString().GetBuffer(), "Beta"));
}

void DebugOverlayWindow::AddLatencyLines(DebugOverlayPanelId panel, const char* title, const DebugLatency& latency,
                                         const PacketCounts& counts)
{
    const Color white = Preset(ColorId::White);
    AddLine(panel, Preset(ColorId::LightGray), title);
    AddLine(panel, white,
            FixedString<64>("Delay : %d - %d ms", latency.minDelay.GetValue(), latency.maxDelay.GetValue()));
    // The chance is a fraction, so 0.25 becomes "25%". It is formatted on its own and passed as an
    // argument below, where its percent sign is plain text and not part of a format.
    const FixedString<32> lost("%.0f%%", static_cast<double>(latency.lostChance.GetValue() * 100.0f));
    AddLine(panel, white, FixedString<64>("Lost? : %s", lost.GetBuffer()));
    AddLine(panel, white, "");
    AddLine(panel, Preset(ColorId::SkyBlue), FixedString<64>("Delayed Packet Count : %d", counts.held));
    AddLine(panel, Preset(ColorId::SkyBlue), FixedString<64>("Lost Packet Count : %d", counts.lost));
}

void DebugOverlayWindow::RenderServerStatusChart(Painter& painter)
{
    // RenderServerStatusText relies on this test of g_prim2D, since it makes none of its own.
    if (!ASSERT(worldServer != NULL) || !ASSERT(g_prim2D != NULL))
        return;
    const Rect origin = GetPanelRect(DebugOverlayPanelId::ServerStatusChart, 0, 0);
    const int32_t serverTick = worldServer->GetServerWorld().GetTick();
    g_prim2D->StartRendering(ShaderId::Prim2DBrushStateNormal, Area(), nullptr);
    for (int32_t i = 0; i < kStatusScaleCellCount; ++i)
    {
        // Cell 0 lies at left + 100 and cell 99 at left + 1, so i is the lag in ticks that a
        // column stands for.
        const int32_t x = origin.left + kStatusScaleCellCount - i;
        g_prim2D->RenderRect(Rect(x, origin.top, x + 1, origin.top + kStatusScaleHeight),
                             Preset(i % 10 == 0 ? ColorId::White : ColorId::Gray));
    }
    // Emptied at the start and not after drawing, so that GetServerStatusRows can hand out the
    // rows until the next chart.
    serverStatusRows.Clear();
    const std::vector<WorldServerNetworkClient*>& clients = worldServer->GetNetwork().GetClients();
    for (size_t c = 0; c < clients.size(); ++c)
    {
        const WorldServerNetworkClient& client = *clients[c];
        // At server tick 1000 a client that acknowledged tick 970 lags by 30, so its marker stands
        // at left + 70 and its row reads "970 (-30)".
        const int32_t lag = serverTick - client.lastAckedTick;
        const Color color = GetClientColor(static_cast<int32_t>(c));
        // Up to date at the scale's right end, a second behind at its left; further behind is further left.
        const int32_t x = origin.left + kStatusScaleCellCount - lag;
        g_prim2D->RenderRect(Rect(x, origin.top, x + 1, origin.top + kStatusScaleHeight), color);
        // The marker is already drawn, so a client without a name keeps it and lacks only its row.
        // The continue stays inside the loop, and StopRendering is still reached.
        Lobby::PlayerName playerName;
        if (!ASSERT_AS(worldServer->GetLobby().FindPlayerNameBySocketUid(client.SocketUid(), playerName),
                       "g_game->GetWorldServer()->lobby.GetPlayerNameFromSocketUid(&playerName, client->SocketUid())"))
            continue;
        ServerStatusRow& row = serverStatusRows.PushBack();
        row.name = playerName.GetBuffer();
        row.ticks.Format("%d (-%d)", client.lastAckedTick, lag);
        row.color = color;
    }
    g_prim2D->StopRendering();
    // One column wider than the cells, because a lag of exactly 100 puts its marker at left + 0:
    // 101 columns in all.
    RenderServerStatusText(
        Rect(origin.left, origin.top, origin.left + kStatusScaleCellCount + 1, origin.top + kStatusScaleHeight));
    DrawPanel(DebugOverlayPanelId::ServerStatusChart, painter);
}

void DebugOverlayWindow::RenderServerStatusText(const Rect& scale) const
{
    Font* font = OverlayFont();
    if (font == nullptr || serverStatusRows.Count() == 0)
        return;
    const float lineHeight = static_cast<float>(static_cast<int32_t>(font->GetLineHeight(1.0f)));
    const FontRect clip(Area());
    const FontStyle style(FontAlignment::TopLeft);
    const PaintTextParams white(Preset(ColorId::White));
    g_prim2D->StartRendering(ShaderId::Font, Rect(), nullptr);
    for (int32_t r = 0; r < serverStatusRows.Count(); ++r)
    {
        const ServerStatusRow& row = serverStatusRows[r];
        const float top = static_cast<float>(scale.bottom) + static_cast<float>(r) * lineHeight;
        const float left = static_cast<float>(scale.left);
        const float nameWidth = font->MeasureTextWidth(row.name.GetBuffer(), 1.0f);
        // Worked out for each row, so the ticks follow directly after their own name and do not
        // line up as a column across rows.
        const float ticksLeft = left + nameWidth + static_cast<float>(kOverlayStatusColumnGap);
        font->RenderText(row.name.GetBuffer(), nullptr, 1.0f, clip, FontRect(left, top, ticksLeft, top + lineHeight),
                         style, PaintTextParams(row.color));
        font->RenderText(row.ticks.GetBuffer(), nullptr, 1.0f, clip,
                         FontRect(ticksLeft, top, clip.right, top + lineHeight), style, white);
    }
    g_prim2D->StopRendering();
}

void DebugOverlayWindow::OnRender(const WindowRenderContext& context)
{
    ProfilerScope scope("DebugOverlayWindow::OnRender");
    if (context.painter == nullptr)
        return;
    Painter& painter = *context.painter;
    // Cinematic mode hides only the frame panel. Without settings the branch is still taken, but
    // AddFrameLines then queues nothing.
    if (g_gameSettings == nullptr || !g_gameSettings->cinematicModeEnabled.GetValue())
    {
        painter.Flush();
        AddFrameLines();
        DrawPanel(DebugOverlayPanelId::Frame, painter);
    }
    if (g_profiler != nullptr && g_profiler->IsConnected())
    {
        painter.Flush();
        AddLine(DebugOverlayPanelId::Profiling, Preset(ColorId::Red), "Profiling Enabled");
        DrawPanel(DebugOverlayPanelId::Profiling, painter);
    }
    // Queued before the test, since the panel's line count is what tells whether the version is to
    // be shown.
    AddVersionLine();
    if (Panel(DebugOverlayPanelId::Version).lines.Count() > 0)
    {
        painter.Flush();
        DrawPanel(DebugOverlayPanelId::Version, painter);
    }
    // All that follows reads its switches from g_debug; the panels above do not need it.
    if (g_debug == nullptr)
        return;
    if (g_debug->GetClientLatency().isEnabled.GetValue())
    {
        painter.Flush();
        // The world is tested before its network is asked for. A null world leads to zero counts,
        // and the delay and loss settings are shown all the same.
        AddLatencyLines(DebugOverlayPanelId::ClientLatency, "Client Latency", g_debug->GetClientLatency(),
                        PacketCountsOf(worldClient != nullptr ? &worldClient->GetNetwork() : nullptr));
        DrawPanel(DebugOverlayPanelId::ClientLatency, painter);
    }
    if (g_debug->GetServerLatency().isEnabled.GetValue())
    {
        painter.Flush();
        AddLatencyLines(DebugOverlayPanelId::ServerLatency, "Server Latency", g_debug->GetServerLatency(),
                        PacketCountsOf(worldServer != nullptr ? &worldServer->GetNetwork() : nullptr));
        DrawPanel(DebugOverlayPanelId::ServerLatency, painter);
    }
    const RenderDebugSettings& switches = g_debug->GetRenderDebugSettings();
    if (switches.showGameUpdateHistoryChart.GetValue())
    {
        painter.Flush();
        g_debug->GetDebugHud().RenderUpdateHistoryChart();
        DrawPanel(DebugOverlayPanelId::UpdateHistoryChart, painter);
    }
    // The world is asked for its state only when it exists, and whether the game has started only
    // once it is set up.
    if (switches.showServerStatusChart.GetValue() && worldServer != nullptr && worldServer->IsSetup() &&
        worldServer->IsGameStarted())
    {
        painter.Flush();
        RenderServerStatusChart(painter);
    }
    if (switches.showSoundResources.GetValue() && g_soundSystem != nullptr)
    {
        painter.Flush();
        FixedString<DebugOverlayPanel::kLineCapacity> report;
        g_soundSystem->FormatResourceReport(report);
        AddLine(DebugOverlayPanelId::SoundResources, Preset(ColorId::White), report.GetBuffer());
        DrawPanel(DebugOverlayPanelId::SoundResources, painter);
    }
    if (switches.showTexturePoolMemoryUsage.GetValue() && g_textureSystem != nullptr)
    {
        painter.Flush();
        // No panel is involved here: the texture system draws its own output.
        g_textureSystem->RenderDebug();
    }
}

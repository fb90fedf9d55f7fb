/*
 * Paints the recording as a bar split at the world's current tick, and turns a point on the bar
 * back into a tick. The cursor's marker, the jump and the card's time go through TickAtX, so all
 * three agree on the tick under a point. In OnRender later layers cover earlier ones: the
 * background, the two parts, the cursor's marker, then the marker of the pending jump.
 */
#include "Game/Window/Hud/Playback/PlaybackTimelineBar.h"

#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/PaintRect.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/Hud/Playback/PlaybackTarget.h"
#include "Game/Window/Hud/Playback/PlaybackTimeline.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/World.h"

PlaybackTimelineBar::PlaybackTimelineBar(const Hud& hud_)
    : ScreenComponent<Window>(kWindowName, def)
    , hud(hud_)
{
}

PlaybackTimelineBar::~PlaybackTimelineBar() = default;

int32_t PlaybackTimelineBar::TickAtX(int32_t x) const
{
    const WorldRecordPlaybacker* playbacker = PlaybackTarget::Playbacker(hud);
    if (playbacker == nullptr)
        return 0;
    const Rect& area = Area();
    // The progress is clamped to the bar, so a point left of it counts as its start and one right
    // of it as its end.
    return playbacker->GetTickFromProgress(PlaybackTimeline::ProgressAtX(x, area.left, area.right));
}

// Uses context.painter untested; OnRender tests it before calling.
void PlaybackTimelineBar::PaintMarker(const WindowRenderContext& context, int32_t x, const Color& color) const
{
    // A copy, so the definition's colour keeps its own alpha while the marker fades with the
    // window.
    Color faded = color;
    faded.a *= Alpha();
    context.painter->PaintRect(PaintRect(Rect(x, Area().top, x + 1, Area().bottom), faded));
}

void PlaybackTimelineBar::OnRender(const WindowRenderContext& context)
{
    if (!ASSERT(context.painter != NULL))
        return;
    const Rect& area = Area();
    const float scale = LayoutScale();
    // Comes before the test for a playbacker and a world, so the background is drawn even without
    // them.
    context.painter->PaintBrush(PaintBrush(area, WindowColor(), def.underlay.GetBrush(),
                                           static_cast<int32_t>(BrushState::Normal), scale,
                                           PaintBrush::kModeWithRotation));
    const WorldRecordPlaybacker* playbacker = PlaybackTarget::Playbacker(hud);
    const World* world = PlaybackTarget::ClientWorld(hud);
    if (playbacker == nullptr || world == nullptr)
        return;
    const int32_t beginTick = playbacker->Header().beginTick;
    const int32_t endTick = playbacker->Header().endTick;
    const int32_t tick = world->GetTick();
    // x is where the played part ends and the rest begins: with ticks 0 to 1000 on a bar from 100
    // to 500, tick 250 gives 100 + 400 * 0.25 = 200.
    const int32_t x = PlaybackTimeline::XOfProgress(PlaybackTimeline::ProgressOfTick(tick, beginTick, endTick),
                                                    area.left, area.right);
    context.painter->PaintBrush(PaintBrush(Rect(x, area.top, area.right, area.bottom), WindowColor(),
                                           def.emptyBarBrush.GetBrush(), static_cast<int32_t>(BrushState::Normal),
                                           scale, PaintBrush::kModeWithRotation));
    context.painter->PaintBrush(PaintBrush(Rect(area.left, area.top, x, area.bottom), WindowColor(),
                                           def.barElapsedBrush.GetBrush(), static_cast<int32_t>(BrushState::Normal),
                                           scale, PaintBrush::kModeWithRotation));
    const Point cursor(context.cursorX, context.cursorY);
    // The left and top edges count as inside, the right and bottom ones do not: on a bar from 100
    // to 500, x 499 gets a marker and x 500 none.
    if (area.left <= cursor.x && cursor.x < area.right && area.top <= cursor.y && cursor.y < area.bottom)
    {
        // Goes from the cursor to a tick and back to a pixel, so the marker stands where that tick
        // lies. With fewer ticks than pixels it moves in steps and can sit beside the cursor.
        const float progress = PlaybackTimeline::ProgressOfTick(TickAtX(cursor.x), beginTick, endTick);
        PaintMarker(context, PlaybackTimeline::XOfProgress(progress, area.left, area.right),
                    def.underCursorTickMarkerColor);
    }
    // Once the world has reached the seek tick the jump is no longer pending and its marker goes.
    if (tick < playbacker->GetSeekTick())
    {
        const float progress = PlaybackTimeline::ProgressOfTick(playbacker->GetSeekTick(), beginTick, endTick);
        PaintMarker(context, PlaybackTimeline::XOfProgress(progress, area.left, area.right), def.seekTickMarkerColor);
    }
}

bool PlaybackTimelineBar::OnMouseButtonReleased(const MouseButtonEvent& event)
{
    // A jump needs a running playback, whereas painting and the card make do with any playbacker.
    WorldRecordPlaybacker* playbacker = PlaybackTarget::PlayingBack(hud);
    if (playbacker != nullptr)
        playbacker->JumpToTick(TickAtX(event.cursorX));
    // The answer is the same whether or not a jump was made.
    return true;
}

void PlaybackTimelineBar::FillGameInfoCard(GameInfoCard& card, const Point& cursor)
{
    GameInfoCardRenderer& renderer = card.GetRenderer();
    const Rect& area = Area();
    // The anchor has no width: it is the bar's height at the cursor's x, so the card is placed by
    // the cursor and not by the middle of the bar.
    renderer.SetAnchor(GameInfoCardAnchorType::Top, Rect(cursor.x, area.top, cursor.x, area.bottom));
    renderer.AddTitle(GameInfoCardTitleType::Standard, nullptr, def.infoCardDef.title.GetText());
    FixedString<32> time;
    PlaybackTimeline::FormatTime(static_cast<float>(TickAtX(cursor.x)) * PlaybackTimeline::kSecondsPerTick, time);
    renderer.AddLabelAndValue(GameInfoCardTextColor::Info, def.infoCardDef.timeLabel.GetText(), time.GetBuffer());
}

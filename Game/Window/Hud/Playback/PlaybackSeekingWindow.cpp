/*
 * Draws a tinted overlay with a centred text naming the time a fast seek is heading for.
 * Visibility is wired to IsSeeking through a callback, while OnRender asks the playbacker again
 * and shows the seek tick it then holds.
 */
#include "Game/Window/Hud/Playback/PlaybackSeekingWindow.h"

#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Paint/PaintRect.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/Hud/Playback/PlaybackTarget.h"
#include "Game/Window/Hud/Playback/PlaybackTimeline.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/World.h"

PlaybackSeekingWindow::PlaybackSeekingWindow(const Hud& hud_)
    : ScreenComponent<Window>(kWindowName, def)
    , hud(hud_)
{
    SetVisibleCallback(&visible);
}

PlaybackSeekingWindow::~PlaybackSeekingWindow()
{
    SetVisibleCallback(nullptr);
}

bool PlaybackSeekingWindow::IsSeeking() const
{
    const WorldRecordPlaybacker* playbacker = PlaybackTarget::PlayingBack(hud);
    const World* world = PlaybackTarget::ClientWorld(hud);
    // The strict comparison ends the seeking on the very tick aimed at: with a seek tick of 6000,
    // a world at 5999 still counts and one at 6000 does not.
    return playbacker != nullptr && world != nullptr && world->GetTick() < playbacker->GetSeekTick() &&
           playbacker->IsFastSeek();
}

bool PlaybackSeekingWindow::IgnoresMouse(const Point&) const
{
    // True for every point, so the overlay takes no mouse input although it covers its whole area.
    return true;
}

void PlaybackSeekingWindow::OnRender(const WindowRenderContext& context)
{
    if (!ASSERT(context.painter != NULL))
        return;
    const Rect& area = Area();
    Color overlay = def.overlayColor;
    overlay.a *= Alpha();
    // Painted before the font and the playbacker are tested, so the tint appears even when the
    // text cannot.
    context.painter->PaintRect(PaintRect(area, overlay));
    Font* font = def.font.fontId.GetFont();
    const WorldRecordPlaybacker* playbacker = PlaybackTarget::Playbacker(hud);
    if (font == nullptr || playbacker == nullptr)
        return;
    FixedString<32> time;
    PlaybackTimeline::FormatTime(static_cast<float>(playbacker->GetSeekTick()) * PlaybackTimeline::kSecondsPerTick,
                                 time);
    def.text.Format(shownText, time.GetBuffer());
    const float scale = TextScale();
    // The box is as wide as the text before its time is put in, so it does not move as the time
    // changes.
    const int32_t width = static_cast<int32_t>(font->MeasureTextWidth(def.text.GetText(), scale));
    const int32_t height = static_cast<int32_t>(font->GetLineHeight(scale));
    // Half the area, plus the offset, minus half the box: in an area from 0 to 1920, a box 200
    // wide without offset starts at 960 - 100 = 860.
    const int32_t left = area.left + (area.right - area.left) / 2 + def.centerOffset.x - width / 2;
    const int32_t top = area.top + (area.bottom - area.top) / 2 + def.centerOffset.y - height / 2;
    context.painter->PaintText(font, shownText.GetBuffer(), scale,
                               FontRect(Rect(left, top, left + width, top + height)),
                               def.font.fontStyle.Faded(Alpha()));
}

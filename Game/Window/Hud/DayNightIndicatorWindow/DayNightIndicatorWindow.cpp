/*
 * Draws the day and night indicator and fills its card from the world's day-and-night cycle, which
 * is looked up anew for each query instead of being kept. The HUD leads to the client and the
 * client to its world; DayNight() gives null when a link is missing, and the time queries turn
 * that into 0. OnRender paints the panel, then the state image, then the hand turned by
 * CycleProgress, while FillGameInfoCard writes the state's times as text.
 */
#include "Game/Window/Hud/DayNightIndicatorWindow/DayNightIndicatorWindow.h"

#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Time/TimeOfDay.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/World/Const/DayNightConstData.h"
#include "Game/World/DayNight/WorldDayNight.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"

#include <cmath>

namespace
{
// One turn of the hand in radians.
constexpr float kFullTurn = 6.2831855f;
} // namespace

DayNightIndicatorWindow::DayNightIndicatorWindow(const Hud* hud_)
    : ScreenPanel(kWindowName, def)
    , hud(hud_)
{
}

const WorldDayNight* DayNightIndicatorWindow::DayNight() const
{
    // A missing HUD is reported, while a missing client or world is an ordinary answer of null.
    if (!ASSERT(hud != NULL))
        return nullptr;
    WorldClient* client = hud->GetWorldClient();
    const World* world = client != nullptr ? client->GetWorld() : nullptr;
    return world != nullptr ? &world->DayNight() : nullptr;
}

float DayNightIndicatorWindow::TimeElapsedInState() const
{
    const WorldDayNight* dayNight = DayNight();
    return dayNight != nullptr ? dayNight->GetElapsedTimeInState() : 0.0f;
}

float DayNightIndicatorWindow::TimeRemainingInState() const
{
    const WorldDayNight* dayNight = DayNight();
    return dayNight != nullptr ? dayNight->GetTimeLeftInState() : 0.0f;
}

float DayNightIndicatorWindow::CycleProgress() const
{
    const WorldDayNight* dayNight = DayNight();
    if (dayNight == nullptr)
        return 0.0f;
    const float cycle = dayNight->GetCycleDuration();
    if (cycle <= 0.0f)
        return 0.0f;
    // Counts from the time left: with a cycle of 600 seconds and 150 left until the initial state
    // returns, 1 - 150 / 600 = 0.75.
    return 1.0f - dayNight->GetTimeUntilInitialState() / cycle;
}

// The opening animation is tested first, so it wins when a short state makes both animations
// overlap. Without a world both times are 0 and the day's images are used.
Brush* DayNightIndicatorWindow::StateImage() const
{
    const WorldDayNight* dayNight = DayNight();
    const bool isNight = dayNight != nullptr && dayNight->GetState() == WorldDayNightState::Night;
    const DayNightIndicatorStateData& data = isNight ? def.nightUnderlayData : def.dayUnderlayData;
    const float elapsed = TimeElapsedInState();
    Brush* frame = nullptr;
    const float startingLength = data.stateStartingAnimation.GetDuration();
    const float endingLength = data.stateEndingAnimation.GetDuration();
    // The closing animation is entered by the time left, so it ends with the state: 3 seconds long
    // with 1 left, it shows its frame at 3 - 1 = 2 seconds.
    const float remaining = TimeRemainingInState();
    if (elapsed >= 0.0f && elapsed <= startingLength)
        frame = data.stateStartingAnimation.GetFrameBrushSince(1, 0.0f, elapsed);
    else if (remaining <= endingLength)
        frame = data.stateEndingAnimation.GetFrameBrushSince(1, 0.0f, endingLength - remaining);
    // Between the animations, or when one gives no frame, the still image stands in.
    return frame != nullptr ? frame : data.stateUnderlay.GetBrush();
}

void DayNightIndicatorWindow::FormatMinutesAndSeconds(float seconds, FixedString<32>& out)
{
    // Whole seconds, so that a fraction above one half never prints as sixty.
    const TimeOfDay time(std::floor(seconds < 0.0f ? 0.0f : seconds));
    // Hours become minutes, and the minutes are padded to two places with a blank: 65 seconds
    // print as " 1:05", 3725 as "62:05". Negative time was raised to 0 above.
    out.Format("%2.0f:%02.0f", static_cast<double>(time.hours * 60.0f + time.minutes),
               static_cast<double>(time.seconds));
}

void DayNightIndicatorWindow::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    if (context.painter == nullptr)
        return;
    const float scale = LayoutScale();
    const int32_t state = static_cast<int32_t>(IsEnabled() ? BrushState::Normal : BrushState::Disabled);
    if (def.dynamicUnderlayLayout.isValid)
        context.painter->PaintBrush(PaintBrush(def.dynamicUnderlayLayout.CalculateArea(Area(), scale),
                                               Color(1.0f, 1.0f, 1.0f, Alpha()), StateImage(), state, scale,
                                               PaintBrush::kModeWithRotation));
    // Painted after the state image, so the hand lies on top; without a valid layout or a brush it
    // is not drawn and the frame is not counted.
    Brush* hand = def.rotatingBrushLayout.isValid ? def.rotatingBrush.GetBrush() : nullptr;
    if (hand == nullptr)
        return;
    // A quarter of the cycle, 0.25, turns the hand by about 1.57 radians.
    context.painter->PaintBrush(PaintBrush(def.rotatingBrushLayout.CalculateArea(Area(), scale),
                                           Color(1.0f, 1.0f, 1.0f, Alpha()), hand, state, scale,
                                           CycleProgress() * kFullTurn));
    ++rotatingBrushFrameCount;
}

void DayNightIndicatorWindow::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    // The checks come before the first write to the card, so a missing world, constant data or
    // state entry leaves it untouched.
    const WorldDayNight* dayNight = DayNight();
    if (dayNight == nullptr || g_worldConst == nullptr)
        return;
    const WorldDayNightState state = dayNight->GetState();
    if (state != WorldDayNightState::Day && state != WorldDayNightState::Night)
        return;
    const DayNightStateData* data = g_worldConst->dayNight.FindStateData(state);
    if (data == nullptr)
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::MainViewBottomRight, Area());
    renderer.AddTitle(GameInfoCardTitleType::Standard, data->icon.GetBrush(), data->name.GetText());
    renderer.BeginSection();
    FixedString<32> elapsed;
    FormatMinutesAndSeconds(TimeElapsedInState(), elapsed);
    renderer.AddLabelAndValue(GameInfoCardTextColor::Info, def.infoCardDef.timeElapsedLabel.GetText(),
                              elapsed.GetBuffer());
    FixedString<32> duration;
    FormatMinutesAndSeconds(dayNight->GetStateDuration(), duration);
    renderer.AddLabelAndValue(GameInfoCardTextColor::Info, def.infoCardDef.durationLabel.GetText(),
                              duration.GetBuffer());
    renderer.AddSectionGap();
    renderer.BeginSection();
    renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                              data->desc.GetText());
    renderer.AddSectionGap();
}

/*
 * Draws the match clock between two brushes, reading the world afresh each frame through the HUD
 * that owns it. OnRender picks the underlay by the world's day or night state, has
 * FormatGameLength write the time and finishes with the overlay. Apart from the frame counter it
 * changes no state.
 */
#include "Game/Window/Hud/GameLengthWindow.h"

#include "Core/Time/TimeOfDay.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/World/Const/DayNightConstData.h"
#include "Game/World/DayNight/WorldDayNight.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"

GameLengthWindow::GameLengthWindow(const Hud* owner_)
    : Window(kWindowName)
    , owner(owner_)
{
}

void GameLengthWindow::FormatGameLength(float seconds, FixedString<32>& out)
{
    const TimeOfDay time(seconds);
    // Parts of 1 hour, 2 minutes and 5 seconds give "1:02:05". With no hours, 1 minute and 5
    // seconds give " 1:05", the minutes padded with a space to keep the width.
    if (time.hours > 0.0f)
        out.Format("%01.0f:%02.0f:%02.0f", static_cast<double>(time.hours), static_cast<double>(time.minutes),
                   static_cast<double>(time.seconds));
    else
        out.Format("%2.0f:%02.0f", static_cast<double>(time.hours * 60.0f + time.minutes),
                   static_cast<double>(time.seconds));
}

void GameLengthWindow::OnRender(const WindowRenderContext& context)
{
    if (context.painter == nullptr)
        return;
    const World* world =
        owner != nullptr && owner->GetWorldClient() != nullptr ? owner->GetWorldClient()->GetWorld() : nullptr;
    if (owner != nullptr && world != nullptr && g_worldConst != nullptr)
    {
        const DayNightStateData* state = g_worldConst->dayNight.FindStateData(world->DayNight().GetState());
        if (state != nullptr)
            RenderBrush(context, state->gameLengthWindowUnderlay.GetBrush());
    }
    FixedString<32> text;
    // Without a world the clock still shows, at zero.
    FormatGameLength(world != nullptr ? world->GetTimeSeconds() : 0.0f, text);
    if (def.textLayout.isValid)
    {
        RenderText(def.textLayout.CalculateArea(Area(), LayoutScale()), def.font, context, text.GetBuffer());
        // Counts only frames whose text layout is valid, as no clock is drawn otherwise.
        ++clockFrameCount;
    }
    RenderBrush(context, def.overlay.GetBrush());
}

void GameLengthWindow::OnParentAreaChanged()
{
    if (Parent() != nullptr && def.layout.isValid)
        ApplyLayout(def.layout);
}

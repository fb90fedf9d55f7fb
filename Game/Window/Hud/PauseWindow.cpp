/*
 * Draws the pause backdrop and its centred text with a fade that follows the client's pause state.
 * OnRender first calls UpdateFade, which compares the polled state with the gate's direction and
 * sets the window's alpha, and then paints with that alpha. No pause event is needed, but the fade
 * advances only when the window is rendered.
 */
#include "Game/Window/Hud/PauseWindow.h"

#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Paint/PaintRect.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientPause.h"

#include <algorithm>
#include <cstdio>

PauseWindow::PauseWindow()
    : Window(kWindowName)
{
}

bool PauseWindow::IsPauseShown() const
{
    if (worldClient == nullptr)
        return false;
    const WorldClientPause& pause = worldClient->GetPause();
    return pause.IsServerPaused() || pause.IsStartGameCountdownPaused();
}

void PauseWindow::GetText(DynamicString& text) const
{
    text.Clear();
    if (worldClient != nullptr && worldClient->GetPause().IsStartGameCountdownPaused())
    {
        // The cast drops the fraction and the maximum stops a negative remainder: 2.9 seconds
        // shows as 2, and -3 as 0.
        const int32_t seconds = static_cast<int32_t>(std::max(worldClient->GetPause().RemainingCountdown(), 0.0f));
        char number[16];
        std::snprintf(number, sizeof(number), "%d", seconds);
        def.coundownTextFormat.Format(text, number);
        return;
    }
    text.Append(def.noCountdownText.GetText());
}

bool PauseWindow::IgnoresMouse(const Point&) const
{
    return true;
}

void PauseWindow::UpdateFade()
{
    const float now = RealTime::GetSeconds();
    const bool isShown = IsPauseShown();
    // A turn changes only the direction and the time. Progress is kept, so a pause that ends at
    // 0.4 fades out from 0.4, and time before the turn does not count toward the new direction.
    if (isShown != fadeGate.isRising)
    {
        fadeGate.isRising = isShown;
        fadeGate.lastTime = now;
    }
    if (def.HasFade())
    {
        fadeGate.Update(def.fadeTimePeriod, now);
    }
    else
    {
        // Reported when the definition was read: no fade, shown or hidden at once.
        fadeGate.progress = isShown ? 1.0f : 0.0f;
        fadeGate.lastTime = now;
    }
    fadeGate.progress = std::clamp(fadeGate.progress, 0.0f, 1.0f);
    SetAlpha(fadeGate.progress);
}

void PauseWindow::OnRender(const WindowRenderContext& context)
{
    UpdateFade();
    const float alpha = Alpha();
    if (!(alpha > 0.0f) || context.painter == nullptr)
        return;
    const Rect& rect = Area();
    Color backdrop = def.backdropColor;
    backdrop.a *= alpha;
    context.painter->PaintRect(PaintRect(rect, backdrop));
    DynamicString& text = shownText;
    GetText(text);
    // The backdrop is already painted here, so a missing font or an empty text costs only the
    // text.
    Font* font = def.font.fontId.GetFont();
    if (font == nullptr || text.IsEmpty())
        return;
    const float scale = TextScale();
    const int32_t width = static_cast<int32_t>(font->MeasureTextWidth(text.GetBuffer(), scale));
    const int32_t height = static_cast<int32_t>(font->GetLineHeight(scale));
    // Half the text's size is taken off the middle of the area: in an area from 0 to 1920 with no
    // offset, a text 200 wide starts at 960 - 100 = 860.
    const int32_t left = rect.left + (rect.right - rect.left) / 2 + def.centerOffset.x - width / 2;
    const int32_t top = rect.top + (rect.bottom - rect.top) / 2 + def.centerOffset.y - height / 2;
    context.painter->PaintText(font, text.GetBuffer(), scale, FontRect(Rect(left, top, left + width, top + height)),
                               def.font.fontStyle.Faded(alpha));
}

void PauseWindow::OnParentAreaChanged()
{
    if (ASSERT_AS(Parent() != nullptr, "parent != NULL"))
        SetArea(Parent()->Area());
}

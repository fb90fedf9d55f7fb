/*
 * Runs one tip through its life: ShowTip makes it current and asks for the highlight, Update
 * advances the fades by the clock, a mouse release begins the fade-out, and HideNow clears the tip
 * so that the next can come. The highlight and the tip's definition together decide whether it is
 * clickable, and the looks, the mouse handling and the pause follow from that. Placement is worked
 * out anew for each paint, while the highlight and the dimming rectangles are kept between paints.
 */
#include "Game/Window/UiTips/UiTipWindow.h"

#include "Core/Math/Point.h"
#include "Core/Render/Brush/Brush.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Font/FontStyle.h"
#include "Core/Render/Paint/PaintRect.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/UiTips/UiTipHighlightAreaProvider.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientPause.h"

#include <algorithm>

namespace
{
// Progress of a fade of duration seconds begun at start: instant when the duration is not positive.
float FadeProgress(float duration, float start)
{
    // The negated comparison also catches a NaN duration. Otherwise a 0.5 s fade begun at 10.0
    // stands at 0.4 at 10.2 and stays at 1 from 10.5 on.
    if (!(duration > 0.0f))
        return 1.0f;
    return std::clamp((RealTime::GetSeconds() - start) / duration, 0.0f, 1.0f);
}

bool HasPositiveSize(const Rect& rect)
{
    return rect.right > rect.left && rect.bottom > rect.top;
}

// A layout not read yet (its definition not loaded) places nothing.
Rect PlaceIn(const WindowLayout& layout, const Rect& parent, float scale)
{
    return layout.isValid ? layout.CalculateArea(parent, scale) : Rect();
}

bool IsTutorialMatch(WorldClient* worldClient)
{
    return worldClient != nullptr && worldClient->IsSetup() &&
           worldClient->GetSetupParams().SetupType == WorldClientSetupType::Tutorial;
}

void PlayIfNamed(SoundId& sound)
{
    if (sound.GetName()[0] != '\0')
        sound.PlaySound2d();
}
} // namespace

UiTipWindow::UiTipWindow(WorldClient* worldClient)
    : DefinedWindow(kWindowName)
    , worldClient(worldClient)
{
    CreateFocusController(false);
    SetVisible(false);
}

UiTipWindow::~UiTipWindow() = default;

void UiTipWindow::SetHighlightAreaProviders(UiTipHighlightAreaProvider* frontEnd, UiTipHighlightAreaProvider* hud,
                                            UiTipHighlightAreaProvider* mainView)
{
    frontEndProvider = frontEnd;
    hudProvider = hud;
    mainViewProvider = mainView;
}

void UiTipWindow::ShowTip(UiTipType tip)
{
    // A tip that is still fading out counts as current until HideNow, so a new one is refused
    // until then.
    if (!ASSERT_AS(tip != UiTipType::Invalid, "uiTip != UiTipType::Invalid") ||
        !ASSERT_AS(currentTip == UiTipType::Invalid, "_currentTip == UiTipType::Invalid"))
        return;
    currentTip = tip;
    isFadingIn = true;
    fadeInStartTime = RealTime::GetSeconds();
    // Alpha and highlight are set before the window turns visible: it must not appear at an
    // earlier tip's alpha, and UpdatePause needs the highlight to tell whether the tip is
    // clickable.
    SetAlpha(0.0f);
    PlayIfNamed(def.fadeInSound);
    UpdateHighlightArea();
    SetVisible(true);
}

void UiTipWindow::UpdateHighlightArea()
{
    if (currentTip == UiTipType::Invalid)
        return;
    UiTipHighlightAreaQuery query(currentTip);
    for (UiTipHighlightAreaProvider* provider : {frontEndProvider, hudProvider, mainViewProvider})
    {
        if (provider != nullptr && !query.HasHighlightArea())
            provider->FindUiTipHighlightArea(query);
    }
    if (!query.HasHighlightArea())
    {
        REPORT_ERROR("No Highlight Area found for UiTip : %s", ToString(currentTip));
    }
    else
    {
        const UiTipDef* tipDef = def.FindTipDef(currentTip);
        highlightArea = tipDef != nullptr ? tipDef->adjustMargins.ShrinkRect(query.HighlightArea(), LayoutScale())
                                          : query.HighlightArea();
        highlightTarget = query.AnsweringWindow();
    }
    // Done after a failed query too, since the window's own area may have changed while the old
    // highlight stays.
    RebuildDimmingRects();
}

void UiTipWindow::RebuildDimmingRects()
{
    const Rect& w = Area();
    const Rect& h = highlightArea;
    // Left and right take the full height, top and bottom just the highlight's width, so no
    // translucent fill overlaps another. For a 100 by 80 window and a highlight from (30,20) to
    // (50,40), the top one is (30,0) to (50,20).
    dimmingRects[0] = Rect(w.left, w.top, h.left, w.bottom);
    dimmingRects[1] = Rect(h.left, w.top, h.right, h.top);
    dimmingRects[2] = Rect(h.right, w.top, w.right, w.bottom);
    dimmingRects[3] = Rect(h.left, h.bottom, h.right, w.bottom);
}

void UiTipWindow::Update()
{
    if (!Window::IsVisible())
        return;
    if (isFadingIn)
    {
        const float progress = FadeProgress(def.fadeInDuration, fadeInStartTime);
        SetAlpha(progress);
        if (progress >= 1.0f)
            isFadingIn = false;
    }
    else if (isFadingOut)
    {
        const float progress = FadeProgress(def.fadeOutDuration, fadeOutStartTime);
        SetAlpha(1.0f - progress);
        if (progress >= 1.0f)
            HideNow();
    }
}

void UiTipWindow::BeginFadeOut()
{
    if (isFadingOut)
        return;
    isFadingOut = true;
    fadeOutStartTime = RealTime::GetSeconds();
    PlayIfNamed(def.fadeOutSound);
}

void UiTipWindow::HideNow()
{
    isFadingOut = false;
    currentTip = UiTipType::Invalid;
    highlightTarget = nullptr;
    SetVisible(false);
}

bool UiTipWindow::IsCurrentTipClickable() const
{
    if (currentTip == UiTipType::Invalid)
        return false;
    const UiTipDef* tipDef = def.FindTipDef(currentTip);
    // A clickable tip without a highlight is treated as one to dismiss: no click could land in the
    // highlight, so none could ever end it.
    return tipDef != nullptr && tipDef->isClickable && HasPositiveSize(highlightArea);
}

const Window* UiTipWindow::HighlightTarget() const
{
    return Window::IsVisible() && currentTip != UiTipType::Invalid ? highlightTarget : nullptr;
}

const UiTipRenderData& UiTipWindow::CurrentRenderData() const
{
    return IsCurrentTipClickable() ? def.clickableRenderData : def.notClickableRenderData;
}

bool UiTipWindow::IsInHighlight(int32_t x, int32_t y) const
{
    return highlightArea.Contains(Point(x, y));
}

UiTipWindow::Placement UiTipWindow::Place() const
{
    const UiTipRenderData& renderData = CurrentRenderData();
    const Rect& w = Area();
    const Rect& h = highlightArea;
    const float scale = LayoutScale();
    Placement placement;
    // In a window 1080 high with a control from 200 to 300, the 780 below beat the 200 above, so
    // the arrow goes below; a tie goes above.
    placement.side = w.bottom - h.bottom > h.top - w.top ? UiTipArrowAnchor::Bottom : UiTipArrowAnchor::Top;
    if (HasPositiveSize(h))
    {
        placement.outline = renderData.highlightOutlineMargins.ShrinkRect(h, scale);
        placement.arrow = PlaceIn(renderData.Arrow(placement.side).layout, placement.outline, scale);
    }
    Rect& u = placement.underlay;
    u = PlaceIn(renderData.textUnderlayLayout, w, scale);
    const Rect& o = placement.outline;
    const Rect& arrow = placement.arrow;
    if (u.Intersects(o))
    {
        const int32_t height = u.bottom - u.top;
        if (placement.side == UiTipArrowAnchor::Bottom)
        {
            // Moves past the arrow only when there is more room than the underlay's height: with
            // the window's bottom at 1080 and the arrow's at 900, a height of 150 lands at 900 to
            // 1050, while 200 stays put.
            if (w.bottom - arrow.bottom > height)
            {
                u.top = arrow.bottom;
                u.bottom = arrow.bottom + height;
            }
        }
        else if (arrow.top - w.top > height)
        {
            u.bottom = arrow.top;
            u.top = arrow.top - height;
        }
        if (u.left < o.right)
        {
            // Applied after a vertical move too. The shift clears the outline's right edge but
            // stops at the window's: an underlay from 400 to 700 with an outline ending at 500
            // moves by 100, or by only 60 when the window ends at 760.
            const int32_t shift = std::min(o.right - u.left, w.right - u.right);
            u.left += shift;
            u.right += shift;
        }
    }
    return placement;
}

void UiTipWindow::OnRender(const WindowRenderContext& context)
{
    if (!ASSERT(context.painter != NULL))
        return;
    const float alpha = Alpha();
    Color fill = def.fillColor;
    fill.a *= alpha;
    for (int32_t i = 0; i < kDimmingRectCount; ++i)
        context.painter->PaintRect(PaintRect(dimmingRects[i], fill));
    // Must match the choice in CurrentRenderData, which Place uses, or one record's brushes would
    // be drawn at the other's places.
    UiTipRenderData& renderData = IsCurrentTipClickable() ? def.clickableRenderData : def.notClickableRenderData;
    const Placement placement = Place();
    if (HasPositiveSize(highlightArea))
    {
        RenderBrushInRect(context, renderData.highlightOutlineBrush.GetBrush(), placement.outline);
        const UiTipArrowDef& arrow = renderData.Arrow(placement.side);
        // Frames are timed from the tip's fade-in, so the arrow's animation starts over with each
        // tip.
        Brush* frame =
            arrow.animation.GetFrameBrushSince(fadeInStartTime, RealTime::GetSeconds(), arrow.animationLoopCount, true);
        if (frame != nullptr)
            RenderBrushInRect(context, frame, placement.arrow);
    }
    RenderBrushInRect(context, renderData.textUnderlay.GetBrush(), placement.underlay);
    if (!ASSERT_AS(currentTip != UiTipType::Invalid, "_currentTip != UiTipType::Invalid"))
        return;
    const UiTipDef* tipDef = def.FindTipDef(currentTip);
    if (tipDef == nullptr)
        return;
    const Rect textRect = PlaceIn(renderData.textLayout, placement.underlay, LayoutScale());
    FontRef& font = renderData.textFont;
    context.painter->PaintText(font.fontId.GetFont(), tipDef->text.GetText(), TextScale(), FontRect(textRect),
                               font.fontStyle.Faded(alpha));
}

bool UiTipWindow::IgnoresMouse(const Point& point) const
{
    return highlightArea.Contains(point);
}

void UiTipWindow::OnVisibleChanged()
{
    UpdatePause();
}

void UiTipWindow::UpdatePause()
{
    if (!IsTutorialMatch(worldClient))
        return;
    WorldClientPause& pause = worldClient->GetPause();
    // A hidden window never wants a pause, so hiding lifts it. The setter is called only when the
    // wanted state differs from the current one.
    const bool shouldPause = Window::IsVisible() && !IsCurrentTipClickable();
    if (shouldPause != pause.IsServerPaused())
        pause.SetServerPaused(shouldPause);
}

void UiTipWindow::OnAreaChanged()
{
    UpdateHighlightArea();
}

bool UiTipWindow::OnKeyPressed(const WindowKeyEvent& /*event*/)
{
    return true;
}

bool UiTipWindow::OnKeyPressedAnywhere(const WindowKeyEvent& /*event*/)
{
    return true;
}

bool UiTipWindow::OnKeyReleased(const WindowKeyEvent& /*event*/)
{
    return true;
}

bool UiTipWindow::OnMouseButtonPressed(const MouseButtonEvent& event)
{
    // True takes the press, false lets it through; only a press inside a clickable tip's highlight
    // gets false.
    if (IsCurrentTipClickable())
        return !IsInHighlight(event.cursorX, event.cursorY);
    return true;
}

bool UiTipWindow::OnMouseButtonReleased(const MouseButtonEvent& event)
{
    // Holds for the highlight too. Update advances a fade-in before a fade-out, so a fade-out
    // begun now would have its clock running while the fade-in still played.
    if (isFadingIn)
        return true;
    if (IsCurrentTipClickable())
    {
        if (!IsInHighlight(event.cursorX, event.cursorY))
            return true;
        // The release also goes on to the control, so one click both uses it and dismisses the
        // tip. Another release during the fade does not restart it, as BeginFadeOut returns early.
        BeginFadeOut();
        return false;
    }
    BeginFadeOut();
    return true;
}

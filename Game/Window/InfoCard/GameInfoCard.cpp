/*
 * Shows the card of the window under the cursor in two passes over the same target. The first
 * draws nothing and yields the anchor and content size, from which the card's area is built; the
 * second draws into that area over the underlay. hoverFrameCount delays the first card, and
 * keepShowingUntil decides when that delay starts over.
 */
#include "Game/Window/InfoCard/GameInfoCard.h"

#include "Core/Render/Brush/BrushRenderMode.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Time/RealTime.h"
#include "Core/Window/RootWindow.h"
#include "Core/Window/ScaleToFit.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSettings.h"
#include "Game/Window/InfoCard/GameInfoCardRenderAreaBuilder.h"
#include "Game/World/WorldConst.h"

GameInfoCard::GameInfoCard()
    : Window(kWindowName)
    , renderer(def.rendererDef)
{
}

bool GameInfoCard::IgnoresMouse(const Point&) const
{
    return true;
}

void GameInfoCard::RegisterDef(WindowDefRegistrations& registrations)
{
    registrations.Register(def, GameInfoCardDef::kSetName);
}

int32_t GameInfoCard::HoverDelayFrames()
{
    return g_worldConst != nullptr ? g_worldConst->userInterface.infoCardHoverDelayInRenderFrames : 0;
}

float GameInfoCard::HoverResetSeconds()
{
    return g_worldConst != nullptr ? g_worldConst->userInterface.infoCardHoverDelayResetTime : 0.0f;
}

float GameInfoCard::ScaleSetting()
{
    return g_gameSettings != nullptr ? g_gameSettings->infoCardScale.GetValue() : 1.0f;
}

void GameInfoCard::OnParentAreaChanged()
{
    if (Parent() == nullptr)
        return;
    const Rect parentArea = Parent()->Area();
    const Size parentSize(parentArea.right - parentArea.left, parentArea.bottom - parentArea.top);
    // The two factors multiply: a fit of 0.5 with a setting of 1.2 gives 0.6.
    scale = ScaleToFit(def.layoutResolution, parentSize) * ScaleSetting();
    SetArea(parentArea);
}

void GameInfoCard::OnRender(const WindowRenderContext& context)
{
    Window* target = g_rootWindow != nullptr ? g_rootWindow->WindowUnderCursor() : nullptr;
    const Point cursor = context.Cursor();
    // Movement pauses the count without clearing it, so a card already showing stays while the
    // pointer moves.
    if (target != nullptr && cursor == lastMousePosition)
        ++hoverFrameCount;
    lastMousePosition = cursor;
    // With a delay of 10 frames, the card first shows when the count reaches 11.
    if (target == nullptr || hoverFrameCount <= HoverDelayFrames())
        return;
    renderer.BeginRenderToNull(scale, scale);
    target->FillGameInfoCard(*this, cursor);
    renderer.EndRenderToNull();
    const float now = RealTime::GetSeconds();
    if (renderer.GetAnchorType() == GameInfoCardAnchorType::Invalid)
    {
        // A target without a card clears the count only after the grace time: a card last shown at
        // 20.0 with a reset time of 0.5 keeps the count until 20.5.
        if (now > keepShowingUntil)
            hoverFrameCount = 0;
        return;
    }
    keepShowingUntil = now + HoverResetSeconds();
    const Rect cardArea = GameInfoCardRenderAreaBuilder::Build(
        *this, renderer.GetAnchorType(), renderer.GetContentSize(), renderer.GetAnchorArea(), mainViewAnchors);
    if (context.painter != nullptr)
        context.painter->PaintBrush(PaintBrush(cardArea, Color(1.0f, 1.0f, 1.0f, Alpha()),
                                               def.rendererDef.underlay.GetBrush(),
                                               static_cast<int32_t>(BrushState::Normal), scale,
                                               static_cast<int32_t>(BrushRenderMode::StretchedEdgeTiled)));
    renderer.BeginRenderToWindow(scale, scale, cardArea, context);
    // Must add the same content as the first pass, since cardArea was sized from that.
    target->FillGameInfoCard(*this, cursor);
    renderer.EndRenderToWindow();
}

// The one tooltip window of the program ("GameInfoCard"), above the HUD and the front end. It
// covers its parent, never takes the mouse, and draws at most one card a frame: that of the
// window under the pointer, once the pointer has rested there for more than
// "infoCardHoverDelayInRenderFrames" rendered frames. The target fills the card twice a frame
// through FillGameInfoCard (measure, then draw) with the card's renderer; a target that sets no
// anchor gets no card. Once a card was shown, others show at once until the pointer has spent
// "infoCardHoverDelayResetTime" seconds over windows without one. The card's scale fits its
// definition's layout resolution to the parent, times the "HudScale" setting "infoCardScale".
// Main thread only, inside the render walk.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Window/Window.h"
#include "Game/Window/InfoCard/GameInfoCardDef.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"

#include <cstdint>

class GameInfoCardMainViewAnchors;
class WindowDefRegistrations;

class GameInfoCard : public Window
{
public:
    static constexpr const char* kWindowName = "GameInfoCard";

    GameInfoCard();
    ~GameInfoCard() override = default;
    GameInfoCard(const GameInfoCard&) = delete;
    GameInfoCard& operator=(const GameInfoCard&) = delete;

    float LayoutScale() const override { return scale; }
    float TextScale() const override { return scale; }
    // Never the window under the cursor, so never its own target.
    bool IgnoresMouse(const Point& point) const override;
    void OnRender(const WindowRenderContext& context) override;
    // The scale for the new size; the card covers the whole parent.
    void OnParentAreaChanged() override;

    // Under GameInfoCardDef::kSetName, taken out again by the table.
    void RegisterDef(WindowDefRegistrations& registrations);
    GameInfoCardDef& GetDef() { return def; }
    GameInfoCardRenderer& GetRenderer() { return renderer; }

    // For the filling window, once a pass: where the card goes (GameInfoCardRenderer::SetAnchor).
    void SetAnchor(GameInfoCardAnchorType type, const Rect& anchorArea) { renderer.SetAnchor(type, anchorArea); }
    // The HUD's corner points for the main-view anchor types; null while there is no HUD. Not owned.
    void SetMainViewAnchors(const GameInfoCardMainViewAnchors* anchors) { mainViewAnchors = anchors; }
    // What the key-binding lines read (GameInfoCardRenderer::SetInputs).
    void SetInputs(const GameInputs* inputs, const GameInputStrings* strings) { renderer.SetInputs(inputs, strings); }

    float GetScale() const { return scale; }
    int32_t GetHoverFrameCount() const { return hoverFrameCount; }

private:
    static int32_t HoverDelayFrames();
    static float HoverResetSeconds();
    static float ScaleSetting();

    GameInfoCardDef def;
    float scale = 1.0f;
    GameInfoCardRenderer renderer;
    Point lastMousePosition;
    int32_t hoverFrameCount = 0;
    float keepShowingUntil = 0.5f;
    const GameInfoCardMainViewAnchors* mainViewAnchors = nullptr;
};

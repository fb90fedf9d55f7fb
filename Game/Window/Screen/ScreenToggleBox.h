// The on/off switch: a track whose part left of the knob shows the "on" icon and whose part right of
// it the "off" icon, the knob at the right end when on and at the left end when off, an optional
// label left of the track, and the state's text beside the knob while it rests. Every press type
// toggles it (Enter and the left, right and middle buttons); with an animated style the knob slides
// to the other end over the style's time, counted on the frames it is drawn, and a press during the
// slide turns it back from where it is. A style with a negative (or endless) time is reported once
// per library read and does not slide.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Window/Button.h"
#include "Game/Window/InfoCard/GameInfoCardEnums.h"
#include "Game/Window/Screen/ScreenComponent.h"
#include "Game/Window/Screen/ScreenToggleBoxDef.h"

#include <cstdint>

class ScreenToggleBoxCallback;
class ToggleBoxStyleDef;

class ScreenToggleBox : public ScreenComponent<Button>
{
public:
    explicit ScreenToggleBox(const char* name);
    ~ScreenToggleBox() override;

    // Advances the slide, then draws.
    void OnRender(const WindowRenderContext& context) override;
    // The simple card anchored at the toggle box, when it has one.
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;
    // The toggle.
    void OnPressed(ButtonPressType pressType) override;

    virtual void OnToggled();

    bool IsOn() const { return isOn; }
    // At rest, without a notification.
    void SetOn(bool flag)
    {
        isOn = flag;
        animationRemaining = 0.0f;
    }
    float AnimationRemaining() const { return animationRemaining; }
    // Recomputed on every frame drawn.
    const Rect& OnRect() const { return onRect; }
    const Rect& OffRect() const { return offRect; }
    const Rect& KnobRect() const { return knobRect; }

    // Before the definition is first read.
    void SetHasLabel(bool flag) { def.hasLabel = flag; }
    void SetHasSimpleCardDef(bool flag) { def.hasSimpleCardDef = flag; }
    void SetSimpleCardAnchorType(GameInfoCardAnchorType type) { simpleCardAnchorType = type; }
    // -1 for no game input.
    void SetSimpleCardInputId(int32_t inputId) { simpleCardInputId = inputId; }
    // Not owned; null removes it.
    void SetToggledCallback(ScreenToggleBoxCallback* callback) { toggledCallback = callback; }

    ScreenToggleBoxDef& GetDef() { return def; }

private:
    // Null without a style.
    ToggleBoxStyleDef* ToggleStyle() const;
    // Whether the style slides the knob: "isAnimated" with a finite time that is not negative (any
    // other is reported once per library generation).
    bool IsAnimated(const ToggleBoxStyleDef& style);
    void LayOut(const ToggleBoxStyleDef& style, float scale, bool isAnimated);

    ScreenToggleBoxDef def;
    GameInfoCardAnchorType simpleCardAnchorType = GameInfoCardAnchorType::Invalid;
    int32_t simpleCardInputId = -1;
    ScreenToggleBoxCallback* toggledCallback = nullptr;
    bool isOn = false;
    Rect onRect;
    Rect offRect;
    Rect knobRect;
    float animationRemaining = 0.0f;
    int32_t reportedTimeGeneration = -1;
};

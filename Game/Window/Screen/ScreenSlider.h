// The labelled value slider: a float value between the definition's "minValue" and "maxValue" (in
// either order) shown by an inner slider of 0 to 100 and, optionally, by an inner styled text entry
// with textPrecision decimals, the two kept in step both ways; a label may stand at its left. Typed
// text is read as its leading number (a text that is no number, or a number that is not finite, is
// reported and read as 0), a double click resets the value to "defaultValue", and every change the
// user makes is told to the callback. Equal bounds hold the one value, shown at 0.
#pragma once

#include "Core/Window/SliderValueCallback.h"
#include "Core/Window/TextEntryCallback.h"
#include "Core/Window/Window.h"
#include "Game/Window/Screen/ScreenComponent.h"
#include "Game/Window/Screen/ScreenSliderDef.h"
#include "Game/Window/Screen/ScreenSliderDefReader.h"
#include "Game/Window/Screen/ScreenSliderThumb.h"
#include "Game/Window/Screen/ScreenTextEntry.h"

#include <cstdint>

class ScreenSliderCallback;
class SliderStyleDef;

class ScreenSlider : public ScreenComponent<Window>,
                     private SliderValueCallback,
                     private TextEntryCallback,
                     private ScreenSliderDefReader
{
public:
    explicit ScreenSlider(const char* name);
    ~ScreenSlider() override;

    // The label.
    void OnRender(const WindowRenderContext& context) override;
    // Lays the children out.
    void OnAreaChanged() override;
    // Back to the default.
    bool OnMouseDoubleClicked(const MouseButtonEvent& event) override;

    // Clamped between the bounds; both children follow, the callback is not told.
    void SetValue(float newValue);
    float Value() const { return value; }
    // Reported and written at 0 when negative.
    void SetTextPrecision(int32_t precision) { textPrecision = precision; }
    int32_t TextPrecision() const { return textPrecision; }
    // Before the definition is first read.
    void SetHasLabel(bool flag) { def.hasLabel = flag; }
    void SetHasTextEntry(bool flag) { def.hasTextEntry = flag; }
    // Not owned; null removes it.
    void SetValueChangedCallback(ScreenSliderCallback* callback) { valueChangedCallback = callback; }

    // The value between the bounds, in either order.
    float ClampValue(float newValue) const;
    // The children set from the value, except the one that caused the change (null for none).
    void SyncChildren(const Window* cause);

    // Null without a style.
    SliderStyleDef* SliderStyle();
    ScreenSliderThumb& InnerSlider() { return innerSlider; }
    ScreenTextEntry& InnerTextEntry() { return innerTextEntry; }

    ScreenSliderDef& GetDef() { return def; }

private:
    void OnValueChanged(Slider& slider, bool isDragging) override;
    void OnDragFinished(Slider& slider) override;
    void OnCommitted(TextEntry& entry) override;
    void OnDefRead() override;
    void TellValueChanged(bool isCommitted);

    ScreenTextEntry innerTextEntry;
    ScreenSliderDef def;
    ScreenSliderThumb innerSlider;
    ScreenSliderCallback* valueChangedCallback = nullptr;
    int32_t textPrecision = 1;
    float value = 0.0f;
};

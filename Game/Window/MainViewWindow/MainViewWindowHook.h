// A party to the main view window's mouse handling and band-box selection. Its owner adds it to
// the window and removes it before either goes; the window asks at most three, in the order they
// were added.
#pragma once

#include "Core/Math/Rect.h"

struct MouseButtonEvent;
struct WindowRenderContext;

class MainViewWindowHook
{
public:
    // After the world and the band box are drawn.
    virtual void OnRender(const WindowRenderContext& context) = 0;
    // True when the hook handled the event; later hooks are then not asked.
    virtual bool OnMouseButtonPressed(const MouseButtonEvent& event) = 0;
    virtual bool OnMouseButtonReleased(const MouseButtonEvent& event) = 0;
    // Every hook hears it, whatever the others answer.
    virtual void OnPreviewMouseButtonReleased(const MouseButtonEvent& event) = 0;
    // True forbids arming a band box for this press.
    virtual bool BlocksBandBox() const = 0;
    // An armed band box ended; isBandBox: it grew beyond the tolerance. box: left <= right,
    // top <= bottom, window pixels.
    virtual void OnBandBoxFinished(bool isBandBox, const Rect& box) = 0;

protected:
    ~MainViewWindowHook() = default;
};

// A render device of the test's own: no graphics at all. It records the window
// events, frames and requests it is given and answers as the test sets it.
// Its "WindowType" setting starts as Normal, so that the window placement is
// asked for (through GetWindowedPlacement) when the window closes.
#pragma once

#include "Core/Render/RenderDevice.h"
#include "Core/Render/RenderDeviceWindowType.h"
#include "Core/Render/Viewport.h"
#include "CorePlatform/Sdl/NativeWindow.h"
#include "CorePlatform/Sdl/NativeWindowEvent.h"

#include <SDL.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// Stands in for a render device by logging what it is asked and answering from public fields that
// a test sets beforehand. Renders, state resets and placement queries share one ordered call log,
// while events and settings requests have lists of their own. Two optional hooks let a test run
// code in the middle of a render or a placement query.
class FakeRenderDevice : public RenderDevice
{
public:
    FakeRenderDevice() { GetSettings().windowType.SetValue(static_cast<int32_t>(RenderDeviceWindowType::Normal)); }

    void RegisterCounters() override {}
    void UnregisterCounters() override {}
    float GetFrameRate() const override { return frameRate; }
    int32_t GetFrameCount() const override { return 0; }
    void SetWindowHandle(const NativeWindow&) override {}
    bool HasWindowHandle() const override { return false; }
    // Every event is logged by type, and window events also by their subtype. Only a key press can
    // be reported as consumed, and only while consumesKeys is set.
    bool HandleWindowMessage(const NativeWindowEvent& windowEvent) override
    {
        const SDL_Event& event = windowEvent.sdl;
        seenTypes.push_back(event.type);
        if (event.type == SDL_WINDOWEVENT)
            seenWindowEvents.push_back(event.window.event);
        return consumesKeys && event.type == SDL_KEYDOWN;
    }
    void SetActive(bool) override {}
    void SetMinimized(bool) override {}
    void Render(bool isScreenShot) override
    {
        // Logged before the hook runs, so calls made from onRender appear after this entry.
        calls.push_back(isScreenShot ? "render screenshot" : "render");
        if (onRender)
            onRender();
    }
    // Always refuses the scene, so a caller that heeds the result draws nothing.
    bool BeginScene() override { return false; }
    void EndScene() override {}
    void ClearScene(const Color&) override {}
    void ClearDepth() override {}
    void GetBackBufferSize(int32_t& width, int32_t& height) const override
    {
        width = 0;
        height = 0;
    }
    void GetViewport(Viewport& out) const override { out = viewport; }
    void SetViewport(const Viewport& newViewport) override { viewport = newViewport; }
    void SetRenderStatesToDefaults() override { calls.push_back("default states"); }
    bool SaveScreenShot(const char*) override { return false; }
    bool SaveTiledScreenShot(const char*, int32_t) override { return false; }
    void Suspend() override {}
    void Resume() override {}
    bool WriteDxDiagReport(const char*) override { return false; }
    bool IsCursorClipEnabled() const override { return isCursorClipped; }
    // Adds the modes that reach the minimum in both dimensions, in display order and without
    // repeats. With a minimum of 800x600, the modes 1024x768, 640x480 and 1024x768 add a single
    // 1024x768. Entries already in the list stay and count as repeats too.
    void GetDisplayModeSizes(const Size& minimumSize, std::vector<Size>& list) const override
    {
        for (const Size& mode : displayModes)
        {
            if (mode.width >= minimumSize.width && mode.height >= minimumSize.height &&
                std::find(list.begin(), list.end(), mode) == list.end())
                list.push_back(mode);
        }
    }
    bool ApplyUserSettings(const RenderDeviceOptions& request) override
    {
        // Kept even when the answer is a refusal, so a test can inspect rejected requests.
        requests.push_back(request);
        return acceptsRequests;
    }
    bool GetWindowedPlacement(Point& topLeft, Size& size) const override
    {
        calls.push_back("placement");
        // Runs before the results are copied out, so the hook can still change the placement this
        // very call returns.
        if (onPlacement)
            onPlacement();
        topLeft = placementTopLeft;
        size = placementSize;
        // The outputs are written even when this is false.
        return hasPlacement;
    }
    void ToggleCursorClip() override { isCursorClipped = !isCursorClipped; }

    bool consumesKeys = false;
    // The display's modes, in the order the display lists them.
    std::vector<Size> displayModes;
    // What GetFrameRate answers.
    float frameRate = 0.0f;
    bool acceptsRequests = true;
    bool hasPlacement = false;
    bool isCursorClipped = false;
    Viewport viewport;
    Point placementTopLeft;
    Size placementSize;
    std::vector<uint32_t> seenTypes;
    // Holds window events only, so its indexes do not line up with seenTypes.
    std::vector<uint8_t> seenWindowEvents;
    std::vector<RenderDeviceOptions> requests;
    // Mutable because GetWindowedPlacement is const and still logs its call.
    mutable std::vector<std::string> calls;
    std::function<void()> onRender;
    std::function<void()> onPlacement;
};

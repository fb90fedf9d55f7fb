// The window of the window tree in which the 3D world of a match is drawn ("MainView"). The game
// object makes one for the life of the program, the root window's first child, and points it at
// the client world the program shows; it is visible exactly while that client plays. It covers its
// parent, turns the render walk into the main view's frame (with or without cursor feedback), draws
// the band box, feeds the mouse's motion and wheel to the view's camera, answers the cursor inputs'
// question of what lies under the cursor in the world view and the tips' shop-keeper highlight, and
// offers up to three hooks a part in mouse handling and band-box selection. To its client it is the
// main view (WorldClientMainView): the client's step drives the camera through it. Main thread only.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Type/FixedVector.h"
#include "Core/Window/Window.h"
#include "Core/Window/WindowFlagCallback.h"
#include "Game/Window/MainViewWindow/MainViewWindowDef.h"
#include "Game/Window/MainViewWindow/MainViewWindowInputs.h"
#include "Game/Window/UiTips/UiTipHighlightAreaProvider.h"
#include "Game/WorldClient/WorldClientMainView.h"

#include <cstdint>

class MainView;
class MainViewWindowHook;
class MainViewWindowHudInputs;
class WindowDefRegistrations;
class WorldClient;

class MainViewWindow : public Window,
                       public WorldClientMainView,
                       public MainViewWindowInputs,
                       public UiTipHighlightAreaProvider
{
public:
    static constexpr const char* kWindowName = "MainView";
    static constexpr int32_t kMaxHookCount = 3;

    // worldClient: the client shown, not owned, may be null (nothing shown).
    explicit MainViewWindow(WorldClient* worldClient);
    // Every hook must have been removed ("hooks.Count() == NULL").
    ~MainViewWindow() override;
    MainViewWindow(const MainViewWindow&) = delete;
    MainViewWindow& operator=(const MainViewWindow&) = delete;

    // The client shown from now on (null for none) with its own main view; the view's camera takes
    // the window's viewport.
    void SetWorldClient(WorldClient* client);
    // The same with a view made on the client (both null for none). Neither is owned.
    void Show(WorldClient* client, MainView* view);
    WorldClient* GetWorldClient() const { return worldClient; }
    // The shown main view; null without a client or for a client without presentation.
    MainView* GetMainView() const { return mainView; }
    // Not owned; null asks no HUD (no point is over it).
    void SetHud(const MainViewWindowHudInputs* newHud) { hud = newHud; }
    // Under "MainView", taken out again by the table.
    void RegisterDef(WindowDefRegistrations& registrations);

    // Added last; a fourth is reported and refused. Removed by its owner before it goes.
    void AddHook(MainViewWindowHook& hook);
    void RemoveHook(MainViewWindowHook& hook);
    int32_t HookCount() const { return hooks.Count(); }
    bool HasHook(MainViewWindowHook& hook) const { return hooks.Contains(&hook); }

    // Relative mouse motion: while visible, the camera turns by dx while the rotate input is held
    // and by dy while the pitch input is held.
    void OnMouseMoved(int32_t dx, int32_t dy);
    // An armed band box that the cursor took beyond the tolerance square, unless suppressed.
    bool IsBandBoxActive(const Point& point) const;
    // Whether this frame's world view may show cursor feedback at the point: not over a visible HUD
    // panel, during a band box, while the camera turns by mouse or a modal dialog is open.
    bool IsCursorOverView(const Point& point) const;
    bool IsPossiblyBandBoxing() const { return isPossiblyBandBoxing; }
    const Point& BandBoxAnchor() const { return bandBoxAnchor; }
    // The band box from the anchor to the point, left <= right and top <= bottom.
    Rect BandBoxRect(const Point& point) const;

    MainViewWindowDef& GetDef() { return def; }
    // The frames in which it drew its client's world.
    int32_t RenderedFrameCount() const { return renderedFrameCount; }

    // Window.
    void OnRender(const WindowRenderContext& context) override;
    void OnAreaChanged() override;
    void OnParentAreaChanged() override;
    bool OnMouseButtonPressed(const MouseButtonEvent& event) override;
    bool OnMouseButtonReleased(const MouseButtonEvent& event) override;
    bool PreviewMouseButtonReleased(const MouseButtonEvent& event) override;
    // Always consumed; zooms only with "enableMouseWheelZoom".
    bool OnMouseWheelMoved(const MouseWheelEvent& event) override;

    // WorldClientMainView: the client's step (the view's own step, and the camera while visible)
    // and the camera's orders, all passed to the shown client's main view.
    void Update(float seconds) override;
    void OnTick() override;
    void FocusCameraOnPosition(const Vector3& position) override;
    void FocusCameraOnUnit(Entity& unit) override;
    void SetCameraMode(CameraMode mode) override;
    void ResetCamera(bool shouldRefocus) override;
    void Reset() override;

    void GetCursorInputEventParams(CursorInputEventParams& params) override;
    // Answers only MainViewShopKeeper: the last shop keeper drawn this frame, else an empty area.
    void FindUiTipHighlightArea(UiTipHighlightAreaQuery& query) override;

private:
    // Visible exactly while the shown client plays.
    class VisibleCallback final : public WindowFlagCallback
    {
    public:
        explicit VisibleCallback(const MainViewWindow& owner)
            : owner(owner)
        {
        }
        bool Answer(const Window& window) const override;

    private:
        const MainViewWindow& owner;
    };

    void ApplyViewport();
    void FillShopKeeperHighlightArea(UiTipHighlightAreaQuery& query);
    void RenderBandBox(const WindowRenderContext& context);

    VisibleCallback visibleCallback{*this};
    WorldClient* worldClient = nullptr;
    MainView* mainView = nullptr;
    const MainViewWindowHudInputs* hud = nullptr;
    MainViewWindowDef def;
    FixedVector<MainViewWindowHook*, kMaxHookCount> hooks;
    bool isPossiblyBandBoxing = false;
    Point bandBoxAnchor{0, 0};
    // While set no band box counts as active; nothing sets it yet.
    bool isBandBoxSuppressed = false;
    int32_t renderedFrameCount = 0;
};

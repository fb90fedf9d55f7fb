/*
 * Connects a client's main view to the window tree. Show sets the client and view that the other
 * methods work on, and without a view the camera and step calls do nothing. Band-box selection
 * spans several handlers: a left press arms it and stores the anchor, rendering and cursor
 * feedback ask IsBandBoxActive whether the cursor has gone far enough, and the preview of the
 * release tells the hooks the result and disarms it. Area changes reach the camera through
 * ApplyViewport, and a frame is passed to the view before the band box and the hooks draw.
 */
#include "Game/Window/MainViewWindow/MainViewWindow.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Circle2.h"
#include "Core/Render/Color.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/Viewport.h"
#include "Core/Utility/Output.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/MouseWheelEvent.h"
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSettings.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Input/Cursor/CursorInputEventParams.h"
#include "Game/Input/GameInputs.h"
#include "Game/Render/MainView.h"
#include "Game/Render/MainViewCamera.h"
#include "Game/Render/MainViewRenderParams.h"
#include "Game/UserInterface/CursorAction/CursorActionInputs.h"
#include "Game/Window/MainViewWindow/MainViewWindowHook.h"
#include "Game/Window/MainViewWindow/MainViewWindowHudInputs.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/WorldClient/WorldClient.h"

#include <cstdlib>

namespace
{
// Without game inputs an input counts as not held, so the camera does not turn and cursor feedback
// is not held back.
bool IsGameInputDown(GameInputId id)
{
    return g_gameInputs != nullptr && g_gameInputs->IsInputDown(id);
}

bool IsLeftButton(const MouseButtonEvent& event)
{
    return event.button == MouseButton::Left;
}

// A missing cursor action counts as not being in the default state, so a press then cannot arm the
// band box.
bool IsCursorActionInDefaultState()
{
    const CursorActionInputs* action = g_gameInputs != nullptr ? g_gameInputs->GetTargets().cursorAction : nullptr;
    return action != nullptr && action->IsInDefaultState();
}
} // namespace

bool MainViewWindow::VisibleCallback::Answer(const Window& window) const
{
    ASSERT_AS(&window == &owner, "window == this");
    return owner.worldClient != nullptr && owner.worldClient->IsPlaying();
}

MainViewWindow::MainViewWindow(WorldClient* worldClient_)
    : Window(kWindowName)
{
    CreateFocusController(false);
    SetVisibleCallback(&visibleCallback);
    SetWorldClient(worldClient_);
}

MainViewWindow::~MainViewWindow()
{
    ASSERT_AS(hooks.Count() == 0, "hooks.Count() == NULL");
    // The callback is a member and is destroyed before the Window base, so it is detached here to
    // keep the base from holding a dangling pointer.
    SetVisibleCallback(nullptr);
}

void MainViewWindow::SetWorldClient(WorldClient* client)
{
    Show(client, client != nullptr ? client->GetPresentedMainView() : nullptr);
}

void MainViewWindow::Show(WorldClient* client, MainView* view)
{
    worldClient = client;
    mainView = view;
    // An anchor taken over the previous view means nothing in the new one, so an armed band box is
    // dropped without telling the hooks.
    isPossiblyBandBoxing = false;
    // A window not placed yet leaves the camera's viewport alone until its area is known.
    const Rect& rect = Area();
    if (rect.right > rect.left && rect.bottom > rect.top)
        ApplyViewport();
}

void MainViewWindow::RegisterDef(WindowDefRegistrations& registrations)
{
    registrations.Register(def, MainViewWindowDef::kSetName);
}

void MainViewWindow::AddHook(MainViewWindowHook& hook)
{
    // A hook added twice would get each event twice, so a duplicate is reported and refused like
    // one too many.
    if (!ASSERT_AS(!hooks.Contains(&hook), "!hooks.Contains(hook)"))
        return;
    if (!ASSERT_AS(hooks.CanPushBack(), "hooks.Count() < kMaxHookCount"))
        return;
    hooks.PushBack(&hook);
}

void MainViewWindow::RemoveHook(MainViewWindowHook& hook)
{
    // The removal itself is the asserted expression, so ASSERT_AS has to evaluate its argument in
    // every build. A hook that was not added is reported and nothing else changes.
    ASSERT_AS(hooks.TryRemove(&hook), "hooks.Contains(hook)");
}

void MainViewWindow::OnMouseMoved(int32_t dx, int32_t dy)
{
    MainView* view = GetMainView();
    if (view == nullptr || !IsVisible())
        return;
    // The two inputs are tested separately, so holding both turns the camera on both axes from one
    // motion.
    if (IsGameInputDown(GameInputId::IsCameraRotateActive))
        view->GetCamera().AddMouseRotation(static_cast<float>(dx), 0.0f);
    if (IsGameInputDown(GameInputId::IsCameraPitchAdjustActive))
        view->GetCamera().AddMouseRotation(0.0f, static_cast<float>(dy));
}

bool MainViewWindow::IsBandBoxActive(const Point& point) const
{
    if (!isPossiblyBandBoxing || isBandBoxSuppressed)
        return false;
    // The comparison is strict and either axis is enough. With a tolerance of 4 and the anchor at
    // (100, 100), the point (104, 96) is still a click and (105, 100) is a band box. Only the
    // given point counts, so moving back inside the square ends the active state while the box
    // stays armed.
    return std::abs(point.x - bandBoxAnchor.x) > def.bandBoxTolerance ||
           std::abs(point.y - bandBoxAnchor.y) > def.bandBoxTolerance;
}

bool MainViewWindow::IsCursorOverView(const Point& point) const
{
    if (hud != nullptr && hud->IsPointOverHud(point))
        return false;
    if (IsBandBoxActive(point))
        return false;
    if (IsGameInputDown(GameInputId::IsCameraRotateActive) || IsGameInputDown(GameInputId::IsCameraPitchAdjustActive))
        return false;
    // Without a root window there can be no modal dialog to hold the feedback back.
    return g_rootWindow == nullptr || g_rootWindow->TopModalDialog() == nullptr;
}

Rect MainViewWindow::BandBoxRect(const Point& point) const
{
    // Sorting each axis lets the drag go in any direction: anchor (300, 200) and point (120, 260)
    // give left 120, top 200, right 300, bottom 260.
    return Rect(std::min(bandBoxAnchor.x, point.x), std::min(bandBoxAnchor.y, point.y),
                std::max(bandBoxAnchor.x, point.x), std::max(bandBoxAnchor.y, point.y));
}

void MainViewWindow::OnRender(const WindowRenderContext& context)
{
    MainView* view = GetMainView();
    if (view == nullptr || worldClient == nullptr || !worldClient->IsGameStarted())
        return;
    const Point cursor = context.Cursor();
    MainViewRenderParams params;
    params.isViewportTiled = context.frame.isTiledScreenShot;
    // For a tiled screenshot the view gets this tile's index and the tile count on both axes;
    // otherwise the tile fields keep their defaults.
    if (params.isViewportTiled)
    {
        params.viewportTile[0] = context.frame.tileIndex.x;
        params.viewportTile[1] = context.frame.tileIndex.y;
        params.viewportTile[2] = context.frame.tileCount.x;
        params.viewportTile[3] = context.frame.tileCount.y;
    }
    params.timeElapsed = context.frame.elapsedSeconds;
    params.painter = context.painter;
    params.cursorPosition = cursor;
    params.isCursorOverView = IsCursorOverView(cursor);
    // The world goes first, so that the band box and then the hooks, in the order they were added,
    // draw after it.
    view->RenderUpdate(params);
    ++renderedFrameCount;
    if (IsBandBoxActive(cursor))
        RenderBandBox(context);
    for (MainViewWindowHook* hook : hooks)
        hook->OnRender(context);
}

void MainViewWindow::RenderBandBox(const WindowRenderContext& context)
{
    if (context.painter == nullptr)
        return;
    // An empty name draws the box without a brush.
    Brush* brush = def.bandBoxBrush.GetBrush();
    context.painter->PaintBrush(PaintBrush(BandBoxRect(context.Cursor()), Color(1.0f, 1.0f, 1.0f, 1.0f), brush,
                                           static_cast<int32_t>(BrushState::Normal), 1.0f,
                                           PaintBrush::kModeWithRotation));
}

void MainViewWindow::OnAreaChanged()
{
    ApplyViewport();
}

void MainViewWindow::ApplyViewport()
{
    MainView* view = GetMainView();
    if (view == nullptr)
        return;
    MainViewCamera& camera = view->GetCamera();
    ASSERT_AS(camera.mode != Camera::kOrthographicMode, "projectionMode != CameraProjectionMode::Orthographic");
    const Rect& rect = Area();
    // The sizes are clamped before the cast because an area with its edges reversed would
    // otherwise wrap to a huge unsigned size.
    camera.viewport = Viewport(static_cast<uint32_t>(std::max(rect.right - rect.left, 0)),
                               static_cast<uint32_t>(std::max(rect.bottom - rect.top, 0)), 0.0f, 1.0f);
    // The camera's transforms depend on the viewport, so they are marked stale whenever it is
    // replaced.
    camera.transformsValid = false;
}

void MainViewWindow::OnParentAreaChanged()
{
    if (ASSERT_AS(Parent() != nullptr, "parent != NULL"))
        SetArea(Parent()->Area());
}

bool MainViewWindow::OnMouseButtonPressed(const MouseButtonEvent& event)
{
    bool isHandled = false;
    // The first hook that handles the press keeps it from the hooks after it.
    for (MainViewWindowHook* hook : hooks)
    {
        if (hook->OnMouseButtonPressed(event))
        {
            isHandled = true;
            break;
        }
    }
    // Arming does not depend on isHandled: a press that a hook consumed can still start a band
    // box. At least one hook is needed, since only hooks receive the result, and a cursor action
    // in progress keeps the left button for itself.
    if (!IsLeftButton(event) || hooks.Count() == 0 || !IsCursorActionInDefaultState())
        return isHandled;
    // A single blocking hook is enough to prevent arming, whatever the others answer.
    for (const MainViewWindowHook* hook : hooks)
    {
        if (hook->BlocksBandBox())
            return isHandled;
    }
    // The preview of the left release clears the flag, so a new press should find it unset.
    ASSERT(!isPossiblyBandBoxing);
    isPossiblyBandBoxing = true;
    bandBoxAnchor = event.Cursor();
    return isHandled;
}

bool MainViewWindow::OnMouseButtonReleased(const MouseButtonEvent& event)
{
    for (MainViewWindowHook* hook : hooks)
    {
        if (hook->OnMouseButtonReleased(event))
            return true;
    }
    return false;
}

// Ends the band box at the left release. The hooks hear of every armed release, a plain click
// included, and isBandBox tells the two apart. The result is true only for a real band box, not
// for a click or another button.
bool MainViewWindow::PreviewMouseButtonReleased(const MouseButtonEvent& event)
{
    bool isBandBox = false;
    if (IsLeftButton(event))
    {
        // This must be asked before the flag is cleared below, since IsBandBoxActive answers false
        // once the box is no longer armed.
        isBandBox = IsBandBoxActive(event.Cursor());
        if (isPossiblyBandBoxing)
        {
            const Rect box = BandBoxRect(event.Cursor());
            for (MainViewWindowHook* hook : hooks)
                hook->OnBandBoxFinished(isBandBox, box);
        }
        isPossiblyBandBoxing = false;
    }
    // Unlike the press and release handlers, this loop reaches every hook for every button, and by
    // now a left release has already disarmed the band box.
    for (MainViewWindowHook* hook : hooks)
        hook->OnPreviewMouseButtonReleased(event);
    return isBandBox;
}

bool MainViewWindow::OnMouseWheelMoved(const MouseWheelEvent& event)
{
    MainView* view = GetMainView();
    // Without game settings the wheel zooms, as if the setting were on.
    const bool isZoomEnabled = g_gameSettings == nullptr || g_gameSettings->enableMouseWheelZoom.GetValue();
    if (view != nullptr && isZoomEnabled)
        view->GetCamera().AddZoom(event.delta);
    return true;
}

void MainViewWindow::Update(float seconds)
{
    ProfilerScope scope("MainViewWindow::Update");
    MainView* view = GetMainView();
    if (view == nullptr)
        return;
    // The view steps even while the window is hidden; only the camera's own update waits for
    // visibility.
    view->Update(seconds);
    if (IsVisible())
        view->GetCamera().Update(seconds);
}

void MainViewWindow::OnTick()
{
    if (MainView* view = GetMainView())
        view->OnTick();
}

void MainViewWindow::FocusCameraOnPosition(const Vector3& position)
{
    if (MainView* view = GetMainView())
        view->FocusCameraOnPosition(position);
}

void MainViewWindow::FocusCameraOnUnit(Entity& unit)
{
    if (MainView* view = GetMainView())
        view->FocusCameraOnUnit(unit);
}

void MainViewWindow::SetCameraMode(CameraMode mode)
{
    if (MainView* view = GetMainView())
        view->SetCameraMode(mode);
}

void MainViewWindow::ResetCamera(bool shouldRefocus)
{
    if (MainView* view = GetMainView())
        view->ResetCamera(shouldRefocus);
}

void MainViewWindow::Reset()
{
    // The band box is disarmed even when there is no view to reset.
    isPossiblyBandBoxing = false;
    if (MainView* view = GetMainView())
        view->Reset();
}

void MainViewWindow::GetCursorInputEventParams(CursorInputEventParams& params)
{
    // The location is set first, so the event still names the main view when there is no view to
    // ask for a unit or a terrain point.
    params.SetLocation(CursorInputEventLocation::MainView);
    MainView* view = GetMainView();
    if (view == nullptr)
        return;
    Entity* underCursorUnit = view->GetEntities().GetUnderCursorUnit();
    if (underCursorUnit != nullptr && ASSERT_AS(underCursorUnit->IUnit() != NULL, "underCursorUnit->IUnit() != NULL"))
        params.SetUnit(underCursorUnit);
    // The terrain point is looked up whether or not a unit was found, so both can be set. A ray
    // that misses the terrain leaves the position as it was.
    Vector3 terrainPoint;
    if (view->GetCamera().RayCastTerrain(terrainPoint))
        params.SetTerrainPosition(terrainPoint);
}

void MainViewWindow::FindUiTipHighlightArea(UiTipHighlightAreaQuery& query)
{
    if (query.Tip() == UiTipType::MainViewShopKeeper)
        FillShopKeeperHighlightArea(query);
}

void MainViewWindow::FillShopKeeperHighlightArea(UiTipHighlightAreaQuery& query)
{
    MainView* view = GetMainView();
    Rect highlight(0, 0, 0, 0);
    if (view != nullptr)
    {
        // The client is used without a check of its own, which relies on Show never being given a
        // view without its client.
        for (Entity* unit : worldClient->GetPotentiallyVisibleUnits().Units())
        {
            IUnit* part = unit != nullptr ? unit->IUnit() : nullptr;
            if (part == nullptr || part->Def() == nullptr || !part->Def()->shop.isShop)
                continue;
            UnitRender& render = part->render;
            // A unit whose render tick differs from the view's frame count was not drawn in the
            // current frame, so its screen circle would be out of date.
            if (render.GetTick() != view->GetFrameCount() || !render.IsVisibleInMainView())
                continue;
            const Circle2 circle = render.GetScreenCircle(view->GetCamera());
            // The highlight is the square around the screen circle in whole pixels. A centre of
            // (100.9, 50.2) with radius 30.7 gives size 61, left 70 and top 20, so right is 131
            // and bottom 81.
            const int32_t size = static_cast<int32_t>(circle.radius * 2.0f);
            const int32_t left = static_cast<int32_t>(circle.centre.x) - size / 2;
            const int32_t top = static_cast<int32_t>(circle.centre.y) - size / 2;
            highlight = Rect(left, top, left + size, top + size);
        }
    }
    query.SetHighlightArea(highlight);
}

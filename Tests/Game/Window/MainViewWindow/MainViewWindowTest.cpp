// The main view window on a client of a Highmoor match with a view made on it, on the window test
// bed: it covers its parent and is visible only while the client plays, its step moves the camera
// only then, the wheel zooms by the setting and is always taken, the band box's tolerance, its
// rectangle and its hooks, presses without a hook left to the cursor inputs, no cursor feedback
// over a HUD panel, during a band box, while the camera turns or pitches or under a modal dialog,
// the cursor inputs' question and the shop keeper's tip highlight.
#include "Game/Window/MainViewWindow/MainViewWindow.h"

#include "Core/Render/Viewport.h"
#include "Core/Window/MouseWheelEvent.h"
#include "Game/Core/GameSettings.h"
#include "Game/Input/Cursor/CursorInputEventParams.h"
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputs.h"
#include "Game/Render/MainView.h"
#include "Game/Window/MainViewWindow/MainViewWindowDef.h"
#include "Game/Window/MainViewWindow/MainViewWindowHook.h"
#include "Game/Window/MainViewWindow/MainViewWindowHudInputs.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/World/WorldConst.h"
#include "Support/FakeCursor.h"
#include "Support/FakeGameInputTargets.h"
#include "Support/FakeMatchClient.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"
#include "Support/SdlGameInputs.h"
#include "Support/SharedHighmoorWorld.h"
#include "Support/WindowTestBed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The middle of this area, (400, 300), is the tests' usual point over the open view, clear of the
// HUD's panel.
constexpr int32_t kViewWindowWidth = 800;
constexpr int32_t kViewWindowHeight = 600;

// A hook that notes every call and answers as it is told.
class RecordingHook : public MainViewWindowHook
{
public:
    // Keeps a reference to the log, so several hooks can write into one list and a test can read
    // the order of calls across them. The log has to outlive the hook.
    explicit RecordingHook(std::string name_, std::vector<std::string>& log_)
        : name(std::move(name_))
        , log(log_)
    {
    }
    void OnRender(const WindowRenderContext&) override { log.push_back(name + " render"); }
    // Notes the call before answering, so a press that the hook declines appears in the log as
    // well.
    bool OnMouseButtonPressed(const MouseButtonEvent&) override
    {
        log.push_back(name + " press");
        return handlesPresses;
    }
    bool OnMouseButtonReleased(const MouseButtonEvent&) override
    {
        log.push_back(name + " release");
        return handlesReleases;
    }
    void OnPreviewMouseButtonReleased(const MouseButtonEvent&) override { log.push_back(name + " preview"); }
    bool BlocksBandBox() const override { return blocksBandBox; }
    // Keeps the box even when the drag was too short to count, so boxes grows by one for each
    // finished press, band box or not.
    void OnBandBoxFinished(bool isBandBox, const Rect& box) override
    {
        log.push_back(name + (isBandBox ? " band box" : " no band box"));
        boxes.push_back(box);
    }

    std::string name;
    std::vector<std::string>& log;
    bool handlesPresses = false;
    bool handlesReleases = false;
    bool blocksBandBox = false;
    std::vector<Rect> boxes;
};

// A HUD with one visible panel.
class OnePanelHud : public MainViewWindowHudInputs
{
public:
    // The left and top edges belong to the panel, the right and bottom ones don't: with the panel
    // below, x = 199 is over it and x = 200 is beside it.
    bool IsPointOverHud(const Point& point) const override
    {
        return point.x >= panel.left && point.x < panel.right && point.y >= panel.top && point.y < panel.bottom;
    }

    Rect panel{0, 500, 200, 600};
};

MouseButtonEvent ButtonAt(MouseButton button, const Point& at)
{
    MouseButtonEvent event;
    event.button = button;
    event.cursorX = at.x;
    event.cursorY = at.y;
    return event;
}

// The world is started once for the suite and shared by its tests, while the client, view, window
// and hooks are made anew for each test. A change to the world itself would therefore carry over
// to later tests.
class MainViewWindowTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { SharedHighmoorWorld::Start(); }
    static void TearDownTestSuite() { SharedHighmoorWorld::Stop(); }

    MainViewWindowTest()
    {
        client.world = &SharedHighmoorWorld::Get();
        client.isGameStarted = true;
        window.Show(&client, &view);
        window.SetHud(&hud);
        bed.Attach(window);
        // A fixed camera pitched down at the ground, so the ray through the middle of the window
        // meets the terrain and the zoom has a known start.
        MainViewCamera& camera = view.GetCamera();
        camera.SetFocusPosition(Vector3(60.0f, 0.0f, 60.0f));
        camera.SetYawPitchZoom(0.0f, 60.0f, 100.0f);
    }
    // Takes out whichever of the fixture's two hooks a test has added; the question first lets
    // tests with none, one or both share this. A hook local to a test isn't covered and has to be
    // removed by that test.
    ~MainViewWindowTest() override
    {
        for (RecordingHook* hook : {&first, &second})
        {
            if (window.HasHook(*hook))
                window.RemoveHook(*hook);
        }
    }

    // Presses the left button at down, then previews and releases it at up, as the root window does.
    bool PressAndPreviewRelease(const Point& down, const Point& up)
    {
        window.OnMouseButtonPressed(ButtonAt(MouseButton::Left, down));
        // The answer is the preview's: true when the release ended a band box. The preview alone
        // finishes the box and tells the hooks.
        return window.PreviewMouseButtonReleased(ButtonAt(MouseButton::Left, up));
    }

    OutputCapture capture;
    // The members' order matters from here on: the settings precede the global that points at
    // them, the client precedes the inputs and the view made from it, and the inputs precede their
    // targets.
    GameSettings settings;
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &settings};
    FakeCursor cursor;
    FakeMatchClient client;
    SdlGameInputs sdl{&client};
    FakeGameInputTargets targets{sdl.Inputs()};
    MainView view{client};
    OnePanelHud hud;
    // Stands before the hooks, which hold a reference to it.
    std::vector<std::string> log;
    RecordingHook first{"first", log};
    RecordingHook second{"second", log};
    // Declared after the view, the HUD and the hooks it is given, so it is destroyed before them.
    MainViewWindow window{nullptr};
    // A modal dialog a test may open over the world view.
    Window dialog{"Dialog"};
    // Declared last, so it goes first, while the windows attached to it still exist.
    WindowTestBed bed{kViewWindowWidth, kViewWindowHeight};
};
} // namespace

TEST_F(MainViewWindowTest, ItCoversItsParentAsTheCamerasViewportAndShowsOnlyWhileItsClientPlays)
{
    EXPECT_STREQ(window.Name(), "MainView");
    EXPECT_EQ(window.Area(), Rect(0, 0, kViewWindowWidth, kViewWindowHeight));
    EXPECT_EQ(view.GetCamera().viewport.width, static_cast<uint32_t>(kViewWindowWidth));
    EXPECT_EQ(view.GetCamera().viewport.height, static_cast<uint32_t>(kViewWindowHeight));
    // The window isn't told of the new size by the test: its area and the camera's viewport have
    // to follow the parent's.
    bed.SetResolution(640, 360);
    EXPECT_EQ(window.Area(), Rect(0, 0, 640, 360));
    EXPECT_EQ(view.GetCamera().viewport.width, 640u);
    EXPECT_TRUE(window.IsVisible());

    // Before the game starts the camera stands still, whatever its velocity.
    client.isGameStarted = false;
    // Nothing was called on the window since the client changed, so visibility has to be worked
    // out from the client when asked.
    EXPECT_FALSE(window.IsVisible());
    view.GetCamera().zoomVelocity = 5.0f;
    const float zoom = view.GetCamera().GetZoom();
    window.Update(0.01f);
    EXPECT_FLOAT_EQ(view.GetCamera().GetZoom(), zoom);
    client.isGameStarted = true;
    // The velocity set above is still there, so the same step that left the zoom alone now changes
    // it.
    window.Update(0.01f);
    EXPECT_NE(view.GetCamera().GetZoom(), zoom) << "a playing client's step moves the camera";

    // Without a client nothing shows.
    window.Show(nullptr, nullptr);
    EXPECT_FALSE(window.IsVisible());
    // The step has to cope with having neither client nor view.
    window.Update(0.01f);
    window.Show(&client, &view);
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(MainViewWindowTest, TheWheelZoomsOnlyWithTheSettingAndIsAlwaysTaken)
{
    MouseWheelEvent wheel;
    wheel.delta = 1.0f;
    wheel.cursorX = 400;
    wheel.cursorY = 300;
    // Starting from zero makes any velocity found later the wheel's doing.
    view.GetCamera().zoomVelocity = 0.0f;
    settings.enableMouseWheelZoom.SetValue(false);
    // True even though nothing zooms: the event counts as handled with the setting off too.
    EXPECT_TRUE(window.OnMouseWheelMoved(wheel));
    EXPECT_FLOAT_EQ(view.GetCamera().zoomVelocity, 0.0f);
    settings.enableMouseWheelZoom.SetValue(true);
    EXPECT_TRUE(window.OnMouseWheelMoved(wheel));
    EXPECT_NE(view.GetCamera().zoomVelocity, 0.0f);
}

TEST_F(MainViewWindowTest, ABandBoxCountsOnlyBeyondTheToleranceOnEitherAxis)
{
    // The distance has to exceed the tolerance on at least one axis. From the anchor (300, 200), a
    // release at (304, 204) is 4 away on both and doesn't count; (305, 200) is 5 away on x alone
    // and does, as does (304, 205) by y.
    window.GetDef().bandBoxTolerance = 4;
    window.AddHook(first);
    const Point anchor(300, 200);
    struct Case
    {
        Point up;
        bool isBandBox;
    };
    const Case cases[] = {
        {{304, 204}, false}, {{296, 196}, false}, {{305, 200}, true},
        {{300, 195}, true},  {{304, 205}, true},  {{300, 200}, false},
    };
    for (const Case& each : cases)
    {
        // Emptied for each case, because the check below reads the log by position: entry 0 is the
        // press, entry 1 the finished box.
        log.clear();
        first.boxes.clear();
        EXPECT_EQ(PressAndPreviewRelease(anchor, each.up), each.isBandBox) << each.up.x << ", " << each.up.y;
        // The press is over after a short drag as well, so nothing stays armed for the next case.
        EXPECT_FALSE(window.IsPossiblyBandBoxing());
        ASSERT_EQ(first.boxes.size(), 1u);
        EXPECT_EQ(log[1], each.isBandBox ? "first band box" : "first no band box");
    }
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(MainViewWindowTest, ABoxDraggedUpAndLeftIsGivenLeftToRightAndTopToBottomAndStopsCursorFeedback)
{
    window.AddHook(first);
    window.OnMouseButtonPressed(ButtonAt(MouseButton::Left, Point(500, 400)));
    ASSERT_TRUE(window.IsPossiblyBandBoxing());
    EXPECT_EQ(window.BandBoxAnchor(), Point(500, 400));
    // The cursor is 80 and 70 pixels from the anchor. Being armed isn't enough to be active: the
    // distance from the anchor decides, so the point is passed in.
    EXPECT_TRUE(window.IsBandBoxActive(Point(420, 330)));
    EXPECT_FALSE(window.IsCursorOverView(Point(420, 330))) << "no cursor feedback during a band box";
    EXPECT_TRUE(window.PreviewMouseButtonReleased(ButtonAt(MouseButton::Left, Point(420, 330))));
    ASSERT_EQ(first.boxes.size(), 1u);
    // The anchor (500, 400) ends up as the right and bottom corner, since the release lies up and
    // left of it.
    EXPECT_EQ(first.boxes[0], Rect(420, 330, 500, 400));
    // The hooks hear of the finished box before they get the preview of the same release.
    EXPECT_EQ(log, (std::vector<std::string>{"first press", "first band box", "first preview"}));
}

TEST_F(MainViewWindowTest, HooksAreAskedInOrderUntilOneHandlesAndTheBandBoxArmsOnlyWhereItMay)
{
    // Without a hook a left press arms nothing and neither press nor release is taken, so the
    // cursor inputs get them.
    EXPECT_FALSE(window.OnMouseButtonPressed(ButtonAt(MouseButton::Left, Point(10, 10))));
    EXPECT_FALSE(window.IsPossiblyBandBoxing());
    EXPECT_FALSE(window.PreviewMouseButtonReleased(ButtonAt(MouseButton::Left, Point(200, 200))));
    EXPECT_FALSE(window.OnMouseButtonReleased(ButtonAt(MouseButton::Left, Point(200, 200))));
    EXPECT_FALSE(bed.Click(MouseButton::Right, Point(100, 100)));

    window.AddHook(first);
    window.AddHook(second);
    // The first hook takes the press, so the second isn't asked and the log below has no "second
    // press". The finished box and the preview aren't questions to be taken and go to both hooks.
    first.handlesPresses = true;
    EXPECT_TRUE(window.OnMouseButtonPressed(ButtonAt(MouseButton::Left, Point(10, 10))));
    EXPECT_TRUE(window.IsPossiblyBandBoxing()) << "a handled press still arms the band box";
    window.PreviewMouseButtonReleased(ButtonAt(MouseButton::Left, Point(10, 10)));
    EXPECT_EQ(log, (std::vector<std::string>{"first press", "first no band box", "second no band box", "first preview",
                                             "second preview"}));

    // The right button arms none; a blocking hook or a cursor action out of its default state
    // forbid it.
    log.clear();
    first.handlesPresses = false;
    // The first hook declines the release and the second takes it, so both appear in the log and
    // the window's answer is true.
    second.handlesReleases = true;
    EXPECT_FALSE(window.OnMouseButtonPressed(ButtonAt(MouseButton::Right, Point(10, 10))));
    EXPECT_FALSE(window.IsPossiblyBandBoxing());
    EXPECT_TRUE(window.OnMouseButtonReleased(ButtonAt(MouseButton::Right, Point(10, 10))));
    EXPECT_EQ(log, (std::vector<std::string>{"first press", "second press", "first release", "second release"}));
    // One blocking hook is enough, even when it isn't the first.
    second.blocksBandBox = true;
    window.OnMouseButtonPressed(ButtonAt(MouseButton::Left, Point(10, 10)));
    EXPECT_FALSE(window.IsPossiblyBandBoxing());
    second.blocksBandBox = false;
    // The hook no longer blocks at this point, so the cursor action's state alone keeps the box
    // from arming.
    targets.cursorAction.state = "attack";
    window.OnMouseButtonPressed(ButtonAt(MouseButton::Left, Point(10, 10)));
    EXPECT_FALSE(window.IsPossiblyBandBoxing());

    // A fourth hook is refused.
    RecordingHook third("third", log);
    RecordingHook fourth("fourth", log);
    window.AddHook(third);
    // Cleared so that the single assert counted below can only come from adding the fourth hook.
    capture.Clear();
    window.AddHook(fourth);
    EXPECT_EQ(window.HookCount(), MainViewWindow::kMaxHookCount);
    EXPECT_EQ(capture.Asserts().size(), 1u);
    // This hook is local and destroyed before the fixture's window, so it has to be taken out
    // here. The fourth never got in and needs no removal.
    window.RemoveHook(third);
}

TEST_F(MainViewWindowTest, NoCursorFeedbackOverAHudPanelOrUnderAModalDialog)
{
    EXPECT_TRUE(window.IsCursorOverView(Point(400, 300)));
    EXPECT_FALSE(window.IsCursorOverView(Point(100, 550))) << "over the HUD's panel";
    EXPECT_TRUE(window.IsCursorOverView(Point(200, 550))) << "just beside it";

    bed.Attach(dialog);
    // Put straight into the root's list of open dialogs, which the window consults. Hiding the
    // dialog below leaves it in that list, so the window has to look at its visibility too, and
    // the test takes it out again at the end.
    bed.Root().OpenModalDialogs().PushBack(&dialog);
    EXPECT_FALSE(window.IsCursorOverView(Point(400, 300)));
    dialog.SetVisible(false);
    EXPECT_TRUE(window.IsCursorOverView(Point(400, 300))) << "a hidden dialog is not open";
    bed.Root().OpenModalDialogs().Remove(&dialog);
}

TEST_F(MainViewWindowTest, NoCursorFeedbackWhileTheCameraTurnsOrPitches)
{
    // Tilde turns the camera and Ctrl+Tilde pitches it; the debug tools alone let the two go down.
    struct Case
    {
        GameInputId id;
        uint16_t mod;
    };
    for (const Case& each :
         {Case{GameInputId::IsCameraRotateActive, KMOD_NONE}, Case{GameInputId::IsCameraPitchAdjustActive, KMOD_LCTRL}})
    {
        GameInput* input = sdl.Inputs().GetInput(each.id);
        ASSERT_NE(input, nullptr);
        // The input is added for this case alone and removed at its end, so the other one, on the
        // same key, can't answer in its place.
        sdl.System().AddInput(input);
        sdl.Press(SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, each.mod);
        // Without this the next expectation could fail merely because the key never reached the
        // input.
        ASSERT_TRUE(sdl.Inputs().IsInputDown(each.id)) << ToString(each.id);
        EXPECT_FALSE(window.IsCursorOverView(Point(400, 300))) << ToString(each.id);
        sdl.Release(SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, each.mod);
        EXPECT_TRUE(window.IsCursorOverView(Point(400, 300))) << ToString(each.id);
        sdl.System().RemoveInput(input);
    }
}

TEST_F(MainViewWindowTest, TheCursorInputsAreToldTheGroundPointUnderTheCursor)
{
    // The call below takes no point, so the position comes from the cursor.
    cursor.SetPosition(400, 300);
    CursorInputEventParams params;
    window.GetCursorInputEventParams(params);
    EXPECT_EQ(params.GetLocation(), CursorInputEventLocation::MainView);
    EXPECT_EQ(params.GetUnit(), nullptr);
    // Asserted rather than expected, since the position read further down exists only when this
    // holds.
    ASSERT_TRUE(params.HasTerrainPosition());
    Vector3 ground;
    ASSERT_TRUE(view.GetCamera().RayCastTerrain(ground));
    // The ground point is compared on x and z, the horizontal axes; the height isn't.
    EXPECT_FLOAT_EQ(params.GetTerrainPosition().x, ground.x);
    EXPECT_FLOAT_EQ(params.GetTerrainPosition().z, ground.z);
}

TEST_F(MainViewWindowTest, TheShopKeeperHighlightIsEmptyWhileNoShopKeeperWasDrawnAndOtherTipsAreLeftAlone)
{
    UiTipHighlightAreaQuery other(UiTipType::HudOpenShopButton);
    window.FindUiTipHighlightArea(other);
    EXPECT_FALSE(other.HasHighlightArea());
    UiTipHighlightAreaQuery shopKeeper(UiTipType::MainViewShopKeeper);
    window.FindUiTipHighlightArea(shopKeeper);
    // An area is given, though an empty one. That differs from the other tip above, for which the
    // window gives no area at all.
    ASSERT_TRUE(shopKeeper.HasHighlightArea());
    EXPECT_EQ(shopKeeper.HighlightArea(), Rect(0, 0, 0, 0));
}

// The hero status window in the HUD of a client of the Highmoor match, over the hero's first death:
// which of the overview and death summary buttons show (with the cursor over the window and away
// from it), the death summary button's glow on the death and return signals and at the client's
// teardown, the respawn shade and countdown against the respawn time (also beyond it, and with a
// remaining time no integer holds), the experience bar at the top level, the level text, the
// portrait's double click, the viewer counter through the streaming status, the tips it answers
// and the HUD's point test.
#include "Game/Window/Hud/HeroStatusWindow/HeroStatusWindow.h"

#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Qor/QorRestClient.h"
#include "Game/Twitch/Twitch.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/HudStreamingStatus.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/World/Statistic/WorldStatisticType.h"
#include "Support/FakeCursor.h"
#include "Support/FakeSteamScope.h"
#include "Support/FakeStreamingService.h"
#include "Support/FakeWorldScript.h"
#include "Support/HighmoorHeroInputs.h"
#include "Support/InfoCardTestBed.h"
#include "Support/QorRestResponseBed.h"
#include "Support/RunAsSimulation.h"
#include "Support/ScopedGlobal.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Answers yes for whatever window asks, so a button holding it glows regardless of the signals it
// is sent.
class HeroStatusAlwaysGlows final : public WindowFlagCallback
{
public:
    bool Answer(const Window&) const override { return true; }
};

// The login and the viewer count are plain fields that change independently, which lets a test
// keep viewers while logged out. The panel reads them through the HUD each time it is asked, so a
// change needs no update call to show.
class HeroStatusStreaming final : public HudStreamingStatus
{
public:
    bool IsLoggedIn() const override { return isLoggedIn; }
    int32_t ViewerCount() const override { return viewers; }

    bool isLoggedIn = false;
    int32_t viewers = 0;
};

constexpr float kStatusRespawnTime = 40.0f;
// The world runs at 100 ticks a second here, so tick 4000 is 40 s; StandAfterDeath counts from
// this tick.
constexpr int32_t kStatusDeathTick = 4000;
// Right and bottom edges are exclusive: the last point inside the window is (399, 1027). The edge
// checks in the tests depend on this.
const Rect kStatusWindowArea(100, 900, 400, 1028);
// 96 by 96 pixels. The shade panel gets the same area, so a share of the respawn time turns into
// pixels by multiplying by 96.
const Rect kStatusPortraitArea(108, 908, 204, 1004);

// The world, the hero and the script are shared by the whole suite, while the HUD, the settings
// and the drawing bed are new for each test. What a test changes in the shared part must be put
// back by the destructor or by the test itself. Tests that need a hero call Seat first, since
// without it the client has none.
class HeroStatusWindowTest : public HighmoorHeroInputs
{
protected:
    static void SetUpTestSuite()
    {
        HighmoorHeroInputs::SetUpTestSuite();
        // The respawn time the window measures the shade against, whatever the hero's level.
        script = new FakeWorldScript;
        // The static pointer stays in use after the script is handed to the world: tests change
        // this value through it, and the next draw already uses the new one.
        script->respawnTimeBase = kStatusRespawnTime;
        SharedHighmoorWorld::Get().ReplaceScript(script);
    }

    HeroStatusWindowTest()
    {
        hud.SetStreamingStatus(&streaming);
        window.SetArea(kStatusWindowArea);
        window.GetPortraitPanel().SetArea(kStatusPortraitArea);
        window.GetRespawnOverlayPanel().SetArea(kStatusPortraitArea);
        window.GetExperienceWindow().SetArea(Rect(108, 1010, 204, 1020));
        window.GetLevelPanel().SetArea(Rect(112, 976, 140, 1000));
        window.GetToggleHeroOverviewButton().SetArea(Rect(212, 964, 260, 1000));
        window.GetOpenDeathSummaryButton().SetArea(Rect(268, 964, 316, 1000));
        window.GetWindowDef().overlay = BrushId("Overlay");
        // The layout list must have an entry before its underlay can be set. Exactly one is added,
        // which the layout test relies on before it adds the second.
        window.MultiLayoutScreenPanel::GetDef().layouts.PushBack(MultiLayoutData());
        window.MultiLayoutScreenPanel::GetDef().layouts[0].underlay = BrushId("Underlay");
        RespawnOverlayPanelDef& respawn = window.GetRespawnOverlayPanel().GetDef();
        // ShadeRects recognises the shade by this red of 0 and alpha of 0.5, so changing the
        // colour here means changing it there too.
        respawn.overlayColor = Color(0.0f, 0.0f, 0.0f, 0.5f);
        respawn.textLayout = WholeAreaLayout();
        // A 4-pixel end cap along the shade's top edge.
        respawn.endCapLayout = WholeAreaLayout();
        respawn.endCapLayout.anchors = WindowAnchors(WindowAnchors::FromFlags(true, true, true, false));
        // No width is needed, as the cap is stretched sideways by its anchors; the 4 is its
        // height, and the shade's fill starts that much lower.
        respawn.endCapLayout.size = Point(0, 4);
        HeroExperienceWindowDef& experience = window.GetExperienceWindow().GetDef();
        experience.barRenderData.barLayout = WholeAreaLayout();
        experience.barRenderData.underlay = BrushId("BarUnderlay");
        experience.barRenderData.barMissingOverlay = BrushId("Missing");
        window.GetLevelPanel().GetDef().textLayout = WholeAreaLayout();
        window.GetTwitchPanel().GetDef().viewersTextFormat = StringId("Viewers");
        bed.strings.LoadTable({{"LabelFormat", "{0}:"}, {"Viewers", "{0} viewers"}});
        // With this setting on, the overview button is hidden, so the button tests start from off.
        gameSettings.showHeroStatQuickOverview.SetValue(false);
    }

    ~HeroStatusWindowTest() override
    {
        // The hero is null in a test that never called Seat. A dead one has to be revived because
        // the next test gets the same hero, and this happens before the clock is moved back.
        if (hero != nullptr && hero->IUnit()->death.IsDead())
            Respawn();
        World().Statistics().SetPlayerValue(WorldStatisticType::HeroDeaths, 3, 0.0f);
        // The tick returns to its value from before the test, but the hero's level does not: a
        // raised level stays for the tests that follow.
        World().SetTick(keptTick);
        client.SetActivePlayer(-1, false);
        client.activePlayerIndex = -1;
        client.heroUnit = nullptr;
    }

    static ::World& World() { return SharedHighmoorWorld::Get(); }

    void Seat()
    {
        SeatHero();
        client.SetActivePlayer(3, false);
        hero = client.heroUnit;
        // An earlier test may have raised the level, so expected level texts are built from this
        // value and not from a fixed "1".
        keptLevel = hero->IUnit()->experience.Level();
    }

    // The hero dies at 40 s of world time and the next tick processes the death; the world then
    // stands secondsLater after the death (whole hundredths, so that the times are exact in floats).
    void KillHero(float secondsLater)
    {
        // The order matters: the death is recorded at tick 4000, tick 4001 is executed to process
        // it, and only then is the clock placed. KillHero(5.0f) ends at tick 4500.
        World().SetTick(kStatusDeathTick);
        RunAsSimulation(World(), [&] {
            hero->IUnit()->death.MakeDead(DeathType::NoHitPoints, nullptr, -1, DamageInfo(), nullptr, nullptr);
        });
        World().SetTick(kStatusDeathTick + 1);
        World().ExecuteTick();
        StandAfterDeath(secondsLater);
    }
    void StandAfterDeath(float seconds)
    {
        // Only the clock is set and no tick is executed, so the hero stays dead and the time may
        // even lie before the death. Rounding keeps the tick whole: 30.8 s gives 3080, so tick
        // 7080, and -20 s gives tick 2000.
        World().SetTick(kStatusDeathTick + static_cast<int32_t>(std::lround(seconds * 100.0f)));
    }
    void Respawn()
    {
        RunAsSimulation(World(), [&] { hero->IUnit()->death.RespawnInPlace(); });
    }

    // The window's underlay, its experience bar, portrait, shade and level, and its overlay; the
    // buttons, counter and statistics have their own looks and tests.
    void Draw()
    {
        bed.recording.Start(bed.bed.Root().Area());
        WindowRenderContext context;
        context.painter = &bed.recording.painter;
        // The window's own drawing steps are called directly around a chosen list of children, so
        // children outside the list are not drawn and cannot add texts or brushes to the
        // recording. Each Draw therefore counts as one overlay drawing.
        window.OnRender(context);
        // The casts give the braced list a single element type; the loop draws in list order,
        // which puts the shade over the portrait.
        for (Window* part :
             {static_cast<Window*>(&window.GetExperienceWindow()), static_cast<Window*>(&window.GetPortraitPanel()),
              static_cast<Window*>(&window.GetRespawnOverlayPanel()), static_cast<Window*>(&window.GetLevelPanel())})
            bed.bed.Root().RenderRecursive(context, *part);
        window.OnRenderAfterChildren(context);
        bed.recording.Finish();
    }

    // The shade's fills in the drawing, top to bottom edges.
    std::vector<Rect> ShadeRects() const
    {
        std::vector<Rect> shades;
        // Exact comparison is sound because 0 and 0.5 have exact float values. Any other fill with
        // the same red and alpha would be counted as well.
        for (const PaintRect& rect : bed.recording.drawnRects)
            if (rect.color.r == 0.0f && rect.color.a == 0.5f)
                shades.push_back(rect.rect);
        return shades;
    }

    // Which of the overview button, the death summary button and the viewer counter show.
    std::vector<bool> Shown()
    {
        return {window.GetToggleHeroOverviewButton().IsVisible(), window.GetOpenDeathSummaryButton().IsVisible(),
                window.GetTwitchPanel().IsVisible()};
    }

    static inline FakeWorldScript* script = nullptr;
    // Initialised before the constructor's body runs, so it holds the tick from before the test
    // touches the clock.
    int32_t keptTick = World().GetTick();
    int32_t keptLevel = 0;
    Entity* hero = nullptr;
    GameSettings gameSettings;
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &gameSettings};
    FakeCursor cursor;
    InfoCardTestBed bed{{"Overlay", "BarUnderlay", "Missing", "HeroPortrait_Marrowind"}};
    // Declared before the HUD, which keeps a pointer to it, so it is destroyed after the HUD.
    HeroStatusStreaming streaming;
    Hud hud{&client};
    HeroStatusWindow& window = hud.GetHeroStatusWindow();
};
} // namespace

TEST_F(HeroStatusWindowTest, TheButtonsShowByTheHeroTheSettingTheFirstDeathAndTheCursor)
{
    // A point inside the window, so the missing hero alone accounts for the hidden buttons.
    cursor.SetPosition(150, 950);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false})) << "no hero";

    Seat();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false})) << "no death yet, the cursor over the window";
    gameSettings.showHeroStatQuickOverview.SetValue(true);
    EXPECT_FALSE(window.GetToggleHeroOverviewButton().IsVisible()) << "the quick overview shows instead";
    gameSettings.showHeroStatQuickOverview.SetValue(false);

    KillHero(5.0f);
    // The button needs a death count of at least one. Writing it here fixes the value, whatever
    // the kill itself recorded.
    World().Statistics().SetPlayerValue(WorldStatisticType::HeroDeaths, 3, 1.0f);
    cursor.SetPosition(10, 10);
    EXPECT_TRUE(window.GetOpenDeathSummaryButton().IsVisible()) << "dead, wherever the cursor is";
    Respawn();
    EXPECT_FALSE(window.GetOpenDeathSummaryButton().IsVisible()) << "alive again, the cursor away";
    // The last point inside, (399, 1027); moving one pixel right to x = 400 leaves the window.
    cursor.SetPosition(kStatusWindowArea.right - 1, kStatusWindowArea.bottom - 1);
    EXPECT_TRUE(window.GetOpenDeathSummaryButton().IsVisible()) << "alive again, the cursor over the window";
    cursor.SetPosition(kStatusWindowArea.right, kStatusWindowArea.bottom - 1);
    EXPECT_FALSE(window.GetOpenDeathSummaryButton().IsVisible()) << "the right edge is outside";
    // The hero is alive and the cursor goes back inside, so only the count of 0.9 can hide the
    // button.
    World().Statistics().SetPlayerValue(WorldStatisticType::HeroDeaths, 3, 0.9f);
    cursor.SetPosition(150, 950);
    EXPECT_FALSE(window.GetOpenDeathSummaryButton().IsVisible()) << "less than one whole death";
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(HeroStatusWindowTest, TheDeathSummaryButtonGlowsFromTheHerosDeathToItsReturnOrTheTeardown)
{
    Seat();
    ScreenButton& button = window.GetOpenDeathSummaryButton();
    GameSignal otherDeath(GameSignalType::UnitKilled);
    // The player's entity is not the hero's unit, so a kill signal that carries it must leave the
    // button alone.
    otherDeath.entity = player;
    window.OnSignal(otherDeath);
    EXPECT_FALSE(button.IsGlowing()) << "another unit's death";
    GameSignal heroDeath(GameSignalType::UnitKilled);
    heroDeath.entity = hero;
    window.OnSignal(heroDeath);
    EXPECT_TRUE(button.IsGlowing());
    window.OnSignal(GameSignal(GameSignalType::ActiveHeroRespawned));
    EXPECT_FALSE(button.IsGlowing());
    // The glow is started again so that the teardown has one to end.
    window.OnSignal(heroDeath);
    hud.OnWorldClientTeardown();
    EXPECT_FALSE(button.IsGlowing()) << "the teardown ends it";
    // Checked before the next step, which causes a report on purpose and expects it to be the only
    // one.
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];

    // A glow callback's answer wins, and the signal's change is refused with the report.
    const HeroStatusAlwaysGlows always;
    button.SetGlowCallback(&always);
    window.OnSignal(heroDeath);
    // The callback is a local object, so the button must let go of it before the test returns.
    button.SetGlowCallback(nullptr);
    ASSERT_EQ(capture.Reports().size(), 1u);
    EXPECT_NE(capture.Reports()[0].find("openDeathSummaryButton"), std::string::npos) << capture.Reports()[0];
}

TEST_F(HeroStatusWindowTest, TheShadeCoversTheShareOfTheRespawnLeftWithTheCountdownOverIt)
{
    Seat();
    Draw();
    EXPECT_TRUE(ShadeRects().empty()) << "alive";
    EXPECT_EQ(bed.recording.TextStrings(), (Strings{std::to_string(keptLevel + 1)})) << "the level alone";

    struct Case
    {
        const char* name;
        float secondsSinceDeath;
        // The top of the fill below the end cap: the portrait's bottom, less the shade's height,
        // plus 4. With 10 of 40 s left the height is 96 * 0.25 = 24, so the top is 984; with 9.2 s
        // left it is 96 * 0.23 = 22.08, drawn as 22, so 986.
        int32_t shadeTop;
        // Seconds left, rounded up, so 9.2 reads "10". Unlike the shade it is not capped: at 20 s
        // before the death it reads "60", while the share of 1.5 still gives a shade of 96 pixels.
        const char* countdown;
    };
    // The portrait is 96 pixels high; the end cap takes the shade's top 4.
    const Case cases[] = {
        {"10 of 40 s left: the lowest quarter", 30.0f, 1004 - 24 + 4, "10"},
        {"9.2 s left: counted up", 30.8f, 1004 - 22 + 4, "10"},
        {"the whole time left", 0.0f, 908 + 4, "40"},
        {"more left than the whole (the clock before the death): no taller than the portrait", -20.0f, 908 + 4, "60"},
    };
    // One death serves all the cases; the loop only moves the clock.
    KillHero(0.0f);
    for (const Case& each : cases)
    {
        StandAfterDeath(each.secondsSinceDeath);
        Draw();
        const std::vector<Rect> shades = ShadeRects();
        ASSERT_EQ(shades.size(), 1u) << each.name;
        EXPECT_EQ(shades[0], Rect(108, each.shadeTop, 204, 1004)) << each.name;
        const Strings texts = bed.recording.TextStrings();
        // Searched for and not compared as a whole list, because the level's text is in the same
        // drawing.
        EXPECT_NE(std::find(texts.begin(), texts.end(), each.countdown), texts.end()) << each.name;
    }

    // An end cap laid above the shade draws no fill.
    window.GetRespawnOverlayPanel().GetDef().endCapLayout.margins.top = -8;
    // The same moment as the first case, which did draw a fill, so the end cap's new place is what
    // removes it.
    StandAfterDeath(30.0f);
    Draw();
    EXPECT_TRUE(ShadeRects().empty());
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(HeroStatusWindowTest, ARespawnTimeOfNoneOrNoIntegerDrawsNoShadeOrNoCountdown)
{
    Seat();
    script->respawnTimeBase = 0.0f;
    // Nothing is left of a time of zero, so the share would be 0 divided by 0.
    KillHero(0.0f);
    Draw();
    EXPECT_TRUE(ShadeRects().empty()) << "no time to measure the shade against";

    // The hero is already dead, yet the new time counts at once: the window works from the
    // script's current value, not from one stored at the death. Infinity divided by infinity is
    // not a number, so there is no share to draw.
    script->respawnTimeBase = std::numeric_limits<float>::infinity();
    Draw();
    EXPECT_TRUE(ShadeRects().empty()) << "an endless share of an endless time is no number";
    EXPECT_EQ(bed.recording.TextStrings(), (Strings{std::to_string(keptLevel + 1)})) << "and counts nothing";
    // Three thousand million is above the largest 32-bit integer, 2147483647, so the countdown is
    // left out. The share is still a plain 1, so the shade covers the portrait.
    script->respawnTimeBase = 3.0e9f;
    Draw();
    EXPECT_EQ(ShadeRects().size(), 1u) << "the whole time left";
    EXPECT_EQ(bed.recording.TextStrings(), (Strings{std::to_string(keptLevel + 1)})) << "beyond an integer";
    // The script outlives this test, so its time must be put back. The checks above are all
    // EXPECT, which do not leave the test early, so this line is reached even when one fails.
    script->respawnTimeBase = kStatusRespawnTime;
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(HeroStatusWindowTest, TheExperienceBarIsFullAtTheTopLevelAndTheLevelCountsFromOne)
{
    // Drawn before Seat, so this drawing adds to the overlay count but not to the bar count.
    Draw();
    EXPECT_TRUE(bed.recording.BrushesOf("BarUnderlay").empty()) << "no hero, no bar";
    EXPECT_EQ(bed.recording.BrushesOf("Underlay").size(), 1u) << "the layout's underlay";
    EXPECT_EQ(bed.recording.BrushesOf("Overlay").size(), 1u) << "the overlay after the children";

    Seat();
    // Needs a hero whose level no earlier test in the suite has raised.
    ASSERT_EQ(hero->IUnit()->experience.Level(), 0);
    ASSERT_EQ(hero->IUnit()->experience.ExperiencePoints(), 0.0f);
    Draw();
    const std::vector<RecordingPainter::DrawnBrush> empty = bed.recording.BrushesOf("Missing");
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].rect, window.GetExperienceWindow().Area()) << "no experience: all missing";
    EXPECT_EQ(bed.recording.TextStrings(), (Strings{"1"}));

    // Levels only rise: the suite's later tests see the hero at the top level.
    RunAsSimulation(World(), [&] { hero->IUnit()->experience.SetLevel(14, false); });
    // Levels are stored from zero, so level 14 is shown as "15".
    Draw();
    // Passes both when no missing part is drawn and when one is drawn with no width.
    for (const RecordingPainter::DrawnBrush& missing : bed.recording.BrushesOf("Missing"))
        EXPECT_EQ(missing.rect.right - missing.rect.left, 0) << "the top level: nothing missing";
    EXPECT_EQ(bed.recording.TextStrings(), (Strings{"15"}));
    // Three drawings in all: the bar skipped the first, which had no hero, and the overlay was
    // drawn in each.
    EXPECT_EQ(window.GetExperienceWindow().BarDrawCount(), 2);
    EXPECT_EQ(window.OverlayDrawCount(), 3);
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(HeroStatusWindowTest, TheViewerCounterShowsWhileLoggedInAndCountsFromOneViewer)
{
    char text[ScreenLabel::kTextCapacity];
    EXPECT_FALSE(window.GetTwitchPanel().IsVisible()) << "not logged in";
    streaming.isLoggedIn = true;
    EXPECT_TRUE(window.GetTwitchPanel().IsVisible());
    window.GetTwitchPanel().GetViewersLabel().GetText(text, sizeof(text));
    // Zero viewers gives an empty text, not "0 viewers".
    EXPECT_STREQ(text, "") << "no viewers";
    streaming.viewers = 3;
    window.GetTwitchPanel().GetViewersLabel().GetText(text, sizeof(text));
    EXPECT_STREQ(text, "3 viewers");
    // The count is still 3 here, so the empty text comes from the login alone.
    streaming.isLoggedIn = false;
    window.GetTwitchPanel().GetViewersLabel().GetText(text, sizeof(text));
    EXPECT_STREQ(text, "") << "logged out with viewers";
    hud.SetStreamingStatus(nullptr);
    EXPECT_FALSE(window.GetTwitchPanel().IsVisible()) << "no streaming status: not logged in";
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(HeroStatusWindowTest, TheViewerCounterAnswersThroughTheStreamingWrapper)
{
    // The streamer "Ferra" over a fake service; his chat's members come from the chatters list on
    // the tests' server.
    QorRestResponseBed rest;
    // The wrapper's requests go through the global client, which for this test is the one
    // belonging to the local server bed.
    ScopedGlobal<QorRestClient> restGlobal{g_qorRestClient, &rest.client};
    FakeSteamScope steam;
    steam.GetSteam().SetupUser("76561198000009999", "");
    gameSettings.ChatStatusUrl.SetValue(SettingString(rest.server.Url("/chat/").c_str()));
    // The route has the name in lower case although the login below uses "Ferra".
    rest.server.SetRoute("/chat/group/user/ferra/chatters", 200,
                         "{\"chatters\":{\"moderators\":[\"ferra\"],\"staff\":[],\"admins\":[],\"global_mods\":[],"
                         "\"viewers\":[\"Viewer_A\",\"viewer_b\"]}}");
    for (const char* name : {"Viewer_A", "viewer_b"})
        rest.server.SetRoute(std::string("/api/twitchusers/") + name, 200,
                             std::string("{\"TwitchUserName\":\"") + name +
                                 "\",\"AccountId\":501,\"StreamRating\":3,\"WarningLevel\":0}");
    // The unique_ptr in the wrapper owns the service; this raw pointer only drives it and is valid
    // while the wrapper holds it.
    FakeStreamingService* service = new FakeStreamingService();
    Twitch twitch{std::unique_ptr<StreamingService>(service)};
    twitch.Setup("https://streams.example.net", "clientid", "clientsecret");
    hud.SetStreamingStatus(&twitch);

    char text[ScreenLabel::kTextCapacity];
    EXPECT_FALSE(window.GetTwitchPanel().IsVisible()) << "logged out";
    window.GetTwitchPanel().GetViewersLabel().GetText(text, sizeof(text));
    EXPECT_STREQ(text, "") << "logged out";

    twitch.RequestAuthToken("Ferra", "moor-and-mire-42");
    // The steps build on each other: the token's answer is delivered and taken in by an update
    // before the login and chat listeners are called, and a further update follows them.
    service->CompleteAuthToken(StreamingService::kOk);
    twitch.Update();
    service->loginListener->OnLoginDone(StreamingService::kOk);
    service->chatListener->OnChatInitialized(StreamingService::kOk);
    twitch.Update();
    // Three matches the names in the chatters list, one moderator and two viewers. The answers
    // come from a server, so the test keeps updating until the count is reached.
    ASSERT_TRUE(rest.UpdateUntil([&] { return twitch.GetViewerCount() == 3; }));
    EXPECT_TRUE(window.GetTwitchPanel().IsVisible());
    window.GetTwitchPanel().GetViewersLabel().GetText(text, sizeof(text));
    EXPECT_STREQ(text, "3 viewers");

    // The HUD belongs to the fixture and outlives the local wrapper, so its pointer must be
    // cleared before the wrapper is shut down and destroyed.
    hud.SetStreamingStatus(nullptr);
    twitch.Shutdown();
    EXPECT_EQ(std::vector<std::string>(), steam.output.Errors());
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(HeroStatusWindowTest, ALeftDoubleClickOnThePortraitIsKeptAndTheTipsAndTheHudFindTheWindow)
{
    Seat();
    struct Click
    {
        const char* name;
        MouseButton button;
        Point at;
        // The expected return value of the window's handler, true only for a left double click
        // within the portrait. The portrait's top left corner belongs to it and its right edge, x
        // = 204, does not.
        bool kept;
    };
    const Click clicks[] = {
        {"left inside", MouseButton::Left, Point(150, 950), true},
        {"left at the portrait's top left corner", MouseButton::Left, Point(108, 908), true},
        {"left at its right edge", MouseButton::Left, Point(204, 950), false},
        {"right inside", MouseButton::Right, Point(150, 950), false},
        {"left outside", MouseButton::Left, Point(300, 950), false},
    };
    for (const Click& click : clicks)
    {
        MouseButtonEvent event;
        event.button = click.button;
        event.cursorX = click.at.x;
        event.cursorY = click.at.y;
        EXPECT_EQ(window.OnMouseDoubleClicked(event), click.kept) << click.name;
    }

    for (const auto& [tip, area] :
         {std::make_pair(UiTipType::HudHeroExperience, window.GetExperienceWindow().Area()),
          std::make_pair(UiTipType::HudDeathSummaryButton, window.GetOpenDeathSummaryButton().Area())})
    {
        UiTipHighlightAreaQuery query(tip);
        // Asked through the HUD, which must pass the query on to this window for the area to be
        // filled in.
        hud.FindUiTipHighlightArea(query);
        ASSERT_TRUE(query.HasHighlightArea());
        EXPECT_EQ(query.HighlightArea(), area);
    }
    UiTipHighlightAreaQuery other(UiTipType::HudOpenShopButton);
    // Asked directly, to show that the window leaves a tip that is not its own unanswered.
    window.FillUiTipHighlightArea(other);
    EXPECT_FALSE(other.HasHighlightArea());

    window.SetVisible(true);
    EXPECT_TRUE(hud.IsPointOverHud(Point(399, 1027)));
    EXPECT_FALSE(hud.IsPointOverHud(Point(400, 1027)));
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(HeroStatusWindowTest, TheHudPicksTheLayoutOfTheMiniMapsSideWhenTheWindowHasIt)
{
    gameSettings.isMiniMapOnRight.SetValue(false);
    hud.Update(0.01f);
    // The left side would choose index 1, which does not exist yet, so the index stays at 0 and
    // never points past the list.
    EXPECT_EQ(window.layoutIndex, 0) << "one layout only: it stays";
    window.MultiLayoutScreenPanel::GetDef().layouts.PushBack(MultiLayoutData());
    hud.Update(0.01f);
    EXPECT_EQ(window.layoutIndex, 1) << "the minimap on the left";
    gameSettings.isMiniMapOnRight.SetValue(true);
    hud.Update(0.01f);
    EXPECT_EQ(window.layoutIndex, 0) << "the minimap on the right";
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(HeroStatusWindowTest, TheExperienceCardIsAnchoredTopRightAtTheBarOnlyWithAHero)
{
    GameInfoCard card;
    const auto fill = [&] {
        bed.recording.Start(bed.bed.Root().Area());
        WindowRenderContext context;
        context.painter = &bed.recording.painter;
        GameInfoCardRenderer& renderer = card.GetRenderer();
        renderer.BeginRenderToWindow(1.0f, 1.0f, Rect(0, 0, 600, 800), context);
        // The point lies within the bar, which spans 108 to 204 across and 1010 to 1020 down.
        window.GetExperienceWindow().FillGameInfoCard(card, Point(150, 1012));
        // The anchor is read while the card is still being rendered, before the renderer is ended.
        const GameInfoCardAnchorType anchor = renderer.GetAnchorType();
        const Rect area = renderer.GetAnchorArea();
        renderer.EndRenderToWindow();
        bed.recording.Finish();
        return std::make_pair(anchor, area);
    };
    // Only the type is compared, as an area says nothing when no anchor was set.
    EXPECT_EQ(fill().first, GameInfoCardAnchorType::Invalid) << "no hero";
    Seat();
    EXPECT_EQ(fill(), std::make_pair(GameInfoCardAnchorType::TopRight, window.GetExperienceWindow().Area()));
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

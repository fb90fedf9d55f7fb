// The front-end root with the shipped definitions on the screen test bed, over a match client of
// its own: its tree and definitions, its one layout scale fitted to a few screens, the side it shows
// outside a match (logged out with and without an online-service end point, logged in, in a
// match, "lanFrontEnd", the log-in preview), its message box, the rich-presence state sent once
// per change and the hero preview's ambient sound kept alive on the program's test clock.
#include "Game/Window/FrontEnd/FrontEnd.h"

#include "Core/Sound/SoundDef.h"
#include "Game/Core/GameSignal.h"
#include "Game/Debug/Debug.h"
#include "Game/Qor/QorClient.h"
#include "Support/FakeMatchClient.h"
#include "Support/FakeOnlinePlatform.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/QorClientScene.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSteam.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScopedTestClock.h"
#include "Support/ScreenTestBed.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/ShippedFrontEnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// The bed starts at the design size that the shipped definition must also hold, so the layout
// scale is 1 until a test changes the resolution.
constexpr int32_t kDesignWidth = 1920;
constexpr int32_t kDesignHeight = 1080;

// Sets the whole front end up once per test and tears it down again. The tests change its inputs,
// which are the fake client's flags, the debug settings, the online client and the clock, then
// call Update() or UpdateVisibility() and read the result; changing an input alone is not enough.
class FrontEndTest : public testing::Test
{
protected:
    FrontEndTest()
    {
        strings.LoadTable(ShippedEnglishStrings());
        LoadShippedFrontEnd(screen, frontEnd);
        // Runs after the strings and definitions are loaded, so the windows are set up with their
        // shipped data.
        frontEnd.Setup();
    }
    // The destructor's body runs before the members are destroyed, so the bed, the strings, the
    // client and the debug settings still exist during Teardown().
    ~FrontEndTest() override { frontEnd.Teardown(); }

    OutputCapture capture;
    PoolRegistryScope pools;
    Debug debug;
    ScopedGlobal<Debug> debugGlobal{g_debug, &debug};
    FakeMatchClient client;
    // Keeps the client's address; the tests steer the front end by setting flags on that client.
    FrontEnd frontEnd{&client};
    // The brush names let a test ask the painter whether a dialog's frame was drawn, the sound
    // names which sound was played.
    ScreenTestBed screen{{"ScreenDialog_FrameUnderlay", "ScreenDialog_ContentBackdrop", "FrontEnd_Button"},
                         {"ui_click", "ui_confirm"},
                         kDesignWidth,
                         kDesignHeight};
    // After the bed, whose pool registry it needs.
    ScopedStringSystem strings;
};
} // namespace

// Pins the order of the child windows, since a later child lies over an earlier one. Moving a
// dialog in front of the one it opens from would leave it covered.
TEST_F(FrontEndTest, ItHoldsTheLanPageBelowTheLoadingScreenBelowItsDialogsUnderTheirDefinitions)
{
    EXPECT_STREQ(frontEnd.Name(), "FrontEnd");
    // ASSERT, as the lines below index the children up to 11.
    ASSERT_EQ(frontEnd.Children().Count(), 12);
    EXPECT_EQ(frontEnd.Children()[0], &frontEnd.GetLanPanel()) << "at the portal's place";
    EXPECT_EQ(frontEnd.Children()[1], &frontEnd.GetShopWindow()) << "the portal's shop over it";
    EXPECT_EQ(frontEnd.Children()[2], &frontEnd.GetLoadPanel());
    EXPECT_EQ(frontEnd.Children()[3], &frontEnd.GetAccountWarningAlertDialog());
    EXPECT_EQ(frontEnd.Children()[4], &frontEnd.GetAccountWarningAppealDialog()) << "over the alert it opens from";
    EXPECT_EQ(frontEnd.Children()[5], &frontEnd.GetMenuDialog());
    EXPECT_EQ(frontEnd.Children()[6], &frontEnd.GetQuitMatchDialog());
    EXPECT_EQ(frontEnd.Children()[7], &frontEnd.GetMessageDialog());
    EXPECT_EQ(frontEnd.Children()[8], &frontEnd.GetOptionsDialog()) << "over the menu it opens from";
    EXPECT_EQ(frontEnd.Children()[9], &frontEnd.GetSaveVideoSettingsDialog()) << "over the options it opens from";
    EXPECT_EQ(frontEnd.Children()[10], &frontEnd.GetChangeMappingDialog()) << "over the options it opens from";
    EXPECT_EQ(frontEnd.Children()[11], &frontEnd.GetFloatingMenu()) << "the context menu over everything";
    EXPECT_EQ(screen.bed.Registrations().Count(), 13);
    // Ties the constants of this test to the shipped definition; the expected scales below are
    // worked out from the same size.
    EXPECT_EQ(frontEnd.GetDef().layoutResolution, Point(kDesignWidth, kDesignHeight));
    EXPECT_TRUE(frontEnd.IsVisible()) << "always visible to itself";
    EXPECT_FALSE(frontEnd.GetShopWindow().IsVisible());
    EXPECT_FALSE(frontEnd.GetLoadPanel().IsVisible());
    EXPECT_FALSE(frontEnd.GetMenuDialog().IsVisible());
    EXPECT_FALSE(frontEnd.GetQuitMatchDialog().IsVisible());
    EXPECT_FALSE(frontEnd.GetMessageDialog().IsVisible());
    EXPECT_FALSE(frontEnd.GetAccountWarningAlertDialog().IsVisible());
    EXPECT_FALSE(frontEnd.GetAccountWarningAppealDialog().IsVisible());
    EXPECT_FALSE(frontEnd.GetOptionsDialog().IsVisible());
    EXPECT_FALSE(frontEnd.GetFloatingMenu().IsVisible());
    // A closed context menu holds no subject.
    EXPECT_EQ(frontEnd.GetFloatingMenu().GetSubject(), FloatingMenuSubject::None);
    EXPECT_EQ(frontEnd.GetFloatingMenu().GetMenuDef().menuWidth, 300) << "its shipped definition read";
    EXPECT_FALSE(frontEnd.GetSaveVideoSettingsDialog().IsVisible());
    EXPECT_EQ(frontEnd.Area(), Rect(0, 0, kDesignWidth, kDesignHeight));
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

// The scale is the smaller of width / 1920 and height / 1080, so the design area fits inside the
// parent both ways. For 1024x768 that is min(0.533, 0.711) = 0.533, and for 3440x1440 min(1.792,
// 1.333) = 1.333.
TEST_F(FrontEndTest, OneLayoutAndTextScaleFitsTheDesignResolutionInsideTheParent)
{
    struct Case
    {
        int32_t width;
        int32_t height;
        float scale;
    };
    const Case cases[] = {
        {1920, 1080, 1.0f},
        {1024, 768, 1024.0f / 1920.0f}, // 4:3: by the width
        {2560, 1080, 1.0f},             // 21:9: by the height
        {3440, 1440, 1440.0f / 1080.0f},
        {1280, 720, 2.0f / 3.0f},
    };
    for (const Case& c : cases)
    {
        // Changing the resolution must by itself carry the new scale through the tree; no update
        // is called in between.
        screen.bed.SetResolution(c.width, c.height);
        EXPECT_FLOAT_EQ(frontEnd.LayoutScale(), c.scale) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(frontEnd.TextScale(), c.scale);
        EXPECT_FLOAT_EQ(frontEnd.GetMessageDialog().LayoutScale(), c.scale) << "the whole tree";
        EXPECT_FLOAT_EQ(frontEnd.GetShopWindow().LayoutScale(), c.scale) << "the portal's shop too";
        EXPECT_FLOAT_EQ(frontEnd.GetShopWindow().TextScale(), c.scale);
        // Only the scale is fitted. The root still covers the whole parent, including the part of
        // a wide screen that the design area leaves over.
        EXPECT_EQ(frontEnd.Area(), Rect(0, 0, c.width, c.height));
    }
    // A design size with a zero or negative side gives 1 instead of a division by zero or a
    // negative scale.
    for (const Point& design : {Point(0, 1080), Point(1920, 0), Point(-5, 1080)})
        EXPECT_FLOAT_EQ(FrontEnd::FitLayoutScale(design, 1024, 768), 1.0f) << design.x << "," << design.y;
    // The parent's size is guarded the same way; 0 would otherwise scale everything to nothing.
    EXPECT_FLOAT_EQ(FrontEnd::FitLayoutScale(Point(1920, 1080), 0, 768), 1.0f);
    EXPECT_FLOAT_EQ(FrontEnd::FitLayoutScale(Point(1920, 1080), 1024, -1), 1.0f);
}

// Shows which input wins. A running match hides both sides, even with the preview set; outside a
// match the log-in preview beats "lanFrontEnd", and after that a missing end point or
// "lanFrontEnd" leads to the portal.
TEST_F(FrontEndTest, TheSideShownOutsideAMatchFollowsTheLanSettingTheEndPointAndThePreview)
{
    struct Case
    {
        const char* what;
        bool lanFrontEnd;
        bool configured;
        int32_t preview;
        bool inMatch;
        FrontEnd::Side side;
    };
    const Case cases[] = {
        {"logged out without an end point (a plain run)", false, false, 0, false, FrontEnd::Side::Portal},
        {"logged out with an end point", false, true, 0, false, FrontEnd::Side::LoginPanel},
        {"\"lanFrontEnd\" with an end point", true, true, 0, false, FrontEnd::Side::Portal},
        {"the log-in preview", true, false, DebugPreviewSelection::kLoginPanel, false, FrontEnd::Side::LoginPanel},
        {"in a match", false, true, 0, true, FrontEnd::Side::None},
        {"in a match with the preview", false, true, DebugPreviewSelection::kLoginPanel, true, FrontEnd::Side::None},
    };
    // This client is only configured and never logged in, so the rows cover the logged-out states.
    QorClient qor;
    ScopedGlobal<QorClient> qorGlobal{g_qorClient, &qor};
    // All four inputs are set anew for each row, so nothing is carried over from the row before.
    for (const Case& c : cases)
    {
        debug.lanFrontEnd.SetValue(c.lanFrontEnd);
        qor.Login().SetEndPoint(c.configured ? "127.0.0.1:4000" : "");
        debug.GetPreviewSelection().selection.SetValue(c.preview);
        client.isGameStarted = c.inMatch;
        frontEnd.UpdateVisibility();
        EXPECT_EQ(frontEnd.GetShownSide(), c.side) << c.what;
        // Depends on the setting and the end point alone: the preview and the match change the
        // side shown but not this answer.
        EXPECT_EQ(frontEnd.IsLanFrontEnd(), c.lanFrontEnd || !c.configured) << c.what;
    }
    // The post-game is outside the running game.
    debug.GetPreviewSelection().selection.SetValue(0);
    // isGameStarted is still true from the last row and the end point is still set, so it is the
    // post-game flag that turns None into the log-in panel.
    client.isInPostGame = true;
    frontEnd.UpdateVisibility();
    EXPECT_EQ(frontEnd.GetShownSide(), FrontEnd::Side::LoginPanel);
}

// The same configured end point gives the log-in panel before the log-in and the portal after it.
TEST_F(FrontEndTest, LoggedInTheServicesFrontEndShowsThePortal)
{
    QorClientScene scene;
    ScopedGlobal<QorClient> qorGlobal{g_qorClient, &scene.client};
    // The port comes from the scene's own service, so LogIn() below has something to reach. The
    // temporary string lives until the end of this statement, long enough for the call.
    scene.client.Login().SetEndPoint(("127.0.0.1:" + std::to_string(scene.ServiceEndPoint().port)).c_str());
    ASSERT_TRUE(scene.client.Login().IsConfigured());
    frontEnd.UpdateVisibility();
    EXPECT_EQ(frontEnd.GetShownSide(), FrontEnd::Side::LoginPanel);
    ASSERT_TRUE(scene.LogIn());
    // The side is worked out only when asked for, so it has to be updated again after the log-in.
    frontEnd.UpdateVisibility();
    EXPECT_EQ(frontEnd.GetShownSide(), FrontEnd::Side::Portal);
}

// Messages are not queued: the second takes the place of the first, and one close ends both.
TEST_F(FrontEndTest, AMessageReplacesTheTextAndCloseAllDialogsClosesAndEmptiesIt)
{
    frontEnd.ShowMessage("One");
    frontEnd.ShowMessage("Two");
    EXPECT_TRUE(frontEnd.GetMessageDialog().IsVisible());
    EXPECT_STREQ(frontEnd.GetMessageDialog().GetMessageText(), "Two");
    // The painter has nothing to show for the dialog until a frame is rendered.
    screen.Render();
    EXPECT_FALSE(screen.painter.BrushesOf("ScreenDialog_FrameUnderlay").empty()) << "the dialog's frame drawn";
    frontEnd.CloseAllDialogs();
    EXPECT_FALSE(frontEnd.GetMessageDialog().IsVisible());
    EXPECT_STREQ(frontEnd.GetMessageDialog().GetMessageText(), "");
    EXPECT_TRUE(capture.Asserts().empty()) << CapturedReportsText(capture);
}

// One shop window class serves two contexts. This checks that the front end's instance took the
// layout and item list meant for it, and that it closes along with the dialogs.
TEST_F(FrontEndTest, ThePortalsShopEditsGuidesInTheFrontEndsPlaceAndClosesWithTheDialogs)
{
    ShopWindow& shop = frontEnd.GetShopWindow();
    EXPECT_EQ(shop.GetContext(), ShopWindowContext::FrontEnd);
    EXPECT_EQ(shop.GetFrontEndItemListPanel().Parent(), &shop.GetLeftPanel()) << "the front end's item views";
    // The panel for the other context exists in the object but has no parent, so it is not part of
    // the window tree.
    EXPECT_EQ(shop.GetHudItemListPanel().Parent(), nullptr) << "nothing bought here";
    // Compares addresses: the layout in use must be the definition's own entry for this context,
    // not merely an equal one.
    EXPECT_EQ(&shop.DialogFrameLayout(),
              &shop.GetShopDef().dialogFrameLayouts[static_cast<int32_t>(ShopWindowContext::FrontEnd)]);
    shop.Open();
    EXPECT_TRUE(shop.IsVisible());
    // Opening must already have brought the items up to date, before the first frame is drawn.
    EXPECT_FALSE(shop.IsItemsDirty());
    screen.Render();
    EXPECT_FALSE(screen.painter.BrushesOf("ScreenDialog_FrameUnderlay").empty()) << "the shop's frame drawn";
    frontEnd.CloseAllDialogs();
    EXPECT_FALSE(shop.IsVisible()) << "no shop left over a match that starts";
    EXPECT_TRUE(capture.Asserts().empty()) << CapturedReportsText(capture);
}

// Counts the lines printed for the state. Repeated updates in one state must add none, and each of
// the three states adds one.
TEST_F(FrontEndTest, TheRichPresenceStateIsSentOncePerChange)
{
    FakeOnlinePlatform platform;
    ScopedSteam steam(platform);
    const auto sentStates = [&] {
        std::vector<std::string> states;
        // rfind with position 0 can match only at the very start, so it tests for a prefix without
        // searching the rest of the line.
        for (const std::string& line : capture.PrintedLines())
            if (line.rfind("Steam : SetUserGameState", 0) == 0)
                states.push_back(line);
        return states;
    };
    // Counted from here, so lines printed earlier do not matter.
    const size_t before = sentStates().size();
    for (int i = 0; i < 5; ++i)
        frontEnd.Update(0.01f);
    EXPECT_EQ(sentStates().size(), before + 1) << "InFrontEnd once";
    EXPECT_EQ(frontEnd.GetLastGameState(), SteamAccountGameState::InFrontEnd);
    client.isSetup = true;
    client.isGameStarted = true;
    for (int i = 0; i < 5; ++i)
        frontEnd.Update(0.01f);
    EXPECT_EQ(frontEnd.GetLastGameState(), SteamAccountGameState::PlayingGame);
    // isGameStarted stays true, so the post-game has to take precedence over the running game.
    client.isInPostGame = true;
    frontEnd.Update(0.01f);
    frontEnd.Update(0.01f);
    EXPECT_EQ(frontEnd.GetLastGameState(), SteamAccountGameState::InPostGameLobby);
    const std::vector<std::string> sent = sentStates();
    // One line for each of the three states, although twelve updates ran; ASSERT also keeps back()
    // off an empty list.
    ASSERT_EQ(sent.size(), before + 3);
    EXPECT_NE(sent.back().find("InPostGameLobby"), std::string::npos);
    // Taken back before the fixture's destructor calls Teardown().
    client.isSetup = false;
}

// The sound is held by repeated requests: SetAmbientSound() only asks, Update() starts, keeps or
// stops it, and a request lasts a tenth of a second. The test clock makes the limit exact.
TEST_F(FrontEndTest, TheAmbientSoundPlaysWhileAskedForWithinATenthOfASecond)
{
    ScopedTestClock clock;
    SoundId ambient("ui_click");
    frontEnd.SetAmbientSound(ambient);
    frontEnd.Update(0.01f);
    ASSERT_EQ(screen.sound.played.size(), 1u);
    EXPECT_STREQ(screen.sound.PlayedName(0), "ui_click");
    EXPECT_FLOAT_EQ(screen.sound.played[0].volume, 1.0f);
    // Five steps of 50 ms make 250 ms, well past the 0.1 s limit, but the request is renewed at
    // every step, so the sound goes on without a restart.
    for (int i = 0; i < 5; ++i)
    {
        clock.Advance(50);
        frontEnd.SetAmbientSound(ambient);
        frontEnd.Update(0.01f);
    }
    EXPECT_EQ(screen.sound.played.size(), 1u) << "kept alive, not played again";
    EXPECT_TRUE(screen.sound.stopped.empty());
    // Another sound replaces the playing one.
    SoundId other("ui_confirm");
    frontEnd.SetAmbientSound(other);
    frontEnd.Update(0.01f);
    ASSERT_EQ(screen.sound.played.size(), 2u);
    EXPECT_STREQ(screen.sound.PlayedName(1), "ui_confirm");
    // The first sound is stopped as the second starts, so the two do not overlap.
    EXPECT_EQ(screen.sound.stopped.size(), 1u);
    // The calls stop: within 0.1 s it still plays, then it stops at the next update.
    clock.Advance(99);
    frontEnd.Update(0.01f);
    EXPECT_NE(frontEnd.GetAmbientSoundInstance(), nullptr);
    // 99 + 2 = 101 ms since the last request, just over the limit.
    clock.Advance(2);
    frontEnd.Update(0.01f);
    EXPECT_EQ(frontEnd.GetAmbientSoundInstance(), nullptr);
    // The second stop is the timeout's; the first came from the replacement.
    EXPECT_EQ(screen.sound.stopped.size(), 2u);
    // While the loading screen shows the preview's calls change nothing.
    frontEnd.ShowLoadingScreen();
    // The request is made and updated as before, yet the count of played sounds stays at 2 because
    // the loading screen is up.
    frontEnd.SetAmbientSound(ambient);
    frontEnd.Update(0.01f);
    EXPECT_EQ(screen.sound.played.size(), 2u);
    frontEnd.HideLoadingScreen();
}

// The pause window over a client of its own on the program's test clock: it fades in while the
// host's pause or the start-of-game countdown holds the match and fades out from wherever it got,
// its text is the countdown's whole seconds or the plain pause text, it never takes the mouse, and a
// definition without a fade is told once as it is read and shows and hides at once.
#include "Game/Window/Hud/PauseWindow.h"

#include "Core/Archive/Archive.h"
#include "Core/Window/WindowDef.h"
#include "Game/WorldClient/WorldClientPause.h"
#include "Support/FakeMatchClient.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScopedTestClock.h"
#include "Support/WindowTestBed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The pause window's definition as a file of its own.
class PauseOnlyDef : public WindowDef
{
public:
    // Keeps a reference to the window's own definition, so loading the file fills that definition
    // in place and no copy back is needed.
    explicit PauseOnlyDef(PauseWindowDef& def_)
        : def(def_)
    {
    }
    void Read(Archive& archive) override { def.Read(archive); }
    void Write(Archive& archive) override { def.Write(archive); }

    PauseWindowDef& def;
};

// Only the fade period varies between tests. The leading tabs nest the font style under the font,
// and the text keys name entries of the string table the fixture loads.
std::vector<std::string> PauseDefLines(const char* fadeTimePeriod)
{
    return {"backdropColor 80000000",
            "centerOffset 0, -100",
            "font",
            "\tfontId \"\"",
            "\tfontStyle",
            "\t\ttextDefaultColor ffffffff",
            "\t\tdropShadowDefaultColor ff000000",
            "\t\touterGlowDefaultColor ff000000",
            "\t\talign \"Left\"",
            "\t\tmultiLine \"Disabled\"",
            "\t\tisClipped false",
            "noCountdownText \"Paused\"",
            "coundownTextFormat \"Countdown\"",
            std::string("fadeTimePeriod ") + fadeTimePeriod};
}

class PauseWindowTest : public testing::Test
{
protected:
    PauseWindowTest()
    {
        window.SetWorldClient(&client);
        bed.Attach(window);
        strings.LoadTable({{"Paused", "Paused"}, {"Countdown", "Starts in {0}"}});
    }

    // Writes the file and registers its reader before loading, because the load covers what is
    // registered by then. Call it before the first render.
    void Load(const char* fadeTimePeriod)
    {
        bed.WriteWindowFile("Pause", PauseDefLines(fadeTimePeriod));
        bed.Register(fileDef, "Pause");
        bed.LoadAllDefs();
    }
    std::string Text() const
    {
        DynamicString text;
        window.GetText(text);
        return text.GetBuffer();
    }

    // Declaration order matters here: fileDef binds to the window's definition, so the window must
    // come before it. The clock and client come before the window and so outlive it.
    OutputCapture capture;
    ScopedTestClock clock;
    FakeMatchClient client;
    PauseWindow window;
    PauseOnlyDef fileDef{window.GetDef()};
    WindowTestBed bed{800, 600};
    ScopedStringSystem strings;
};
} // namespace

TEST_F(PauseWindowTest, APauseEndingHalfWayThroughTheFadeInFadesOutFromThere)
{
    Load("1.0");
    EXPECT_EQ(window.Area(), Rect(0, 0, 800, 600));
    bed.Render();
    EXPECT_FLOAT_EQ(window.Alpha(), 0.0f);
    client.GetPause().SetServerPaused(true);
    // The window notices a pause when it renders, so this frame starts the fade with no time gone
    // by yet.
    bed.Render();
    EXPECT_FLOAT_EQ(window.Alpha(), 0.0f) << "the fade starts now";
    clock.Advance(500);
    bed.Render();
    EXPECT_NEAR(window.Alpha(), 0.5f, 1e-3f);
    client.GetPause().SetServerPaused(false);
    bed.Render();
    EXPECT_FALSE(window.FadeGate().isRising);
    EXPECT_NEAR(window.Alpha(), 0.5f, 1e-3f) << "not from 1";
    // At one unit of alpha per second, 250 ms takes 0.5 down to 0.25. A fade out restarted from 1
    // would stand at 0.75 here.
    clock.Advance(250);
    bed.Render();
    EXPECT_NEAR(window.Alpha(), 0.25f, 1e-3f);
    clock.Advance(2000);
    bed.Render();
    EXPECT_FLOAT_EQ(window.Alpha(), 0.0f);
    client.GetPause().SetServerPaused(true);
    bed.Render();
    // Three times the fade period, so an alpha that was not held at its limit would pass 1.
    clock.Advance(3000);
    bed.Render();
    EXPECT_FLOAT_EQ(window.Alpha(), 1.0f) << "held at full";
    EXPECT_TRUE(capture.Asserts().empty());
    EXPECT_TRUE(capture.Errors().empty());
}

TEST_F(PauseWindowTest, TheCountdownShowsItsWholeSecondsLeftAndAHostPauseThePlainText)
{
    Load("0.5");
    // The fraction is cut off, not rounded: 5.9 shows 5, and one second later 4.9 shows 4. After
    // 11 seconds the remainder would be -5.1, which shows as 0. No frame is rendered in between,
    // so the text follows the clock at each call.
    client.GetPause().BeginStartGameCountdownPaused(5.9f);
    EXPECT_TRUE(window.IsPauseShown());
    EXPECT_EQ(Text(), "Starts in 5");
    clock.Advance(1000);
    EXPECT_EQ(Text(), "Starts in 4");
    clock.Advance(10000);
    EXPECT_EQ(Text(), "Starts in 0") << "never below 0";
    client.GetPause().EndStartGameCountdownPaused();
    EXPECT_FALSE(window.IsPauseShown());
    client.GetPause().SetServerPaused(true);
    EXPECT_EQ(Text(), "Paused");
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(PauseWindowTest, AFadeOfZeroIsToldOnceAsItIsReadAndShowsAndHidesAtOnce)
{
    Load("0");
    // The error is already there after loading, before a single frame has been rendered.
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("fadeTimePeriod"), std::string::npos) << capture.Errors()[0];
    client.GetPause().SetServerPaused(true);
    // The first frame must already be at full alpha. The later ones, 16 ms apart, would reveal an
    // error or assert repeated per frame.
    for (int32_t frame = 0; frame < 3; ++frame)
    {
        bed.Render();
        EXPECT_FLOAT_EQ(window.Alpha(), 1.0f);
        clock.Advance(16);
    }
    client.GetPause().SetServerPaused(false);
    bed.Render();
    EXPECT_FLOAT_EQ(window.Alpha(), 0.0f);
    EXPECT_TRUE(capture.Asserts().empty()) << "no fade reported on every frame";
    EXPECT_EQ(capture.Errors().size(), 1u);
}

TEST_F(PauseWindowTest, ItNeverTakesTheMouse)
{
    Load("1.0");
    client.GetPause().SetServerPaused(true);
    clock.Advance(2000);
    bed.Render();
    // The point is the middle of the 800 x 600 bed, which the window covers entirely, so a miss
    // cannot come from its area.
    EXPECT_NE(bed.Root().FindWindowUnderCursor(Point(400, 300), bed.Root()), &window);
    EXPECT_FALSE(bed.Click(MouseButton::Left, Point(400, 300)));
}

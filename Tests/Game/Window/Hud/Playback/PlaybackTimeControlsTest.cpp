// The replay's time controls under the HUD over a played-back recording of the Fen match: the
// timeline's arithmetic as a table and its time texts, the speed buttons' steps and clamps, the
// pause button and its icon, jumps on the timeline with the seek marker and, for a long jump
// ahead, the seeking overlay until the world has caught up.
#include "Game/Window/Hud/Playback/PlaybackTimeWindow.h"
#include "Game/Window/Hud/Playback/PlaybackTimeline.h"
#include "Game/World/World.h"
#include "Support/OutputCapture.h"
#include "Support/PlaybackHudScreen.h"
#include "Support/ReportsBesideMissingMissions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// Progress is the distance from the left edge divided by the width, held between 0 and 1. For x
// 499 on a bar from 100 to 500 that is 399 / 400. A bar without a positive width gives 0: turned
// over, with x 120, left 130 and right 100, the plain division would give -10 / -30, a third.
TEST(PlaybackTimelineTest, TicksAndPointsOfTheBarMapBothWays)
{
    struct Case
    {
        const char* what;
        int32_t x;
        int32_t left;
        int32_t right;
        float progress;
    };
    const Case cases[] = {{"the left edge", 100, 100, 500, 0.0f},
                          {"one pixel inside the right edge", 499, 100, 500, 399.0f / 400.0f},
                          {"left of the bar", 20, 100, 500, 0.0f},
                          {"right of the bar", 900, 100, 500, 1.0f},
                          {"a bar under a pixel wide", 100, 100, 100, 0.0f},
                          {"a bar turned over", 120, 130, 100, 0.0f}};
    for (const Case& each : cases)
        EXPECT_FLOAT_EQ(PlaybackTimeline::ProgressAtX(each.x, each.left, each.right), each.progress) << each.what;

    // 500 ticks into a range of 2000 is a quarter.
    EXPECT_FLOAT_EQ(PlaybackTimeline::ProgressOfTick(1500, 1000, 3000), 0.25f);
    EXPECT_FLOAT_EQ(PlaybackTimeline::ProgressOfTick(1500, 1000, 1000), 0.0f) << "a range without length";
    // With the end before the beginning the plain division would give -500 / -1000, a half; the
    // expected 0 shows that such a range is caught before dividing.
    EXPECT_FLOAT_EQ(PlaybackTimeline::ProgressOfTick(1500, 2000, 1000), 0.0f);
    EXPECT_EQ(PlaybackTimeline::XOfProgress(0.0f, 100, 500), 100);
    // 0.999 of 400 pixels is 399.6, so the position is 499.6 and the fraction is dropped.
    EXPECT_EQ(PlaybackTimeline::XOfProgress(0.999f, 100, 500), 499) << "truncated";
    // Full progress lands on the right edge itself, one past the bar's last pixel at 499.
    EXPECT_EQ(PlaybackTimeline::XOfProgress(1.0f, 100, 500), 500);
}

TEST(PlaybackTimelineTest, TimesUnderAnHourShowMinutesAndSecondsAndFromOneHourTheHoursToo)
{
    struct Case
    {
        float seconds;
        const char* text;
    };
    // 307 seconds are 5 * 60 + 7, and 3907 are 3600 + 5 * 60 + 7. The hour is written without a
    // leading zero while minutes and seconds keep two digits; 3599 is the last whole second
    // without an hour.
    const Case cases[] = {{307.0f, "05:07"}, {3907.0f, "1:05:07"}, {0.0f, "00:00"}, {3599.0f, "59:59"}};
    for (const Case& each : cases)
    {
        FixedString<32> text;
        PlaybackTimeline::FormatTime(each.seconds, text);
        EXPECT_STREQ(text.GetBuffer(), each.text) << each.seconds;
    }
}

namespace
{
// Besides shortcuts to the time window, the helpers turn printed lines and painted rectangles into
// lists. Comparing a whole list also proves that nothing extra was printed or drawn.
class PlaybackTimeControlsTest : public PlaybackHudScreen
{
protected:
    PlaybackTimeWindow& Time() { return Bar().GetTimeWindow(); }

    std::vector<std::string> SpeedLines(const OutputCapture& capture) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : capture.PrintedLines())
        {
            // Searching backwards from position 0 can match only at the start of the line, so this
            // is a prefix test; other printed lines are passed over.
            if (line.rfind("Playback speed changed to: ", 0) == 0)
                lines.push_back(line);
        }
        return lines;
    }

    // Colours read from data come through bytes.
    static bool IsNear(const Color& a, const Color& b)
    {
        // Neighbouring byte values lie 1/255 apart, about twice this step, so a channel that is
        // off by one whole byte no longer counts as near.
        const float step = 1.0f / 512.0f;
        return std::fabs(a.r - b.r) < step && std::fabs(a.g - b.g) < step && std::fabs(a.b - b.b) < step &&
               std::fabs(a.a - b.a) < step;
    }

    // The one-pixel rectangles of the colour drawn over the timeline's height.
    std::vector<int32_t> MarkersOf(const Color& color)
    {
        // Holds the left edge of each match in drawing order. A marker drawn twice would appear
        // twice and fail a comparison with a single position.
        std::vector<int32_t> xs;
        const Rect& area = Time().GetTimeline().Area();
        for (const PaintRect& rect : screen->painter.drawnRects)
        {
            // Width, top and bottom must match exactly, which keeps the bar's wider parts and
            // other thin lines out; the colour then tells the cursor's marker from the seek
            // marker.
            if (rect.rect.right - rect.rect.left == 1 && rect.rect.top == area.top && rect.rect.bottom == area.bottom &&
                IsNear(rect.color, color))
                xs.push_back(rect.rect.left);
        }
        return xs;
    }

    // Client steps until the world reaches the seek tick; whether it did.
    bool CatchUp()
    {
        // The limit turns a world that never arrives into a failed check instead of an endless
        // loop. If the world is already at the seek tick, no step is run.
        for (int32_t step = 0; step < 5000 && client.GetTick() < Playbacker().GetSeekTick(); ++step)
            Playbacker().UpdatePlaybacking();
        return client.GetTick() >= Playbacker().GetSeekTick();
    }

    // Goes through the same two static functions that the table tests above check with plain
    // numbers, using the recording's own first and last tick as the range.
    int32_t XOfTick(int32_t tick)
    {
        const Rect& area = Time().GetTimeline().Area();
        const WorldRecordHeader& header = Playbacker().Header();
        return PlaybackTimeline::XOfProgress(PlaybackTimeline::ProgressOfTick(tick, header.beginTick, header.endTick),
                                             area.left, area.right);
    }
};
} // namespace

TEST_F(PlaybackTimeControlsTest, TheSpeedButtonsStepByOneAndStopAtEitherEndWithoutALogLine)
{
    WatchOnScreen();
    ASSERT_FALSE(HasFatalFailure());
    OutputCapture capture;
    // The exact list of log lines at the end depends on starting from Normal.
    ASSERT_EQ(Playbacker().GetSpeed(), WorldRecordPlaybackSpeed::Normal);
    ClickOn(Time().GetFasterButton());
    EXPECT_EQ(Playbacker().GetSpeed(), WorldRecordPlaybackSpeed::Fast);
    ClickOn(Time().GetFasterButton());
    EXPECT_EQ(Playbacker().GetSpeed(), WorldRecordPlaybackSpeed::Fastest);
    EXPECT_EQ(SpeedLines(capture).size(), 2u);
    ClickOn(Time().GetFasterButton());
    EXPECT_EQ(Playbacker().GetSpeed(), WorldRecordPlaybackSpeed::Fastest);
    EXPECT_EQ(SpeedLines(capture).size(), 2u) << "no line at the clamp";
    // Four presses are exactly the way from Fastest down through Fast, Normal and Slow to Slowest.
    // The press after the loop is the one that meets the lower end.
    for (int32_t i = 0; i < 4; ++i)
        ClickOn(Time().GetSlowerButton());
    EXPECT_EQ(Playbacker().GetSpeed(), WorldRecordPlaybackSpeed::Slowest);
    ClickOn(Time().GetSlowerButton());
    EXPECT_EQ(Playbacker().GetSpeed(), WorldRecordPlaybackSpeed::Slowest);
    // Eight presses give six lines, because the one at each end changes nothing and so prints
    // nothing.
    EXPECT_EQ(SpeedLines(capture),
              (std::vector<std::string>{"Playback speed changed to: Fast", "Playback speed changed to: Fastest",
                                        "Playback speed changed to: Fast", "Playback speed changed to: Normal",
                                        "Playback speed changed to: Slow", "Playback speed changed to: Slowest"}));
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(PlaybackTimeControlsTest, ThePauseButtonPausesAndShowsThePausedIconOrThatOfTheSpeed)
{
    WatchOnScreen();
    ASSERT_FALSE(HasFatalFailure());
    OutputCapture capture;
    screen->Render();
    EXPECT_EQ(screen->painter.BrushesOf("HudPlayback_Normal").size(), 1u);
    EXPECT_TRUE(screen->painter.BrushesOf("HudPlayback_Paused").empty());
    ClickOn(Time().GetPauseButton());
    EXPECT_TRUE(Playbacker().IsPaused());
    // The speed is changed during the pause on purpose: the new speed must be kept, while the icon
    // goes on showing the pause.
    ClickOn(Time().GetFasterButton());
    screen->Render();
    EXPECT_EQ(screen->painter.BrushesOf("HudPlayback_Paused").size(), 1u) << "whatever the speed";
    EXPECT_TRUE(screen->painter.BrushesOf("HudPlayback_Fast").empty());
    // A paused playback runs no tick.
    const int32_t tick = client.GetTick();
    for (int32_t step = 0; step < 20; ++step)
        Playbacker().UpdatePlaybacking();
    EXPECT_EQ(client.GetTick(), tick);
    ClickOn(Time().GetPauseButton());
    EXPECT_FALSE(Playbacker().IsPaused());
    screen->Render();
    // The speed chosen during the pause shows as soon as the playback runs again.
    EXPECT_EQ(screen->painter.BrushesOf("HudPlayback_Fast").size(), 1u);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(PlaybackTimeControlsTest, TheTimelineDrawsThePlayedPartAndAMarkerUnderTheCursor)
{
    WatchOnScreen();
    ASSERT_FALSE(HasFatalFailure());
    OutputCapture capture;
    // Runs the replay forward so that the played part has some width; at the first tick it would
    // be empty.
    for (int32_t step = 0; step < 100; ++step)
        Playbacker().UpdatePlaybacking();
    const PlaybackTimelineBar& timeline = Time().GetTimeline();
    const Rect area = timeline.Area();
    ASSERT_GT(area.right - area.left, 100);
    const Point cursor(area.left + (area.right - area.left) / 3, area.top + 2);
    screen->Render(cursor);
    // No step runs between the rendering and this line, so the tick is still the one the bar was
    // drawn with.
    const int32_t x = XOfTick(client.GetTick());
    ASSERT_GT(x, area.left);
    const std::vector<RecordingPainter::DrawnBrush> elapsed = screen->painter.BrushesOf("HudPlayback_Elapsed");
    const std::vector<RecordingPainter::DrawnBrush> empty = screen->painter.BrushesOf("HudPlayback_Empty");
    ASSERT_EQ(elapsed.size(), 1u);
    ASSERT_EQ(empty.size(), 1u);
    // The played part ends at the same x where the empty part begins, so together they cover the
    // bar without a gap or an overlap.
    EXPECT_EQ(elapsed[0].rect, Rect(area.left, area.top, x, area.bottom));
    EXPECT_EQ(empty[0].rect, Rect(x, area.top, area.right, area.bottom));
    const Color white(1.0f, 1.0f, 1.0f, 1.0f);
    // The expected position goes from the cursor to a tick and back, because the marker stands at
    // a whole tick and need not fall on the cursor's exact pixel.
    EXPECT_EQ(MarkersOf(white), std::vector<int32_t>{XOfTick(timeline.TickAtX(cursor.x))});
    screen->Render(Point(cursor.x, area.bottom));
    EXPECT_TRUE(MarkersOf(white).empty()) << "the bottom edge lies outside";
    EXPECT_EQ(timeline.TickAtX(area.left), Playbacker().Header().beginTick);
    // The last pixel of the bar is still short of full progress, as 399 / 400 in the table above,
    // so a click on the bar stays below the end tick.
    EXPECT_LT(timeline.TickAtX(area.right - 1), Playbacker().Header().endTick);
    // The Fen package has no missions; its team AI reports that as the replay runs.
    EXPECT_TRUE(ReportsBesideMissingMissions(capture).empty()) << testing::PrintToString(capture.Reports());
}

TEST_F(PlaybackTimeControlsTest, AJumpBackAndALongJumpAheadShowTheSeekMarkerAndTheOverlayUntilTheWorldCatchesUp)
{
    WatchOnScreen(2400);
    ASSERT_FALSE(HasFatalFailure());
    OutputCapture capture;
    const Color seekColor(1.0f, 120.0f / 255.0f, 40.0f / 255.0f, 1.0f);
    PlaybackTimelineBar& timeline = Time().GetTimeline();
    const Rect area = timeline.Area();
    for (int32_t step = 0; step < 300; ++step)
        Playbacker().UpdatePlaybacking();
    const int32_t reached = client.GetTick();
    // Makes sure there is a real distance to jump back over; near the first tick the jump would
    // prove nothing.
    ASSERT_GT(reached, Playbacker().Header().beginTick + 200);

    // Back to the start: a release anywhere on the bar jumps, and the world is there at once.
    EXPECT_TRUE(timeline.OnMouseButtonReleased(
        MouseButtonEvent{InputModifiers::None, MouseButton::Right, area.left, area.top}));
    EXPECT_TRUE(CatchUp());
    // Equality matters here: CatchUp is also content with a world that has run past the seek tick,
    // and this check is not.
    EXPECT_EQ(client.GetTick(), Playbacker().Header().beginTick);
    EXPECT_FALSE(hud->GetPlaybackSeekingWindow().IsVisible());

    // Far ahead: the overlay shows with the seek time, and the marker stands at the seek tick.
    const int32_t x = area.left + (area.right - area.left) * 9 / 10;
    screen->bed.Click(MouseButton::Left, Point(x, area.top + 1));
    const int32_t seekTick = Playbacker().GetSeekTick();
    EXPECT_EQ(seekTick, timeline.TickAtX(x));
    // The overlay checks that follow mean something only during a fast seek, so a jump that was
    // too short ends the test here.
    ASSERT_TRUE(Playbacker().IsFastSeek());
    EXPECT_TRUE(hud->GetPlaybackSeekingWindow().IsVisible());
    screen->Render();
    EXPECT_EQ(MarkersOf(seekColor), std::vector<int32_t>{XOfTick(seekTick)});
    EXPECT_EQ(hud->GetPlaybackSeekingWindow().Area(), Rect(0, 0, kWidth, kHeight));
    // One update must not be enough to arrive; otherwise the overlay could never be seen while the
    // world is still behind.
    Playbacker().UpdatePlaybacking();
    EXPECT_LT(client.GetTick(), seekTick);
    EXPECT_TRUE(hud->GetPlaybackSeekingWindow().IsVisible()) << "still behind";
    EXPECT_TRUE(CatchUp());
    EXPECT_FALSE(hud->GetPlaybackSeekingWindow().IsVisible());
    screen->Render();
    EXPECT_TRUE(MarkersOf(seekColor).empty());

    // A short jump ahead keeps the marker until the world is there, without the overlay.
    screen->bed.Click(MouseButton::Left, Point(XOfTick(client.GetTick() + 120) + 1, area.top + 1));
    EXPECT_FALSE(Playbacker().IsFastSeek());
    EXPECT_FALSE(hud->GetPlaybackSeekingWindow().IsVisible());
    // The Fen package has no missions; its team AI reports that as the replay runs.
    EXPECT_TRUE(ReportsBesideMissingMissions(capture).empty()) << testing::PrintToString(capture.Reports());
}

// The ability level-up row on a client of the Highmoor match: the slide on the test clock (its
// pixel offsets at a layout scale, a reversal mid-slide, a slide without duration, also laid out
// before its first update), the row following the hero's unspent points, a press that levels up
// and presses that are refused with their reason, and the level-up icon's frames over time.
#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelsPanel.h"

#include "Core/Time/RealTime.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Input/Feedback/InputFeedbackSystem.h"
#include "Game/Window/Hud/HeroBottomBar/PanelSlide.h"
#include "Support/FakeSoundSystem.h"
#include "Support/HighmoorHeroInputs.h"
#include "Support/ScopedTestClock.h"

#include <gtest/gtest.h>

#include <string>

// Place adds the closed offset times the layout scale times the part of the slide still to go. The
// slide's progress comes only from the seconds given to Advance; the time given to SetOpen serves
// for OpenedTime.
TEST(PanelSlideTest, ASlideMovesTheOpenAreaByTheScaledOffsetToTheNearestPixel)
{
    const Rect open(10, 100, 110, 140);
    PanelSlide slide;
    EXPECT_EQ(slide.Place(open, 0.5f, 40, 1.5f), open) << "still: the open place, even closed";
    // Opened is reported when the slide starts, and Arrived comes later from Advance. The opened
    // time is already the expected end: 3.0 + 0.5 = 3.5.
    EXPECT_EQ(slide.SetOpen(true, 0.5f, 3.0f), PanelSlide::Change::Opened);
    EXPECT_EQ(slide.OpenedTime(), 3.5f);
    struct Step
    {
        float seconds;
        int32_t top;
    };
    // 40 layout pixels at 1.5: 60 pixels, shrinking as the slide goes on (at 0.1 of 0.5: 48, at 0.35:
    // 18, at 0.48: 2.4).
    const Step steps[] = {{0.0f, 160}, {0.1f, 148}, {0.25f, 118}, {0.13f, 102}};
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.seconds);
        EXPECT_EQ(slide.Advance(step.seconds, 0.5f), PanelSlide::Change::None);
        const Rect placed = slide.Place(open, 0.5f, 40, 1.5f);
        EXPECT_EQ(placed.top, step.top);
        EXPECT_EQ(placed.bottom - placed.top, 40) << "moved, not resized";
        EXPECT_EQ(placed.left, open.left);
    }
    // 0.48 + 0.05 passes the end at 0.5; the excess is dropped and the panel stops exactly on its
    // open place.
    EXPECT_EQ(slide.Advance(0.05f, 0.5f), PanelSlide::Change::Arrived) << "it has ended, opened";
    EXPECT_FALSE(slide.IsAnimating());
    EXPECT_EQ(slide.Place(open, 0.5f, 40, 1.5f), open);
    EXPECT_EQ(slide.Place(open, 0.5f, -40, 1.5f), open) << "an offset above, the same";
}

// A reversal keeps the progress made and runs it backwards. A restart from either end would make
// the panel jump.
TEST(PanelSlideTest, AChangeOfMindTurnsBackFromWhereThePanelIs)
{
    const Rect open(0, 0, 100, 20);
    PanelSlide slide;
    slide.SetOpen(true, 1.0f, 0.0f);
    slide.Advance(0.25f, 1.0f);
    // A quarter of the way open leaves 0.75 of the 100 pixels.
    EXPECT_EQ(slide.Place(open, 1.0f, 100, 1.0f).top, 75);
    EXPECT_EQ(slide.SetOpen(false, 1.0f, 0.25f), PanelSlide::Change::None) << "still shown while it closes";
    EXPECT_TRUE(slide.IsAnimating());
    EXPECT_EQ(slide.Place(open, 1.0f, 100, 1.0f).top, 75) << "no jump";
    slide.Advance(0.1f, 1.0f);
    // Closing for 0.1 s takes the progress from 0.25 back to 0.15, so 85 pixels are left.
    EXPECT_EQ(slide.Place(open, 1.0f, 100, 1.0f).top, 85) << "further closed";
    EXPECT_EQ(slide.SetOpen(true, 1.0f, 0.35f), PanelSlide::Change::None);
    EXPECT_EQ(slide.Place(open, 1.0f, 100, 1.0f).top, 85);
    // From 0.15 the rest of the way takes 0.85 s, so 0.9 s is enough, though a full slide takes 1
    // s.
    EXPECT_EQ(slide.Advance(0.9f, 1.0f), PanelSlide::Change::Arrived);
    EXPECT_TRUE(slide.IsOpen());
    EXPECT_FALSE(slide.IsAnimating());
    // Set by the first SetOpen as 0.0 + 1.0. Turning back and forth reports no new opening and
    // leaves this time alone, even though the panel arrives later than that.
    EXPECT_EQ(slide.OpenedTime(), 1.0f) << "the first opening's end";
    slide.SetOpen(false, 1.0f, 2.0f);
    EXPECT_EQ(slide.Advance(1.0f, 1.0f), PanelSlide::Change::Closed);
    // Once closed, the opened time goes back to 0, so it must not be read as a real time while the
    // panel is closed.
    EXPECT_EQ(slide.OpenedTime(), 0.0f);
}

// With a zero or negative duration no part of the slide can be worked out by dividing, so Place
// has to give the end in the slide's direction, even between SetOpen and the next Advance.
TEST(PanelSlideTest, ASlideWithoutDurationIsAtItsEndWhereverItIsLaidOut)
{
    const Rect open(0, 0, 100, 20);
    for (float duration : {0.0f, -2.0f})
    {
        SCOPED_TRACE(duration);
        PanelSlide slide;
        EXPECT_EQ(slide.SetOpen(true, duration, 5.0f), PanelSlide::Change::Opened);
        EXPECT_EQ(slide.Place(open, duration, 30, 2.0f), open) << "laid out before the update: open";
        // Zero seconds are enough to end such a slide, yet the end is still reported through
        // Advance, so an owner that waits for Arrived or Closed gets it as usual.
        EXPECT_EQ(slide.Advance(0.0f, duration), PanelSlide::Change::Arrived);
        EXPECT_FALSE(slide.IsAnimating());
        slide.SetOpen(false, duration, 6.0f);
        // 30 layout pixels at a scale of 2 put the closed place 60 pixels lower.
        EXPECT_EQ(slide.Place(open, duration, 30, 2.0f).top, 60) << "closing: at the closed place";
        // Twice INT32_MAX does not fit in an int32_t, and converting such a float is undefined in
        // C++, so the offset must be limited first. The bottom edge is limited as well, since
        // adding the height of 20 would overflow; the height is lost in this case.
        const Rect far = slide.Place(open, duration, INT32_MAX, 2.0f);
        EXPECT_EQ(far.top, INT32_MAX) << "an offset beyond the pixels stops at their end";
        EXPECT_EQ(far.bottom, INT32_MAX);
        EXPECT_EQ(slide.Advance(0.0f, duration), PanelSlide::Change::Closed);
    }
}

namespace
{
// Seats the hero as the client's active player, and gives the panel a layout with easy numbers.
// The hero's points and ability levels, the client's links and the sound global are put back
// afterwards, so a test may change them freely.
class IncreaseAbilityLevelsPanelTest : public HighmoorHeroInputs
{
protected:
    IncreaseAbilityLevelsPanelTest()
        : previousSounds(g_soundSystem)
    {
        g_soundSystem = &sounds;
        SeatHero();
        client.SetActivePlayer(3, false);
        client.SetInputFeedbackSystem(&feedback);
        hero = player->IPlayer()->avatar.Hero();
        experience = &hero->IUnit()->experience;
        // Read before SetPoints(0) below changes the count, as the destructor restores this value.
        savedPoints = experience->UnspentAbilityPoints();
        for (int32_t slot = 0; slot < 4; ++slot)
            savedLevels[slot] = hero->IUnit()->abilities.SpecialAbility(slot)->IAbility()->internalLevel;
        // Anchored to all sides, the open place is the panel's own area. The buttons therefore lie
        // at top 800 when open and, with the offset of 50, at 850 when closed.
        WindowLayout& open = panel.GetPanelDef().buttonsPanelOpenLayout;
        open.isValid = true;
        open.anchors = WindowAnchors(WindowAnchors::Sides::All);
        panel.GetPanelDef().animationDuration = 0.5f;
        panel.GetPanelDef().closedVerticalOffset = 50;
        panel.SetArea(Rect(0, 800, 400, 860));
        // Each test starts without a point, so the row starts closed.
        SetPoints(0);
    }

    // The body runs before the members are destroyed, so the client lets go of the feedback system
    // and the global of the fake sounds while both still exist.
    ~IncreaseAbilityLevelsPanelTest() override
    {
        SetPoints(savedPoints);
        for (int32_t slot = 0; slot < 4; ++slot)
            hero->IUnit()->abilities.SpecialAbility(slot)->IAbility()->internalLevel = savedLevels[slot];
        client.SetInputFeedbackSystem(nullptr);
        client.SetActivePlayer(-1, false);
        g_soundSystem = previousSounds;
    }

    // Reaches the wanted count one point at a time through the experience's own calls. At most one
    // of the loops does any work, and neither does when the count is already right. The target
    // must be one those calls can reach, since nothing else ends the loops.
    void SetPoints(int32_t points)
    {
        // Catches what the calls print on the way, for the length of this function.
        OutputCapture quiet;
        while (experience->UnspentAbilityPoints() > points)
            experience->SpendAbilityPoint();
        while (experience->UnspentAbilityPoints() < points)
            experience->RefundAbilityPoint();
    }

    FakeSoundSystem sounds;
    SoundSystem* previousSounds;
    ScopedTestClock clock;
    // This and the panel take the address of the base class's client, which is built before them
    // and destroyed after them.
    InputFeedbackSystem feedback{&client};
    IncreaseAbilityLevelsPanel panel{&client};
    Entity* hero = nullptr;
    UnitExperience* experience = nullptr;
    int32_t savedPoints = 0;
    int32_t savedLevels[4] = {};
};
} // namespace

TEST_F(IncreaseAbilityLevelsPanelTest, TheRowSlidesInWhileTheHeroHasAPointAndOutOnceItHasNone)
{
    panel.Update(0.016f);
    EXPECT_FALSE(panel.IsVisible()) << "no point: closed and hidden";
    SetPoints(1);
    // The opened time comes from the real time clock, while the slide moves by the seconds given
    // to Update. Moving the clock alone must not move the slide.
    clock.Advance(2000);
    // Zero seconds: the update notices the new point and starts the slide without moving it, so
    // the row is still at 800 + 50.
    panel.Update(0.0f);
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_TRUE(panel.Slide().IsOpening());
    EXPECT_FLOAT_EQ(panel.Slide().OpenedTime(), RealTime::GetSeconds() + 0.5f);
    EXPECT_EQ(panel.ButtonsPanel().Area().top, 850) << "below its place by the whole offset";
    // Half of the 0.5 s slide leaves 25 of the 50 pixels.
    panel.Update(0.25f);
    EXPECT_EQ(panel.ButtonsPanel().Area().top, 825);
    panel.Update(0.25f);
    EXPECT_FALSE(panel.Slide().IsAnimating());
    EXPECT_EQ(panel.ButtonsPanel().Area().top, 800);
    SetPoints(0);
    // 0.4 s of the 0.5 s closing slide keeps the row visible; the 0.2 s that follow take it past
    // the end, and only then is it hidden.
    panel.Update(0.4f);
    EXPECT_TRUE(panel.IsVisible()) << "still closing";
    panel.Update(0.2f);
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_EQ(panel.Slide().OpenedTime(), 0.0f);
    // The player is taken away before the point is given, so the point alone must not open the
    // row.
    client.SetActivePlayer(-1, false);
    SetPoints(1);
    panel.Update(0.016f);
    EXPECT_FALSE(panel.IsVisible()) << "no active player";
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(IncreaseAbilityLevelsPanelTest, APressLevelsUpWhenAllowedAndOtherwiseSaysWhyNot)
{
    IncreaseHeroAbilityLevelButton& first = panel.GetButton(0);
    Entity* ability = first.GetAbility();
    ASSERT_NE(ability, nullptr);
    IAbility& part = *ability->IAbility();
    // The cases write internalLevel directly, which sets the level only for an ability whose level
    // comes from there.
    ASSERT_EQ(part.Def()->levelSource, AbilityLevelSource::Internal);
    // Levels count from 0, with -1 for an ability not learned yet, so the highest is one less than
    // the count.
    const int32_t top = part.Def()->levelCount - 1;
    // The field sent also serves as the expected answer of CanUpgrade, since a command goes out
    // exactly when an upgrade is allowed. An Invalid feedback id means that no reason is given.
    struct Case
    {
        const char* name;
        int32_t points;
        int32_t level;
        bool sent;
        InputFeedbackId feedbackId;
    };
    const Case cases[] = {
        {"a point and a level to learn", 1, -1, true, InputFeedbackId::Invalid},
        {"no point", 0, -1, false, InputFeedbackId::IncreaseAbilityLevelFailedNoUnspentAbilityPoints},
        {"at the top level", 1, top, false, InputFeedbackId::IncreaseAbilityLevelFailedAlreadyMaxLevel},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        SetPoints(each.points);
        part.internalLevel = each.level;
        // Commands and feedback are emptied for each case, or the first case's command would count
        // in the next ones.
        client.sentCommands.clear();
        feedback.Reset();
        // Being enabled depends on the points alone: at the top level with a point the button
        // stays enabled though it cannot upgrade, so a press can still give the reason.
        EXPECT_EQ(first.IsEnabled(), each.points > 0);
        EXPECT_EQ(first.CanUpgrade(), each.sent);
        // Called directly, so the case without a point reaches the handler even though the button
        // is disabled; the handler has to make its own check.
        first.OnPressed(ButtonPressType::Left);
        ASSERT_EQ(client.sentCommands.size(), each.sent ? 1u : 0u);
        if (each.sent)
        {
            EXPECT_EQ(client.sentCommands[0].id, CommandId::IncreaseAbilityLevel);
        }
        EXPECT_EQ(feedback.GetLastId(), each.feedbackId) << ToString(feedback.GetLastId());
    }
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    EXPECT_FALSE(first.IsPressTypeEnabled(ButtonPressType::Right)) << "only the left button";
    EXPECT_TRUE(first.IsPressTypeEnabled(ButtonPressType::Left));
}

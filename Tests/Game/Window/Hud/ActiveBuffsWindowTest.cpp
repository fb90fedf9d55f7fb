// The active buffs window over a plain unit's buffs: nothing without a unit or with hidden buffs,
// the primary group first either way, stacking and non-stacking duplicates by the longest duration
// bar, an ending buff neither shown nor counted, the icon's brushes, bar and each number type, the
// window's limit, a buff released between two refreshes never drawn, the signals it refreshes on
// and the point test, and the HUD client's active hero as the unit.
#include "Game/Window/Hud/ActiveBuffsWindow.h"

#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Window/Hud/Hud.h"
#include "Support/BuffUnitWorld.h"
#include "Support/FakeMatchClient.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPainter.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The window of a unit the test names.
class UnitBuffsWindow : public ActiveBuffsWindow
{
public:
    // No owner is needed, because the override below supplies the unit without asking a Hud.
    UnitBuffsWindow()
        : ActiveBuffsWindow(nullptr)
    {
    }
    Entity* GetBuffUnit() const override { return unit; }

    Entity* unit = nullptr;
};

// Sets up three buff kinds with the same look and a window with simple icon geometry, so that
// tests can compare buffs, polarity and pixels by icon index. Tests change the defs or the
// window's limit and then call RefreshBuffs to see the effect on the icons.
class ActiveBuffsWindowTest : public BuffUnitWorld
{
protected:
    ActiveBuffsWindowTest()
    {
        for (const char* name : {"Test_BuffA", "Test_BuffB", "Test_BuffC"})
        {
            BuffUiDef& ui = BuffDef(name).ui;
            ui.buffWindowVisibility = BuffWindowVisibility::Always;
            ui.buffNumberType = BuffNumberType::None;
            ui.buffWindowIcon.SetName("Icon");
            // The bar's fraction is read from the first float value: its end time in world
            // seconds, 10 seconds long.
            ui.durationBarVisibility = DurationBarVisibility::Always;
            ui.durationBarAlgorithm = DurationBarAlgorithm::WorldTimeBuffFloatValueComparison;
            ui.durationBarAlgorithmBuffFloatValueIndex = 0;
            ui.durationWorldTimeOffsetValue = WorldActionValueType::Duration0;
        }
        // The bar shows the time left divided by these 10 seconds: an end time 5 seconds ahead
        // gives 0.5.
        SetValue(WorldActionValueType::Duration0, 10.0f);
        // Makes this the one negative kind. The other two stay positive, which is what the
        // grouping and brush tests rely on.
        BuffDef("Test_BuffB").buffTraits.PushBack(BuffTrait::Negative);
        unit = CreateUnit("Test_Plain");
        window.unit = unit;
        ActiveBuffsWindowDef& def = window.GetDef();
        def.maxVisibleBuffCount = ActiveBuffsWindow::kIconCount;
        ActiveBuffWindowSharedDef& look = def.buffWindow;
        // With the window at (100, 500), icon 0 starts at (104, 502) and is 20 by 20. The stride
        // runs from left edge to left edge, so icon 1 starts at 128, leaving a gap of 4.
        look.firstBuffOffset = Point(4, 2);
        look.buffSize = Size(20, 20);
        look.stride = 24;
        look.positiveUnderlay.SetName("PositiveUnder");
        look.negativeUnderlay.SetName("NegativeUnder");
        look.positiveOverlay.SetName("PositiveOver");
        look.negativeOverlay.SetName("NegativeOver");
        // Whole area layouts make each brush cover exactly the icon's area, so the tests can
        // compare rects without extra offsets.
        look.iconLayout = WholeAreaLayout();
        look.durationBarLayout = WholeAreaLayout();
        look.positiveDurationBarColor = Color(0.0f, 1.0f, 0.0f, 1.0f);
        look.negativeDurationBarColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
        look.numberLayout = WholeAreaLayout();
        window.SetArea(Rect(100, 500, 700, 530));
        // Has to follow the def and the area, since the icons are placed from both.
        window.RefreshLayoutRecursive();
    }

    // Runs before the members and the base class are torn down, so the window no longer points at
    // the unit by then.
    ~ActiveBuffsWindowTest() override { window.unit = nullptr; }

    // A buff of the kind made active on the unit, its duration bar at that fraction.
    Entity* Add(const char* name, float barFraction = 0.5f)
    {
        Entity* buff = AddActiveBuff(server, unit, name);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The null check that follows is therefore needed.
        EXPECT_NE(buff, nullptr);
        if (buff != nullptr)
            buff->IBuff()->SetBuffFloatValue(0, server.GetTimeSeconds() + 10.0f * barFraction);
        return buff;
    }

    // Collects the buffs of the visible icons in icon order, so a comparison checks both the
    // choice of buffs and their order.
    std::vector<Entity*> ShownBuffs() const
    {
        std::vector<Entity*> shown;
        for (int32_t i = 0; i < ActiveBuffsWindow::kIconCount; ++i)
        {
            if (window.Icon(i).IsVisible())
                shown.push_back(window.Icon(i).Buff());
        }
        return shown;
    }

    // Skips hidden icons just as ShownBuffs does, so an entry here belongs to the buff at the same
    // position there.
    std::vector<bool> Polarities() const
    {
        std::vector<bool> polarities;
        for (int32_t i = 0; i < ActiveBuffsWindow::kIconCount; ++i)
        {
            if (window.Icon(i).IsVisible())
                polarities.push_back(window.Icon(i).IsPositive());
        }
        return polarities;
    }

    // Draws a single icon and calls its OnRender directly, whether or not it is visible. The cast
    // is needed because Icon gives const access only.
    void Render(int32_t index)
    {
        recording.Start(Rect(0, 0, 1024, 768));
        WindowRenderContext context;
        context.painter = &recording.painter;
        const_cast<ActiveBuffWindow&>(window.Icon(index)).OnRender(context);
        recording.Finish();
    }

    OutputCapture capture;
    // Names the brushes the painter can tell apart; they have to match those set on the defs in
    // the constructor.
    RecordingPainter recording{{"PositiveUnder", "NegativeUnder", "PositiveOver", "NegativeOver", "Icon"}};
    Entity* unit = nullptr;
    UnitBuffsWindow window;
};
} // namespace

TEST_F(ActiveBuffsWindowTest, NothingShowsWithoutAUnitOrWithHiddenBuffs)
{
    Add("Test_BuffA");
    Entity* shownByValue = Add("Test_BuffB");
    BuffDef("Test_BuffA").ui.buffWindowVisibility = BuffWindowVisibility::Never;
    BuffUiDef& byValue = BuffDef("Test_BuffB").ui;
    // This kind is shown only while its float value at index 1 is above 0. Index 0 is taken by the
    // bar's end time, so the two don't disturb each other.
    byValue.buffWindowVisibility = BuffWindowVisibility::BuffFloatValueGreaterThanZero;
    byValue.visibilityBuffFloatValueIndex = 1;
    window.RefreshBuffs();
    EXPECT_TRUE(ShownBuffs().empty()) << "one never shown, one whose value is 0";
    shownByValue->IBuff()->SetBuffFloatValue(1, 0.5f);
    window.RefreshBuffs();
    EXPECT_EQ(ShownBuffs(), std::vector<Entity*>{shownByValue});
    // Both buffs are still active on the unit; only the window's link to it is cut.
    window.unit = nullptr;
    window.RefreshBuffs();
    EXPECT_TRUE(ShownBuffs().empty()) << "without a unit";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(ActiveBuffsWindowTest, ThePrimaryGroupTakesTheFirstIconsInTheUnitsOrder)
{
    Entity* a = Add("Test_BuffA");
    Entity* b = Add("Test_BuffB");
    Entity* c = Add("Test_BuffC");
    window.RefreshBuffs();
    // Added as a, b, c: the positive a and c keep their order and move ahead of the negative b.
    // With negatives primary, b leads and a, c follow.
    EXPECT_EQ(ShownBuffs(), (std::vector<Entity*>{a, c, b}));
    EXPECT_EQ(Polarities(), (std::vector<bool>{true, true, false}));
    window.GetDef().arePositiveBuffsPrimary = false;
    window.RefreshBuffs();
    EXPECT_EQ(ShownBuffs(), (std::vector<Entity*>{b, a, c})) << "negatives primary";
    EXPECT_EQ(Polarities(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(window.Icon(1).Area(), Rect(100 + 4 + 24, 502, 100 + 4 + 24 + 20, 522)) << "by the stride";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(ActiveBuffsWindowTest, DuplicatesShowTheInstanceWithTheLongestBarWithTheirCount)
{
    // Three instances with bars at 0.2, 0.8 and 0.8. The middle one wins, being longer than the
    // first and earlier than its equal.
    Add("Test_BuffA", 0.2f);
    Entity* longest = Add("Test_BuffA", 0.8f);
    Add("Test_BuffA", 0.8f);
    Entity* other = Add("Test_BuffC");
    for (const bool stacks : {true, false})
    {
        SCOPED_TRACE(stacks ? "stacking" : "not stacking");
        BuffDef("Test_BuffA").ui.shouldDuplicatesStackInBuffWindow = stacks;
        window.RefreshBuffs();
        // Stacking gives one icon for the three duplicates. Without stacking there are still three
        // icons, but each shows the same longest instance.
        const std::vector<Entity*> expected =
            stacks ? std::vector<Entity*>{longest, other} : std::vector<Entity*>{longest, longest, longest, other};
        EXPECT_EQ(ShownBuffs(), expected) << "the earlier of two equal bars";
        // Covers every icon but the last, which belongs to the other kind: one icon when stacking,
        // three when not. The count is 3 either way.
        for (int32_t i = 0; i + 1 < static_cast<int32_t>(expected.size()); ++i)
            EXPECT_EQ(window.Icon(i).Count(), 3) << i;
        EXPECT_EQ(window.Icon(static_cast<int32_t>(expected.size()) - 1).Count(), 1);
    }
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(ActiveBuffsWindowTest, AnEndingBuffIsNeitherShownNorCounted)
{
    BuffDef("Test_BuffA").ui.shouldDuplicatesStackInBuffWindow = true;
    // The ending buff gets the longer bar on purpose: if it were still considered, it would take
    // the icon from the kept one and raise the count to 2.
    Entity* ending = Add("Test_BuffA", 0.9f);
    Entity* kept = Add("Test_BuffA", 0.3f);
    {
        World::RandModifiableScope simulating(server);
        ending->IBuff()->MakeDead(true);
    }
    // Establishes that the unit's list still holds the ending buff, so leaving it out has to be
    // the window's own doing.
    ASSERT_TRUE(unit->IUnit()->buffs.ActiveBuffs().Contains(ending)) << "still in the list while it ends";
    window.RefreshBuffs();
    EXPECT_EQ(ShownBuffs(), std::vector<Entity*>{kept});
    EXPECT_EQ(window.Icon(0).Count(), 1);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(ActiveBuffsWindowTest, AnIconDrawsItsGroupsBrushesTheBuffsIconAndItsBar)
{
    // On an icon 20 wide these fractions give 5.2 and 10.2, drawn as 5 and 10. Staying clear of a
    // whole pixel keeps small float errors in the time from changing the result.
    Add("Test_BuffA", 0.26f);
    Add("Test_BuffB", 0.51f);
    window.RefreshBuffs();
    struct Case
    {
        int32_t index;
        const char* underlay;
        const char* overlay;
        Color barColor;
        int32_t barWidth;
    };
    const Case cases[] = {{0, "PositiveUnder", "PositiveOver", Color(0.0f, 1.0f, 0.0f, 1.0f), 5},
                          {1, "NegativeUnder", "NegativeOver", Color(1.0f, 0.0f, 0.0f, 1.0f), 10}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.underlay);
        Render(each.index);
        const Rect& area = window.Icon(each.index).Area();
        // Brushes are recorded in drawing order: underlay, icon, overlay. The bar is a plain
        // coloured rect and lands in a separate list, so its place among the brushes is not
        // checked.
        ASSERT_EQ(recording.drawnBrushes.size(), 3u);
        EXPECT_EQ(recording.drawnBrushes[0].brush, recording.FindBrush(each.underlay));
        EXPECT_EQ(recording.drawnBrushes[1].brush, recording.FindBrush("Icon"));
        EXPECT_EQ(recording.drawnBrushes[2].brush, recording.FindBrush(each.overlay));
        for (const RecordingPainter::DrawnBrush& drawn : recording.drawnBrushes)
            EXPECT_EQ(drawn.rect, area);
        ASSERT_EQ(recording.drawnRects.size(), 1u);
        EXPECT_EQ(recording.drawnRects[0].rect, Rect(area.left, area.top, area.left + each.barWidth, area.bottom));
        const Color& color = recording.drawnRects[0].color;
        EXPECT_EQ(std::vector<float>({color.r, color.g, color.b, color.a}),
                  std::vector<float>({each.barColor.r, each.barColor.g, each.barColor.b, each.barColor.a}));
    }
    // No refresh follows this change, so the icon has to read the bar's visibility from the def
    // while it draws.
    BuffDef("Test_BuffA").ui.durationBarVisibility = DurationBarVisibility::Never;
    Render(0);
    EXPECT_TRUE(recording.drawnRects.empty()) << "no bar";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(ActiveBuffsWindowTest, EachNumberTypeShowsItsNumber)
{
    BuffUiDef& ui = BuffDef("Test_BuffA").ui;
    // The number comes from index 1, so changing it below leaves the bar's end time at index 0
    // alone.
    ui.numberBuffFloatValueIndex = 1;
    ui.shouldDuplicatesStackInBuffWindow = true;
    Add("Test_BuffA");
    Add("Test_BuffA");
    window.RefreshBuffs();
    ASSERT_EQ(window.Icon(0).Count(), 2);
    struct Case
    {
        BuffNumberType type;
        float value;
        std::vector<std::string> texts;
    };
    // The expected texts fit rounding down before comparing: -1.5 becomes -2, 0.7 becomes 0 and is
    // not above zero, 1.7 becomes 1 and is not above one, while 2.2 becomes 2 and is shown.
    const Case cases[] = {{BuffNumberType::None, 5.0f, {}},
                          {BuffNumberType::StackCount, 5.0f, {"2"}},
                          {BuffNumberType::BuffFloatValue, 0.0f, {"0"}},
                          {BuffNumberType::BuffFloatValue, -1.5f, {"-2"}},
                          {BuffNumberType::BuffFloatValueIfGreaterThanZero, 0.7f, {}},
                          {BuffNumberType::BuffFloatValueIfGreaterThanZero, 1.2f, {"1"}},
                          {BuffNumberType::BuffFloatValueIfGreaterThanOne, 1.7f, {}},
                          {BuffNumberType::BuffFloatValueIfGreaterThanOne, 2.2f, {"2"}}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(testing::Message() << ToString(each.type) << " " << each.value);
        ui.buffNumberType = each.type;
        const EntityList& active = unit->IUnit()->buffs.ActiveBuffs();
        // Sets the value on both duplicates, so the outcome doesn't depend on which of them the
        // icon shows. There is no refresh in between, so drawing has to pick up the new value and
        // type.
        for (EntityList::ConstIterator i = active.Begin(); i != active.End(); ++i)
            (*i)->IBuff()->SetBuffFloatValue(1, each.value);
        Render(0);
        EXPECT_EQ(recording.TextStrings(), each.texts);
    }
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(ActiveBuffsWindowTest, ANumberTypeOutsideTheFiveIsReportedAndShowsNothing)
{
    Add("Test_BuffA");
    window.RefreshBuffs();
    // A value past the last enumerator reaches the branch for unknown types, which must raise one
    // assert and draw no text.
    BuffDef("Test_BuffA").ui.buffNumberType = static_cast<BuffNumberType>(kBuffNumberTypeCount + 3);
    Render(0);
    EXPECT_TRUE(recording.texts.empty());
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"false"});
}

TEST_F(ActiveBuffsWindowTest, TheWindowsLimitCapsTheIcons)
{
    Add("Test_BuffA");
    Entity* b = Add("Test_BuffB");
    Add("Test_BuffC");
    window.GetDef().maxVisibleBuffCount = 0;
    window.RefreshBuffs();
    EXPECT_TRUE(ShownBuffs().empty());
    // The limit applies after the grouping: with negatives primary the order is b first, so a
    // limit of 2 keeps b and drops a positive one.
    window.GetDef().maxVisibleBuffCount = 2;
    window.GetDef().arePositiveBuffsPrimary = false;
    window.RefreshBuffs();
    EXPECT_EQ(ShownBuffs().size(), 2u);
    EXPECT_EQ(ShownBuffs()[0], b);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(ActiveBuffsWindowTest, ABuffReleasedBetweenTwoRefreshesIsNeverDrawn)
{
    Entity* released = Add("Test_BuffA");
    Entity* kept = Add("Test_BuffC");
    window.RefreshBuffs();
    ASSERT_EQ(ShownBuffs(), (std::vector<Entity*>{released, kept}));
    {
        World::RandModifiableScope simulating(server);
        // The order matters: the buff is marked dead, the unit's lists are updated, and only then
        // is the buff released.
        released->IBuff()->MakeDead(true);
        unit->IUnit()->buffs.UpdateActiveAndDeadBuffs();
        ReleaseBuff(server, released);
    }
    // The window has not refreshed since, so the icon itself has to notice that its buff is gone.
    // The other buff stays at index 1, as nothing moves up before a refresh.
    EXPECT_FALSE(window.Icon(0).IsVisible());
    EXPECT_EQ(window.Icon(0).Buff(), nullptr);
    // Render skips the visibility check, so this also proves that drawing an icon whose buff is
    // gone is harmless.
    Render(0);
    EXPECT_TRUE(recording.drawnBrushes.empty());
    EXPECT_TRUE(recording.drawnRects.empty());
    EXPECT_EQ(window.Icon(1).Buff(), kept);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(ActiveBuffsWindowTest, TheHerosAndItsBuffsChangesRefreshItAndOnlyItsIconsAreUnderThePoint)
{
    Entity* a = Add("Test_BuffA");
    for (const GameSignalType type : {GameSignalType::ActivePlayerHeroChanged, GameSignalType::ActiveHeroBuffsChanged})
    {
        // The limit serves as a probe. It goes from 0 to 1 between the two signals, so the icon
        // seen after the second one comes from the refresh that signal caused.
        window.GetDef().maxVisibleBuffCount = type == GameSignalType::ActivePlayerHeroChanged ? 0 : 1;
        window.OnSignal(GameSignal(type));
        EXPECT_EQ(ShownBuffs().size(), type == GameSignalType::ActivePlayerHeroChanged ? 0u : 1u);
    }
    EXPECT_TRUE(capture.IsClean());
    // A signal the window doesn't handle raises an assert and leaves the icons as they were.
    window.OnSignal(GameSignal(GameSignalType::GameStarted));
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"false"});
    EXPECT_EQ(ShownBuffs(), std::vector<Entity*>{a}) << "another signal changes nothing";
    const Rect& icon = window.Icon(0).Area();
    const Point inIcon(icon.left + 1, icon.top + 1);
    // The point test finds the icon even though the container ignores the mouse at that very
    // point.
    EXPECT_TRUE(window.BuffUnderPoint(inIcon));
    EXPECT_TRUE(window.IgnoresMouse(inIcon)) << "the container never takes the mouse itself";
    // The second icon has an area from the layout but no buff, and a point inside it must not
    // count.
    const Rect& free = window.Icon(1).Area();
    EXPECT_FALSE(window.BuffUnderPoint(Point(free.left + 1, free.top + 1))) << "a free icon";
    window.SetVisible(false);
    EXPECT_FALSE(window.BuffUnderPoint(inIcon));
}

TEST_F(ActiveBuffsWindowTest, ItShowsTheHudClientsActiveHeroAndHearsItsTwoSignals)
{
    FakeMatchClient client;
    Hud hud(&client);
    // The plain window, not the test's subclass, so its own lookup of the unit through the Hud's
    // client is what runs here.
    ActiveBuffsWindow heroBuffs(&hud);
    EXPECT_STREQ(heroBuffs.Name(), "ActiveBuffsWindow");
    EXPECT_EQ(heroBuffs.ChildCount(), ActiveBuffsWindow::kIconCount);
    EXPECT_EQ(heroBuffs.GetBuffUnit(), nullptr) << "no active hero";
    // The client simply hands out this pointer, so a plain unit can stand in for the hero.
    client.heroUnit = unit;
    EXPECT_EQ(heroBuffs.GetBuffUnit(), unit);
    EXPECT_EQ(ActiveBuffsWindow(nullptr).GetBuffUnit(), nullptr) << "without an owner";
    // Watching starts here, not in the constructor's checks above, and is ended by hand below
    // before the window, the Hud and the client go away.
    heroBuffs.ConnectSlots();
    EXPECT_EQ(
        std::vector<GameSignalType>(heroBuffs.GetWatchedSignals().Begin(), heroBuffs.GetWatchedSignals().End()),
        (std::vector<GameSignalType>{GameSignalType::ActivePlayerHeroChanged, GameSignalType::ActiveHeroBuffsChanged}));
    heroBuffs.StopWatchingSignals();
    client.heroUnit = nullptr;
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

// The advanced filters on the screen test bed with the shipped styles: a group whose definition
// places and styles its filters, driven by clicks pushed as SDL events on the dummy driver (the
// label and the box each toggle once and tell the group once, other buttons change nothing, a
// disabled filter takes no click); a group set twice, a group that names no labels, a fixed-text
// filter, and each enumerated kind within and past its table.
#include "Core/Window/WindowFlagCallback.h"
#include "CorePlatform/Sdl/SdlInputSystem.h"
#include "Game/Window/FrontEnd/AdvancedFilters/AdvancedFilterPanel.h"
#include "Game/Window/FrontEnd/AdvancedFilters/AdvancedFiltersGroupPanel.h"
#include "Game/Window/FrontEnd/AdvancedFilters/GameTypeAdvancedFilterPanel.h"
#include "Game/Window/FrontEnd/AdvancedFilters/GoodTypeAdvancedFilterPanel.h"
#include "Game/Window/FrontEnd/AdvancedFilters/HeroAttackDamageAdvancedFilterPanel.h"
#include "Game/Window/FrontEnd/AdvancedFilters/HeroAttackRangeAdvancedFilterPanel.h"
#include "Game/Window/FrontEnd/AdvancedFilters/HeroGearAdvancedFilterPanel.h"
#include "Game/Window/FrontEnd/AdvancedFilters/HeroStrengthAdvancedFilterPanel.h"
#include "Game/Window/FrontEnd/AdvancedFilters/RarityAdvancedFilterPanel.h"
#include "Game/Window/FrontEnd/AdvancedFilters/TextAdvancedFilterPanel.h"
#include "Game/World/WorldConst.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSdlVideo.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScreenTestBed.h"
#include "Support/SdlEventPump.h"
#include "Support/SdlListeningGame.h"
#include "Support/SdlTestEvents.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The definition file is written and registered under this one name. If the two differed,
// LoadAllDefs would not bring the written layout into the group.
constexpr const char* kGroupSet = "TestFilters";

// Names each filter by its window name and records every change it is told of.
class RecordingGroup : public AdvancedFiltersGroupPanel
{
public:
    RecordingGroup()
        : AdvancedFiltersGroupPanel("RecordingGroup")
    {
    }
    // Each call adds one entry such as "First on", read from the filter after its state has
    // changed. The tests compare the whole list, so a second call for one click shows up as an
    // extra entry.
    void OnFilterCheckedChanged(AdvancedFilterPanel& filter) override
    {
        changes.push_back(std::string(filter.Name()) + (filter.IsChecked() ? " on" : " off"));
    }
    // The filter's window name goes into the text, so "First" yields "Only First" and a label
    // filled from the wrong filter is noticed. snprintf cuts a longer text at the capacity and
    // still terminates it.
    void GetFilterText(const AdvancedFilterPanel& filter, char* buffer, int32_t capacity) const override
    {
        snprintf(buffer, static_cast<size_t>(capacity), "Only %s", filter.Name());
    }

    Strings changes;
};

// A group that leaves its filters' labels to the default.
class SilentGroup : public AdvancedFiltersGroupPanel
{
public:
    SilentGroup()
        : AdvancedFiltersGroupPanel("SilentGroup")
    {
    }
    // GetFilterText is left out on purpose: the base class version is what the test of a group
    // without labels runs into.
    void OnFilterCheckedChanged(AdvancedFilterPanel&) override {}
};

class Disabled final : public WindowFlagCallback
{
public:
    // The answer is no for whatever window asks, so a window given this as its enabled callback
    // counts as disabled.
    bool Answer(const Window&) const override { return false; }
};

// The group covers the screen; each filter is a 200 x 24 row at the given top, its box at the left
// and its label beside it, as the group's shared definition says.
void PlaceFilter(AdvancedFilterPanel& filter, int32_t top)
{
    // Writes straight into the filter's own definition, which is not registered with the bed, so
    // LoadAllDefs does not fill it. With top 100 the area becomes (100, 100, 300, 124).
    WindowLayout& layout = filter.GetDef().layout;
    layout.isValid = true;
    layout.anchors = WindowAnchors(WindowAnchors::Sides::TopLeft);
    layout.margins.left = 100;
    layout.margins.top = top;
    layout.size = Point(200, 24);
}

class AdvancedFiltersTest : public testing::Test
{
protected:
    // The group's definition is registered and loaded before the filters get their group, so the
    // shared filter definition is already filled when they are tied to it. The group goes on the
    // screen last, with its children in place.
    AdvancedFiltersTest()
    {
        for (int32_t i = 0; i < kScreenStyleComponentTypeCount; ++i)
            screen.bed.UseShippedWindowFile(ScreenLibraryDefName(static_cast<ScreenStyleComponentType>(i)));
        // The label stretches over the filter less 30 units on the left, and the box is 20 x 20 at
        // an inset of 2. For the filter at (100, 100, 300, 124) that gives a label at (130, 100,
        // 300, 124) and a box at (102, 102, 122, 122), so the two do not overlap and a click hits
        // one of them.
        screen.bed.WriteWindowFile(
            kGroupSet, {"layout", "\tanchors 1, 1, 1, 1", "\tmargins 0, 0, 0, 0", "\tsize 0, 0", "underlay \"\"",
                        "filterPanelSharedDef", "\tlabelLayout", "\t\tanchors 1, 1, 1, 1", "\t\tmargins 30, 0, 0, 0",
                        "\t\tsize 0, 0", "\tlabelStyle \"Default\"", "\tcheckboxLayout", "\t\tanchors 1, 1, 0, 0",
                        "\t\tmargins 2, 2, 0, 0", "\t\tsize 20, 20", "\tcheckboxStyle \"Default\""});
        screen.bed.Register(group.GetGroupDef(), kGroupSet);
        screen.bed.LoadAllDefs();
        PlaceFilter(first, 100);
        PlaceFilter(second, 140);
        group.AddChild(first);
        group.AddChild(second);
        first.SetGroupPanel(group);
        second.SetGroupPanel(group);
        screen.bed.Attach(group);
    }
    // The filters are declared after the group and so are destroyed before it. Taking them out
    // here, while every member still exists, keeps the group from listing a filter that is gone.
    ~AdvancedFiltersTest() override
    {
        group.RemoveChild(second);
        group.RemoveChild(first);
    }
    // The button events are built from a type and a button alone, so the motion event must come
    // first to say where the click lands. One pump then handles the three in the order they were
    // pushed.
    void Click(const Point& point, uint8_t button = SDL_BUTTON_LEFT)
    {
        SDL_Event motion = {};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = point.x;
        motion.motion.y = point.y;
        PushSdlEvent(motion);
        PushSdlEvent(SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, button));
        PushSdlEvent(SdlTestButtonEvent(SDL_MOUSEBUTTONUP, button));
        PumpSdlEvents(listening.input);
    }
    // The first filter's label gives (215, 112) and its box (112, 112), both well inside their own
    // rectangles.
    static Point Middle(const Rect& rect) { return Point((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2); }
    // The buffer starts zeroed, so a label that writes nothing reads as an empty string.
    static std::string LabelText(ScreenLabel& label)
    {
        char text[ScreenLabel::kTextCapacity] = {};
        label.GetText(text, ScreenLabel::kTextCapacity);
        return text;
    }

    // Declared first, so it is already listening while the other members are built, and a report
    // made during set-up fails the IsClean checks too.
    OutputCapture capture;
    ScopedSdlVideo video;
    // Stands before the filters, which are tied to it by reference, so it outlives them.
    RecordingGroup group;
    AdvancedFilterPanel first{"First"};
    AdvancedFilterPanel second{"Second"};
    // The two brushes are those of a checked and an unchecked box, which lets a test count the
    // boxes drawn in either state.
    ScreenTestBed screen{{"ScreenDialog_CheckActive", "ScreenDialog_CheckMissing"}};
    SdlListeningGame listening;
};
} // namespace

TEST_F(AdvancedFiltersTest, TheGroupPlacesAndStylesEveryFilterAndNamesItsLabel)
{
    // The lines below index into the children, so a wrong count has to end the test here. The
    // label comes before the box.
    ASSERT_EQ(first.ChildCount(), 2);
    EXPECT_EQ(first.Children()[0], &first.GetLabel());
    EXPECT_EQ(first.Children()[1], &first.GetCheckBox());
    EXPECT_STREQ(first.GetLabel().Name(), "label");
    EXPECT_STREQ(first.GetCheckBox().Name(), "CheckBox");
    EXPECT_EQ(first.Area(), Rect(100, 100, 300, 124));
    EXPECT_EQ(first.GetCheckBox().Area(), Rect(102, 102, 122, 122));
    // The left edge is 100 + 30, and the right edge and the height are the filter's own. The
    // second filter shows that the layout comes from the shared definition and not from something
    // set on the first.
    EXPECT_EQ(second.GetLabel().Area(), Rect(130, 140, 300, 164)) << "every filter alike";
    EXPECT_STREQ(second.GetLabel().GetDef().style.Name(), "Default");
    EXPECT_STREQ(second.GetCheckBox().GetDef().style.Name(), "Default");
    EXPECT_EQ(LabelText(first.GetLabel()), "Only First");
    EXPECT_EQ(LabelText(second.GetLabel()), "Only Second");
    // With one filter checked and the other not, a single render must draw each of the two brushes
    // exactly once.
    first.SetChecked(true);
    screen.Render();
    EXPECT_EQ(screen.painter.BrushesOf("ScreenDialog_CheckActive").size(), 1u) << "the checked box";
    EXPECT_EQ(screen.painter.BrushesOf("ScreenDialog_CheckMissing").size(), 1u) << "the unchecked one";
    EXPECT_TRUE(group.changes.empty()) << "setting the box tells nobody";
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

TEST_F(AdvancedFiltersTest, AClickOnTheLabelOrTheBoxTogglesTheFilterAndTellsTheGroupOnce)
{
    screen.Render();
    Click(Middle(first.GetLabel().Area()));
    EXPECT_TRUE(first.IsChecked()) << "the label of an unchecked filter checks it";
    EXPECT_EQ(group.changes, (Strings{"First on"}));
    // The filter is checked at this point, so the click must uncheck it. If the box and the filter
    // both toggled, the state would end up unchanged and the list would grow by two entries.
    Click(Middle(first.GetCheckBox().Area()));
    EXPECT_FALSE(first.IsChecked());
    EXPECT_EQ(group.changes, (Strings{"First on", "First off"})) << "the box itself, once";
    Click(Middle(second.GetLabel().Area()), SDL_BUTTON_RIGHT);
    EXPECT_FALSE(second.IsChecked()) << "another button changes nothing";
    EXPECT_EQ(group.changes.size(), 2u);
    // Both rows end above y = 164, so this point is still inside the group but on neither filter.
    Click(Point(600, 600));
    EXPECT_EQ(group.changes.size(), 2u) << "a click beside every filter";
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

TEST_F(AdvancedFiltersTest, ADisabledFilterHasADisabledBoxAndTakesNoClick)
{
    Disabled disabled;
    // The callback is set on the filter alone, and its box must follow. The box of the first
    // filter stays enabled, so the answer does not spread to its neighbour.
    second.SetEnabledCallback(&disabled);
    EXPECT_FALSE(second.GetCheckBox().IsEnabled());
    EXPECT_TRUE(first.GetCheckBox().IsEnabled());
    screen.Render();
    Click(Middle(second.GetLabel().Area()));
    Click(Middle(second.GetCheckBox().Area()));
    EXPECT_FALSE(second.IsChecked());
    EXPECT_TRUE(group.changes.empty());
    // The filter belongs to the fixture and outlives the local callback, so the pointer is taken
    // back before the callback is destroyed.
    second.SetEnabledCallback(nullptr);
}

TEST_F(AdvancedFiltersTest, AFilterKeepsItsFirstGroupAndAGroupWithoutLabelsReportsThem)
{
    SilentGroup silent;
    // The fixture has already given this filter its group. The second call is reported and
    // refused, so the filter holds no reference to the local group when that goes out of scope.
    first.SetGroupPanel(silent);
    EXPECT_EQ(capture.Asserts(), (Strings{"_groupPanel == NULL"}));
    EXPECT_EQ(first.GetGroupPanel(), &group);

    // Declared after the silent group it is tied to below, so it is destroyed first.
    AdvancedFilterPanel lone("Lone");
    EXPECT_EQ(LabelText(lone.GetLabel()), "") << "no group, no label";
    lone.SetGroupPanel(silent);
    EXPECT_EQ(LabelText(lone.GetLabel()), "");
    // Asserts are captured as the text of their expression. The "false" is the single report added
    // since the refused group, although the label was read twice.
    EXPECT_EQ(capture.Asserts(), (Strings{"_groupPanel == NULL", "false"}));
}

// No window is attached and no group is set here: the labels come from the string table and from
// the world constants alone.
TEST(AdvancedFilterKindsTest, AFixedTextFilterAndEachEnumeratedKindLabelThemselves)
{
    ScopedStringSystem strings;
    strings.LoadTable({{"Filter_Owned", "Owned"}, {"Filter_Value", "A value"}});
    WorldConst worldConst;
    // Declared after the constants it points at, so the global stops pointing at them before they
    // are destroyed.
    const ScopedGlobal worldConstGlobal(g_worldConst, &worldConst);
    // The index in each of these seven lines is the last entry of its table and must agree with
    // the "last" of the same kind below. If a table grows, both numbers have to change together.
    worldConst.hero.strengthTypeDatas[7].nameString.SetId("Filter_Value");
    worldConst.hero.attackRangeTypeStrings[1].SetId("Filter_Value");
    worldConst.hero.attackDamageTypeStrings[2].SetId("Filter_Value");
    worldConst.userInterface.gameTypeStrings[2].SetId("Filter_Value");
    worldConst.userInterface.goodTypeStrings[15].SetId("Filter_Value");
    worldConst.userInterface.gearFilterTraitStrings[5].SetId("Filter_Value");
    worldConst.userInterface.goodRarityStrings[7].SetId("Filter_Value");

    // This filter takes its label from its own definition, so it needs no group.
    TextAdvancedFilterPanel text;
    text.GetTextDef().text.SetId("Filter_Owned");
    char buffer[ScreenLabel::kTextCapacity] = {};
    text.GetLabel().GetText(buffer, ScreenLabel::kTextCapacity);
    EXPECT_STREQ(buffer, "Owned");
    EXPECT_STREQ(text.Name(), "TextAdvancedFilterPanel");

    using Make = std::function<std::unique_ptr<EnumeratedAdvancedFilterPanel>(int32_t)>;
    struct Kind
    {
        const char* name;
        int32_t last;
        // The first three kinds assert when their value lies outside the table; the other four
        // give an empty label silently.
        bool reportsOutside;
        // Builds a filter of the kind for a given value and hands over ownership as the common
        // base class, so one loop can serve all seven.
        Make make;
    };
    const Kind kinds[] = {
        {"hero strength", 7, true, [](int32_t v) { return std::make_unique<HeroStrengthAdvancedFilterPanel>(v); }},
        {"attack range", 1, true, [](int32_t v) { return std::make_unique<HeroAttackRangeAdvancedFilterPanel>(v); }},
        {"attack damage", 2, true, [](int32_t v) { return std::make_unique<HeroAttackDamageAdvancedFilterPanel>(v); }},
        {"game type", 2, false, [](int32_t v) { return std::make_unique<GameTypeAdvancedFilterPanel>(v); }},
        {"good type", 15, false, [](int32_t v) { return std::make_unique<GoodTypeAdvancedFilterPanel>(v); }},
        {"gear trait", 5, false, [](int32_t v) { return std::make_unique<HeroGearAdvancedFilterPanel>(v); }},
        {"rarity", 7, false, [](int32_t v) { return std::make_unique<RarityAdvancedFilterPanel>(v); }},
    };
    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        // A new capture for each kind keeps the asserts of one kind out of the next one's count.
        OutputCapture capture;
        // The last valid index and its two outside neighbours: for rarity these are 7, 8 and -1.
        for (const int32_t value : {kind.last, kind.last + 1, -1})
        {
            const std::unique_ptr<EnumeratedAdvancedFilterPanel> filter = kind.make(value);
            // The value is kept as given even when it is outside the table. The range matters when
            // the label is read.
            EXPECT_EQ(filter->GetValue(), value);
            char label[ScreenLabel::kTextCapacity] = {};
            filter->GetLabel().GetText(label, ScreenLabel::kTextCapacity);
            EXPECT_STREQ(label, value == kind.last ? "A value" : "") << value;
        }
        // Two asserts means one for the value past the end and one for -1. The valid value must
        // add none.
        EXPECT_EQ(capture.Asserts().size(), kind.reportsOutside ? 2u : 0u) << "the two values past the table";
        EXPECT_TRUE(capture.Errors().empty());
    }
}

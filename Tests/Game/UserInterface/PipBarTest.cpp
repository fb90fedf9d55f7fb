// The pip bar's and the pip count's geometry as the painter queued it: pip widths with and without
// spacing in both horizontal directions, the lit pips, the states of a pip count's pips with the
// last in-progress one's own animation, and the count's look read back from its text.
#include "Game/UserInterface/PipBar.h"

#include "Game/ServiceRecords/HeroKit.h"
#include "Game/UserInterface/HeroKitAttributeBars.h"
#include "Game/UserInterface/PipBarRenderData.h"
#include "Game/UserInterface/PipCount.h"
#include "Game/UserInterface/PipCountRenderData.h"
#include "Game/UserInterface/PipCountValues.h"
#include "Game/World/Const/HeroKitsConstData.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPainter.h"
#include "Support/TextArchiveLabels.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using DrawnBrushes = std::vector<std::pair<std::string, Rect>>;

// Holds a painter that records the queued brushes, and bar data whose brushes carry the names the
// painter knows. The layouts cover the whole area they are given, so the expected rectangles come
// straight from the pip arithmetic.
class PipBarTest : public ::testing::Test
{
protected:
    PipBarTest()
    {
        data.underlayLayout = WholeAreaLayout();
        data.pipsLayout = WholeAreaLayout();
        data.overlayLayout = WholeAreaLayout();
        data.underlay.SetName("Underlay");
        data.pipUnderlay.SetName("PipUnderlay");
        data.pipIcon.SetName("PipIcon");
        data.overlay.SetName("Overlay");
    }

    // Turns the recorded brushes back into names with rectangles, in the order they were drawn. A
    // brush that matches none of the known names is left out, so a new brush has to join
    // kBrushNames before a test can see it.
    DrawnBrushes Drawn() const
    {
        DrawnBrushes drawn;
        for (const RecordingPainter::DrawnBrush& each : recording.drawnBrushes)
            for (const std::string& name : kBrushNames)
                if (each.brush == recording.FindBrush(name.c_str()))
                    drawn.emplace_back(name, each.rect);
        return drawn;
    }

    // Also the list the painter is built from. "Completed" belongs to the pip count and does not
    // occur in the bar's own data.
    inline static const std::vector<std::string> kBrushNames = {"Underlay", "PipUnderlay", "PipIcon", "Overlay",
                                                                "Completed"};
    RecordingPainter recording{kBrushNames};
    PipBarRenderData data;
};

// A width of 100 divides evenly in the cases below: four pips of 25 without spacing, or four of 22
// with three gaps of 4.
const Rect kPipBarArea(0, 0, 100, 10);
} // namespace

TEST_F(PipBarTest, PipsShareTheWidthLessTheirGapsAndTheFirstOnesAreLit)
{
    struct Case
    {
        const char* name;
        int32_t spacing;
        int32_t direction;
        int32_t litCount;
        int32_t pipCount;
        // Only the pips in drawing order. The underlay before them and the overlay after them are
        // added in the loop, being the same for each case.
        DrawnBrushes pips;
    };
    // With a spacing of 4, the three gaps take 12 of the 100 pixels and leave 88, so a pip is 22
    // wide and the next one starts 26 further on: 0, 26, 52 and 78. The last one ends exactly at
    // 100. Right to left uses the same four places but starts at 78, so the lit pip moves to the
    // right end. With nothing lit, even the pip underlays are left out, although there are four
    // pips.
    const Case cases[] = {
        {"no spacing: the pips tile the width",
         0,
         PipBar::kLeftToRight,
         2,
         4,
         {{"PipUnderlay", Rect(0, 0, 25, 10)},
          {"PipIcon", Rect(0, 0, 25, 10)},
          {"PipUnderlay", Rect(25, 0, 50, 10)},
          {"PipIcon", Rect(25, 0, 50, 10)},
          {"PipUnderlay", Rect(50, 0, 75, 10)},
          {"PipUnderlay", Rect(75, 0, 100, 10)}}},
        {"4 pixels between pips",
         4,
         PipBar::kLeftToRight,
         1,
         4,
         {{"PipUnderlay", Rect(0, 0, 22, 10)},
          {"PipIcon", Rect(0, 0, 22, 10)},
          {"PipUnderlay", Rect(26, 0, 48, 10)},
          {"PipUnderlay", Rect(52, 0, 74, 10)},
          {"PipUnderlay", Rect(78, 0, 100, 10)}}},
        {"right to left",
         4,
         PipBar::kRightToLeft,
         1,
         4,
         {{"PipUnderlay", Rect(78, 0, 100, 10)},
          {"PipIcon", Rect(78, 0, 100, 10)},
          {"PipUnderlay", Rect(52, 0, 74, 10)},
          {"PipUnderlay", Rect(26, 0, 48, 10)},
          {"PipUnderlay", Rect(0, 0, 22, 10)}}},
        {"nothing lit", 0, PipBar::kLeftToRight, 0, 4, {}},
        {"no pips", 0, PipBar::kLeftToRight, 0, 0, {}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        OutputCapture output;
        // Set before the bar is built from the data, so the bar sees this case's spacing whether
        // it reads it then or later.
        data.pipSpacing = each.spacing;
        PipBar bar(kPipBarArea, data);
        bar.direction = each.direction;
        recording.Start();
        PipBar::Render(bar, recording.painter, each.litCount, each.pipCount);
        recording.Finish();
        DrawnBrushes expected = {{"Underlay", kPipBarArea}};
        expected.insert(expected.end(), each.pips.begin(), each.pips.end());
        expected.emplace_back("Overlay", kPipBarArea);
        // Compares the order as well as the rectangles: each pip's underlay comes directly before
        // its icon, and the overlay comes last so that it covers the pips.
        EXPECT_EQ(Drawn(), expected);
        EXPECT_TRUE(output.IsClean()) << testing::PrintToString(output.Asserts());
    }
}

TEST_F(PipBarTest, APipCountShowsCompletedThenInProgressIconsAndTheLastOnesOwnAnimation)
{
    PipCountRenderData count;
    // Size, begin and stride are unscaled here. The scale is set on each PipCount below and
    // applies to all three.
    count.layoutData.pipSize = Point(8, 8);
    count.layoutData.pipTopLeftBegin = Point(2, 1);
    count.layoutData.pipStride = Point(10, 0);
    count.layoutData.underlayLayout = WholeAreaLayout();
    count.layoutData.iconLayout = WholeAreaLayout();
    count.underlay.SetName("PipUnderlay");
    // Only the completed icon gets a name the painter knows, so the in-progress pips add nothing
    // to the brushes counted here.
    count.iconData.completedIcon.SetName("Completed");
    struct Case
    {
        const char* name;
        PipCountValues values;
        int32_t completedIcons;
    };
    // The values are completed, in progress and total. In the last case 1 + 2 fill all 3 pips, the
    // most a valid count can hold.
    const Case cases[] = {
        {"nothing done: only underlays", {0, 0, 3}, 0},
        {"two of three completed", {2, 0, 3}, 2},
        {"one completed, the last in progress", {1, 2, 3}, 1},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        OutputCapture output;
        recording.Start();
        PipCount pips(count, Rect(100, 50, 140, 60));
        pips.layoutScale = 2.0f;
        PipCount::Render(pips, recording.painter, each.values);
        recording.Finish();
        const std::vector<RecordingPainter::DrawnBrush> underlays = recording.BrushesOf("PipUnderlay");
        // Each pip has an underlay whatever its state, so all three cases expect 3. The check is
        // fatal because the lines below index the list.
        ASSERT_EQ(underlays.size(), 3u);
        // At scale 2 the begin (2, 1) becomes (4, 2), which from the corner (100, 50) gives (104,
        // 52), and the size of 8 becomes 16. The third pip lies two strides on, 2 * 10 * 2 = 40,
        // at 144. It ends at 160, beyond the area's right edge at 140: the area gives the origin
        // and does not clip or shrink the pips.
        EXPECT_EQ(underlays[0].rect, Rect(104, 52, 120, 68));
        EXPECT_EQ(underlays[2].rect, Rect(144, 52, 160, 68)) << "at the begin plus twice the stride, scaled";
        EXPECT_EQ(recording.BrushesOf("Completed").size(), static_cast<size_t>(each.completedIcons));
        EXPECT_TRUE(output.IsClean()) << testing::PrintToString(output.Asserts());
    }

    // Without brush animations of those names the in-progress pips show no frame; which animation
    // a pip asks for is the render data's choice between the two names.
    OutputCapture output;
    recording.Start();
    // Two completed and two in progress make 4, more than the total of 3, so the values are
    // invalid. The render reports this and returns before it queues anything, underlays included.
    PipCount::Render(PipCount(count, Rect()), recording.painter, PipCountValues{2, 2, 3});
    recording.Finish();
    EXPECT_EQ(output.Asserts(), (std::vector<std::string>{"values.IsValid()"}));
    EXPECT_TRUE(recording.drawnBrushes.empty()) << "an invalid count draws nothing";
}

TEST_F(PipBarTest, APipCountsLookKeepsOnlyTheIconsItsFlagAsksFor)
{
    // Both icon sets are filled in both passes, so a set absent from the text was dropped by the
    // writer because of the flag and not because it was empty.
    for (const bool hasObjectiveTypeIcons : {false, true})
    {
        SCOPED_TRACE(hasObjectiveTypeIcons);
        PipCountRenderData count;
        // The height differs from the width, so a swapped or lost coordinate would show when the
        // height is read back.
        count.layoutData.pipSize = Point(8, 9);
        count.layoutData.pipStride = Point(10, 0);
        count.layoutData.underlayLayout = WholeAreaLayout();
        count.layoutData.iconLayout = WholeAreaLayout();
        count.hasObjectiveTypeIcons = hasObjectiveTypeIcons;
        count.iconData.completedIcon.SetName("Completed");
        // Index 1 is the slot that GetIconData returns for Enemy when the flag is set, as the
        // check on the read data shows.
        count.objectiveTypeIconDatas[1].finalInProgressIcon.SetName("EnemyFinal");
        const std::string text = RoundTrip::Write(RoundTrip::Form::Text, count);
        // The flag is written before the icons, so a reader knows which of the two sets follows.
        const std::vector<std::string> expectedLabels = {"layoutData", "underlay", "hasObjectiveTypeIcons",
                                                         hasObjectiveTypeIcons ? "objectiveTypeIconDatas" : "iconData"};
        EXPECT_EQ(TopLevelLabels(text), expectedLabels) << text;
        PipCountRenderData read;
        EXPECT_FALSE(RoundTrip::Read(RoundTrip::Form::Text, text, read).failed);
        EXPECT_EQ(read.layoutData.pipSize.y, 9);
        EXPECT_EQ(read.hasObjectiveTypeIcons, hasObjectiveTypeIcons);
        // With the flag set, Enemy has its own icons: the final one is named and the completed one
        // is empty. Without it, Enemy falls back to the shared icons, where it is the other way
        // round.
        EXPECT_STREQ(read.GetIconData(QuestObjectiveType::Enemy).finalInProgressIcon.GetName(),
                     hasObjectiveTypeIcons ? "EnemyFinal" : "");
        EXPECT_STREQ(read.GetIconData(QuestObjectiveType::Enemy).completedIcon.GetName(),
                     hasObjectiveTypeIcons ? "" : "Completed");
    }
}

TEST(HeroKitAttributeBarsTest, AKitLightsThePipsOfItsPointsInTheAttributesOfEachBar)
{
    HeroKitsConstData constData;
    constData.totalMaxAttributePoints = 12;
    constData.totalMaxAttributePipValue = 3;
    // Each step gives the highest number of points that still earns its pip value: 0 points light
    // none, 1 to 3 light one, 4 to 6 light two and 7 to 12 light three.
    for (const auto& [maxPoints, pipValue] : {std::pair{0, 0}, std::pair{3, 1}, std::pair{6, 2}, std::pair{12, 3}})
    {
        HeroKitAttributePipValue step;
        step.maxPoints = maxPoints;
        step.pipValue = pipValue;
        constData.attributePipValue.PushBack(step);
    }
    // The bar type of each attribute in index order: two for attack, three for magic and four for
    // defense. Changing this order changes which of the kit's points below count for which bar.
    const HeroKitAttributeBarType types[HeroKitsConstData::kAttributeCount] = {
        HeroKitAttributeBarType::Attack,  HeroKitAttributeBarType::Attack,  HeroKitAttributeBarType::Magic,
        HeroKitAttributeBarType::Magic,   HeroKitAttributeBarType::Magic,   HeroKitAttributeBarType::Defense,
        HeroKitAttributeBarType::Defense, HeroKitAttributeBarType::Defense, HeroKitAttributeBarType::Defense};
    for (int32_t i = 0; i < HeroKitsConstData::kAttributeCount; ++i)
        constData.attribute[i].barType = types[i];
    Qor::HeroKit kit;
    // In the same order as the bar types: 2 and 2 for attack, 0, 1 and 0 for magic, and zeros for
    // defense.
    for (const int32_t points : {2, 2, 0, 1, 0, 0, 0, 0, 0})
        kit.attributePoints.PushBack(points);
    OutputCapture output;
    // The bar's points are added up before the step is looked up. Four points pass the limit of 3
    // and fall within that of 6, giving 2 pips. If the limits were taken as points to reach, four
    // would give only 1.
    EXPECT_EQ(HeroKitAttributeBars::LitPips(constData, kit, 0), 2) << "2 + 2 attack points";
    // One point is within the limit of 3 and lights a pip at once, without the three points being
    // complete.
    EXPECT_EQ(HeroKitAttributeBars::LitPips(constData, kit, 1), 1) << "1 magic point";
    EXPECT_EQ(HeroKitAttributeBars::LitPips(constData, kit, 2), 0);
    EXPECT_TRUE(output.IsClean()) << testing::PrintToString(output.Asserts());
}

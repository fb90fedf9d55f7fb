// The composite bar's geometry as the painter queued it: which brush is drawn where for the parts
// laid from the far end, the missing part, the end caps, the pips inside the fill and the mirrored
// bar, and when its texts show.
#include "Game/UserInterface/CompositeBar.h"

#include "Game/UserInterface/CompositeBarRenderData.h"
#include "Game/UserInterface/CompositeBarValues.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPainter.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace
{
// A 100 x 10 bar.
const Rect kCompositeBarArea(10, 20, 110, 30);

// Gives a set two names, such as Fill and FillCap. Both must also be in kBrushNames, or Drawn
// leaves them out of its result.
void NameBrushes(CompositeBarBrushes& brushes, const std::string& name)
{
    brushes.underlay.SetName(name.c_str());
    brushes.endCap.SetName((name + "Cap").c_str());
}

using DrawnBrushes = std::vector<std::pair<std::string, Rect>>;

// One look with a brush of its own for every part, caps 2 pixels wide one pixel beyond their edge,
// and one set of brushes for every relation.
class CompositeBarTest : public ::testing::Test
{
protected:
    CompositeBarTest()
    {
        data.barLayout = WholeAreaLayout();
        data.endCapWidth = 2;
        data.endCapOffset = 1;
        data.underlay.SetName("Underlay");
        data.overlay.SetName("Overlay");
        data.barMissingOverlay.SetName("Missing");
        // With the single set in use, the fill and lagged names do not depend on the relation a
        // bar is drawn for.
        data.hasTeamBrushes = false;
        NameBrushes(data.barBrushes, "Fill");
        NameBrushes(data.laggedBrushes, "Lagged");
        NameBrushes(data.primaryBonusBrushes, "Shield");
        NameBrushes(data.secondaryBonusBrushes, "Magic");
        NameBrushes(data.desiredExpenditureCanAffordBrushes, "Afford");
        NameBrushes(data.desiredExpenditureCannotAffordBrushes, "CannotAfford");
        data.hasText = false;
        data.hasPipDivisions = true;
        CompositeBarPipDivisionData& pips = data.pipDivisionData;
        pips.minorPipStride = 10.0f;
        pips.minorPipHeightRatio = 0.5f;
        pips.majorPipInterval = 5;
        pips.lineWidth = 2.0f;
        pips.minorColors[0] = Color(1.0f, 0.0f, 0.0f, 1.0f);
        pips.majorColors[0] = Color(0.0f, 0.0f, 1.0f, 1.0f);
    }

    // Records one bar between Start and Finish, and the results are read afterwards. Tests call it
    // repeatedly and compare whole lists, so each call has to begin with an empty recording.
    void Draw(const CompositeBar& bar, const CompositeBarValues& values)
    {
        recording.Start();
        CompositeBar::RenderBar(bar, values, recording.painter);
        recording.Finish();
    }

    // The brushes drawn, by name, with their rectangles, in order.
    DrawnBrushes Drawn() const
    {
        // The outer loop follows the painter's queue, so the result keeps the drawing order, which
        // decides what covers what. A brush that matches none of the known names is skipped
        // silently, so a new part needs its name in kBrushNames before a test can see it.
        DrawnBrushes drawn;
        for (const RecordingPainter::DrawnBrush& each : recording.drawnBrushes)
            for (const std::string& name : kBrushNames)
                if (each.brush == recording.FindBrush(name.c_str()))
                    drawn.emplace_back(name, each.rect);
        return drawn;
    }

    // Pips are plain rectangles without a brush, so they are read from a list of their own and do
    // not appear in Drawn.
    std::vector<Rect> PipRects() const
    {
        std::vector<Rect> rects;
        for (const PaintRect& each : recording.drawnRects)
            rects.push_back(each.rect);
        return rects;
    }

    // The maximum shown in text follows the real maximum here. The secondary bonus and the restore
    // rate keep their defaults unless a test sets them afterwards.
    static CompositeBarValues Values(float current, float maximum, float lagged = 0.0f, float primaryBonus = 0.0f)
    {
        CompositeBarValues values;
        values.current = current;
        values.maximum = maximum;
        values.maximumShownInText = maximum;
        values.lagged = lagged;
        values.primaryBonus = primaryBonus;
        return values;
    }

    // Static, so it is ready before the recording member of each test is constructed from it.
    inline static const std::vector<std::string> kBrushNames = {
        "Underlay",  "Overlay", "Missing",  "Fill",   "FillCap",   "Lagged",       "LaggedCap",      "Shield",
        "ShieldCap", "Magic",   "MagicCap", "Afford", "AffordCap", "CannotAfford", "CannotAffordCap"};
    RecordingPainter recording{kBrushNames};
    // Tests change this look before they construct a bar from it.
    CompositeBarRenderData data;
};
} // namespace

// The bar runs from x 10 to 110, so with a maximum of 100 one unit is one pixel. The fill is drawn
// over the whole area and the other parts cover it from the far end inward: missing, lagged,
// bonus, then expenditure. A cap ends one pixel before the edge of its part and is 2 wide, so an
// edge at 60 puts it at 57 to 59.
TEST_F(CompositeBarTest, ThePartsLieFromTheFarEndWithTheirCapsAtTheirEdges)
{
    struct Case
    {
        const char* name;
        CompositeBarValues values;
        float desiredExpenditure;
        bool fillFromLeft;
        DrawnBrushes expected;
    };
    // In the lagged case 60 + 30 + 20 exceeds 100, so the missing width is 0 and not -10. Lagged
    // takes 30 pixels from the far end, 80 to 110, the shield the next 20, 60 to 80, and the
    // fill's edge lands at 60. With a maximum of 0 no share can be worked out, so only the
    // underlay and overlay remain.
    const Case cases[] = {
        {"maximum 0",
         Values(0.0f, 0.0f),
         0.0f,
         true,
         {{"Underlay", kCompositeBarArea}, {"Overlay", kCompositeBarArea}}},
        {"a full bar: no missing width, the cap moved in by its offset",
         Values(50.0f, 50.0f),
         0.0f,
         true,
         {{"Underlay", kCompositeBarArea},
          {"Fill", kCompositeBarArea},
          {"Missing", Rect(110, 20, 110, 30)},
          {"FillCap", Rect(107, 20, 109, 30)},
          {"Overlay", kCompositeBarArea}}},
        {"lagged and bonus beyond the fill: the missing part clamps to 0",
         Values(60.0f, 100.0f, 30.0f, 20.0f),
         0.0f,
         true,
         {{"Underlay", kCompositeBarArea},
          {"Fill", kCompositeBarArea},
          {"Missing", Rect(110, 20, 110, 30)},
          {"Lagged", Rect(80, 20, 110, 30)},
          {"LaggedCap", Rect(107, 20, 109, 30)},
          {"Shield", Rect(60, 20, 80, 30)},
          {"ShieldCap", Rect(77, 20, 79, 30)},
          {"FillCap", Rect(57, 20, 59, 30)},
          {"Overlay", kCompositeBarArea}}},
        {"an expenditure that can be afforded",
         Values(75.0f, 100.0f),
         25.0f,
         true,
         {{"Underlay", kCompositeBarArea},
          {"Fill", kCompositeBarArea},
          {"Missing", Rect(85, 20, 110, 30)},
          {"Afford", Rect(60, 20, 85, 30)},
          {"AffordCap", Rect(82, 20, 84, 30)},
          {"FillCap", Rect(57, 20, 59, 30)},
          {"Overlay", kCompositeBarArea}}},
        {"an expenditure above the current value covers exactly the fill",
         Values(25.0f, 100.0f),
         50.0f,
         true,
         {{"Underlay", kCompositeBarArea},
          {"Fill", kCompositeBarArea},
          {"Missing", Rect(35, 20, 110, 30)},
          {"CannotAfford", Rect(10, 20, 35, 30)},
          {"CannotAffordCap", Rect(32, 20, 34, 30)},
          {"FillCap", Rect(7, 20, 9, 30)},
          {"Overlay", kCompositeBarArea}}},
        {"mirrored",
         Values(25.0f, 100.0f),
         50.0f,
         false,
         {{"Underlay", kCompositeBarArea},
          {"Fill", kCompositeBarArea},
          {"Missing", Rect(10, 20, 85, 30)},
          {"CannotAfford", Rect(85, 20, 110, 30)},
          {"CannotAffordCap", Rect(86, 20, 88, 30)},
          {"FillCap", Rect(111, 20, 113, 30)},
          {"Overlay", kCompositeBarArea}}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        OutputCapture output;
        CompositeBar bar(kCompositeBarArea, data);
        // A cost is cut to the current value. With 25 of 100 and a cost of 50 the part is 25 wide,
        // from 10 to 35, which leaves the fill's edge at the bar's start and its cap outside the
        // bar at 7 to 9.
        bar.desiredExpenditure = each.desiredExpenditure;
        // Mirroring swaps the sides of parts and caps alike. The cost then covers 85 to 110, and
        // its cap lies on the other side of its edge, at 86 to 88.
        bar.fillFromLeft = each.fillFromLeft;
        Draw(bar, each.values);
        // Compares names, rectangles and order together, so a part drawn too early fails even when
        // its place is right.
        EXPECT_EQ(Drawn(), each.expected);
        EXPECT_TRUE(output.IsClean()) << testing::PrintToString(output.Asserts());
    }
}

// The scale of 2 doubles the offset of 3 to 6 and makes the caps 4 wide and 2 from their edge.
// Missing would start at 85 and now starts at 79, which moves lagged from 60 to 85 over to 54 to
// 79. The caps are still measured from the unshifted edges: 85 - 2 - 4 gives 79 to 83, and 60 - 2
// - 4 gives 54 to 58.
TEST_F(CompositeBarTest, TheMissingOffsetWidensTheMissingPartAndShiftsThePartsButNotTheCapsEdges)
{
    data.barMissingOffset = 3;
    CompositeBar bar(kCompositeBarArea, data);
    bar.layoutScale = 2.0f;
    Draw(bar, Values(50.0f, 100.0f, 25.0f));
    const DrawnBrushes expected = {{"Underlay", kCompositeBarArea},     {"Fill", kCompositeBarArea},
                                   {"Missing", Rect(79, 20, 110, 30)},  {"Lagged", Rect(54, 20, 79, 30)},
                                   {"LaggedCap", Rect(79, 20, 83, 30)}, {"FillCap", Rect(54, 20, 58, 30)},
                                   {"Overlay", kCompositeBarArea}};
    EXPECT_EQ(Drawn(), expected);
}

TEST_F(CompositeBarTest, PipsStandOnlyInsideTheFillEveryStrideAndNeverBeyondTheBarsPixels)
{
    struct Case
    {
        const char* name;
        CompositeBarValues values;
        float stride;
        bool fillFromLeft;
        std::vector<Rect> expected;
    };
    // With a stride of 10 the pips stand at x 20, 30, 40, 50 and 60, each drawn one pixel to
    // either side. The next would be at 70, beyond the fill's end at 65.
    const std::vector<Rect> fiveFromTheLeft = {Rect(19, 25, 21, 30), Rect(29, 25, 31, 30), Rect(39, 25, 41, 30),
                                               Rect(49, 25, 51, 30), Rect(59, 20, 61, 30)};
    // The same distances measured from the right edge: 110 - 10 gives the first pip at 100, and
    // the fifth is again at 60.
    const std::vector<Rect> fiveFromTheRight = {Rect(99, 25, 101, 30), Rect(89, 25, 91, 30), Rect(79, 25, 81, 30),
                                                Rect(69, 25, 71, 30), Rect(59, 20, 61, 30)};
    // A maximum of 20 makes one unit 5 pixels, so the pips fall at 60 and 110. The second sits on
    // the far end of the bar and is left out. Strides of 0 and below must yield no pips, since
    // stepping by them would never reach the end of the fill.
    const Case cases[] = {
        {"inside the fill of 55, the fifth a major one", Values(55.0f, 100.0f), 10.0f, true, fiveFromTheLeft},
        {"the lagged part counts as filled", Values(30.0f, 100.0f, 25.0f), 10.0f, true, fiveFromTheLeft},
        {"none at the far end of a full bar", Values(20.0f, 20.0f), 10.0f, true, {Rect(59, 25, 61, 30)}},
        {"mirrored", Values(55.0f, 100.0f), 10.0f, false, fiveFromTheRight},
        {"a stride of 0 (the default)", Values(55.0f, 100.0f), 0.0f, true, {}},
        {"a negative stride", Values(55.0f, 100.0f), -10.0f, true, {}},
        {"an empty bar", Values(0.0f, 100.0f), 10.0f, true, {}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        OutputCapture output;
        // Set before the bar is constructed, and for every case, because the look is shared by the
        // whole loop.
        data.pipDivisionData.minorPipStride = each.stride;
        CompositeBar bar(kCompositeBarArea, data);
        bar.showPipDivisions = true;
        bar.fillFromLeft = each.fillFromLeft;
        Draw(bar, each.values);
        EXPECT_EQ(PipRects(), each.expected);
        EXPECT_TRUE(output.IsClean()) << testing::PrintToString(output.Asserts());
    }

    // The same values and stride gave five pips above, so the empty result can come only from
    // showPipDivisions, which this bar leaves as constructed.
    data.pipDivisionData.minorPipStride = 10.0f;
    CompositeBar hidden(kCompositeBarArea, data);
    Draw(hidden, Values(55.0f, 100.0f));
    EXPECT_TRUE(recording.drawnRects.empty()) << "a bar that does not ask for its pips";
}

TEST_F(CompositeBarTest, AStrideBelowAPixelDrawsOnePipAPixelInsideTheBar)
{
    // At 1000 units over 100 pixels a stride of 1 is a tenth of a pixel. For 1.0e-30 the number of
    // strides is about 1.0e33, more than an integer holds, and for the smallest float the division
    // overflows to infinity. The work must therefore be bounded by pixels and not by strides.
    for (const float stride : {1.0f, 1.0e-30f, std::numeric_limits<float>::denorm_min()})
    {
        SCOPED_TRACE(stride);
        OutputCapture output;
        data.pipDivisionData.minorPipStride = stride;
        // An interval of 0 must not be used as a divisor. The pips checked below have the minor
        // height, from y 25 to 30.
        data.pipDivisionData.majorPipInterval = 0;
        CompositeBar bar(kCompositeBarArea, data);
        bar.showPipDivisions = true;
        Draw(bar, Values(1000.0f, 1000.0f));
        const std::vector<Rect> pips = PipRects();
        // Pips stand at x 11 to 109, one a pixel, which makes 99. The count is asserted because
        // front and back may not be called on an empty list.
        ASSERT_EQ(pips.size(), 99u) << "one for each pixel after the start edge";
        EXPECT_EQ(pips.front(), Rect(10, 25, 12, 30));
        EXPECT_EQ(pips.back(), Rect(108, 25, 110, 30));
        EXPECT_TRUE(output.IsClean()) << testing::PrintToString(output.Asserts());
    }
}

TEST_F(CompositeBarTest, TheRestoreRateShowsOnlyWhileItRestoresSomethingMissing)
{
    // Both texts are present in the look, so the counts below depend only on the bar's switches
    // and its values.
    data.hasText = true;
    data.text.layout = WholeAreaLayout();
    data.hasRestoreRateText = true;
    data.restoreRateText.layout = WholeAreaLayout();
    struct Case
    {
        const char* name;
        float current;
        float restoreRate;
        bool isShown;
        size_t textCount;
    };
    // A count of 1 is the value text alone and 2 adds the restore rate. The rate needs three
    // things at once: a bar that asks for it, a rate other than 0 and a current value below the
    // maximum. Each later case takes away one of them.
    const Case cases[] = {
        {"restoring", 40.0f, 2.0f, true, 2},
        {"a full bar", 100.0f, 2.0f, true, 1},
        {"a rate of 0", 40.0f, 0.0f, true, 1},
        {"not asked for", 40.0f, 2.0f, false, 1},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        CompositeBar bar(kCompositeBarArea, data);
        bar.showText = true;
        bar.showRestoreRate = each.isShown;
        CompositeBarValues values = Values(each.current, 100.0f);
        values.restoreRate = each.restoreRate;
        Draw(bar, values);
        EXPECT_EQ(recording.texts.size(), each.textCount);
    }
    // The look still has its texts. This bar leaves showText as constructed, and that alone must
    // keep them from being drawn.
    CompositeBar silent(kCompositeBarArea, data);
    Draw(silent, Values(40.0f, 100.0f));
    EXPECT_TRUE(recording.texts.empty()) << "a bar that shows no text";
}

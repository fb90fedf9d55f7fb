// The composite bar's look: every combination of its flags reads back whole in each form, a
// flagged-off group leaves no label behind, and the brushes of a relation come from the team sets
// or the single one.
#include "Game/UserInterface/CompositeBarRenderData.h"

#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/TextArchiveLabels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Takes its argument by value, so the comparison below can pass const data and writing works on a
// copy.
std::string TextOf(CompositeBarRenderData data)
{
    return RoundTrip::Write(RoundTrip::Form::Text, data);
}

bool HasLabel(const std::vector<std::string>& labels, const char* label)
{
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}
} // namespace

TEST(CompositeBarRenderDataTest, EveryCombinationOfFlagsReadsBackWithOnlyItsGroups)
{
    // Six flags take one bit each, so 0 to 63 covers every combination. For example 5, which is 1
    // + 4, turns on the team brushes and the desired expenditure brushes and leaves the other four
    // off.
    for (int32_t flags = 0; flags < 64; ++flags)
    {
        SCOPED_TRACE(flags);
        CompositeBarRenderData data;
        data.hasTeamBrushes = (flags & 1) != 0;
        data.hasLaggedAndBonusBrushes = (flags & 2) != 0;
        data.hasDesiredExpenditureBrushes = (flags & 4) != 0;
        data.hasText = (flags & 8) != 0;
        data.hasRestoreRateText = (flags & 16) != 0;
        data.hasPipDivisions = (flags & 32) != 0;
        // These values are set whatever the flags say, so a flagged-off group still holds
        // something that would show up if it were written by mistake.
        data.endCapWidth = 3;
        data.barBrushes.underlay.SetName("Single");
        data.teamBarBrushes[static_cast<int32_t>(UnitTeamType::EnemyPlayer)].endCap.SetName("EnemyCap");
        data.laggedBrushes.underlay.SetName("Lagged");
        data.secondaryBonusBrushes.animatedOverlay.SetName("Magic");
        data.desiredExpenditureCannotAffordBrushes.underlay.SetName("TooDear");
        data.text.formats[1].SetId("Bar_ValueAndMax");
        data.restoreRateText.colors[2] = Color(0.0f, 1.0f, 0.0f, 1.0f);
        data.pipDivisionData.minorPipStride = 50.0f;
        data.pipDivisionData.anchorToBottom = false;
        // The two sides are compared by their text and not member by member. A flagged-off group
        // is not in the text, so the values set in it above are rightly lost in reading and must
        // not count as a difference.
        ExpectRoundTrip(data, [](const CompositeBarRenderData& a, const CompositeBarRenderData& b) {
            return TextOf(a) == TextOf(b);
        });

        const std::vector<std::string> labels = TopLevelLabels(TextOf(data));
        // Exactly one of the two bar brush groups is written: the team sets with the flag on, the
        // single set with it off.
        EXPECT_EQ(HasLabel(labels, "teamBarBrushes"), data.hasTeamBrushes);
        EXPECT_EQ(HasLabel(labels, "barBrushes"), !data.hasTeamBrushes);
        // Lagged brushes depend on two flags: one decides whether they are written at all, the
        // other whether as team sets or as the single set. With both off, neither label may
        // appear.
        EXPECT_EQ(HasLabel(labels, "teamLaggedBrushes"), data.hasTeamBrushes && data.hasLaggedAndBonusBrushes);
        EXPECT_EQ(HasLabel(labels, "laggedBrushes"), !data.hasTeamBrushes && data.hasLaggedAndBonusBrushes);
        // The bonus brushes have no team sets, so their label follows the lagged and bonus flag
        // alone.
        EXPECT_EQ(HasLabel(labels, "primaryBonusBrushes"), data.hasLaggedAndBonusBrushes);
        EXPECT_EQ(HasLabel(labels, "desiredExpenditureCanAffordBrushes"), data.hasDesiredExpenditureBrushes);
        EXPECT_EQ(HasLabel(labels, "textDropShadowColors"), data.hasText);
        EXPECT_EQ(HasLabel(labels, "restoreRateFormats"), data.hasRestoreRateText);
        EXPECT_EQ(HasLabel(labels, "pipDivisionData"), data.hasPipDivisions);
    }
}

TEST(CompositeBarRenderDataTest, ARelationTakesItsTeamSetOrTheSingleOne)
{
    // The team flag is left as constructed, so the loop below also holds the default to be on.
    CompositeBarRenderData data;
    OutputCapture capture;
    for (int32_t team = 0; team < kUnitTeamTypeCount; ++team)
    {
        const UnitTeamType teamType = static_cast<UnitTeamType>(team);
        // Addresses are compared, because two sets with equal contents would hide a wrong index.
        EXPECT_EQ(&data.GetBarBrushes(teamType), &data.teamBarBrushes[team]);
        EXPECT_EQ(&data.GetLaggedBrushes(teamType), &data.teamLaggedBrushes[team]);
    }
    EXPECT_TRUE(capture.IsClean());
    // With team sets in use, a relation outside their range falls back to the single set and
    // asserts once. Invalid and an index equal to the count are caught by different conditions,
    // hence the two texts expected below.
    EXPECT_EQ(&data.GetBarBrushes(UnitTeamType::Invalid), &data.barBrushes);
    EXPECT_EQ(&data.GetLaggedBrushes(static_cast<UnitTeamType>(kUnitTeamTypeCount)), &data.laggedBrushes);
    EXPECT_EQ(capture.Asserts(),
              (std::vector<std::string>{"ownershipType != UnitTeamType::Invalid", "IsIndexValid(i)"}));

    // Without team sets the relation is not looked at, so even Invalid gives the single set with
    // no new assert. The count therefore stays at the two from above.
    data.hasTeamBrushes = false;
    EXPECT_EQ(&data.GetBarBrushes(UnitTeamType::Owned), &data.barBrushes);
    EXPECT_EQ(&data.GetLaggedBrushes(UnitTeamType::Invalid), &data.laggedBrushes);
    EXPECT_EQ(capture.Asserts().size(), 2u);
}

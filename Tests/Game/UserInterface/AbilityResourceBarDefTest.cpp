// The bar look of an ability resource: bar data read and written only for the resources shown as
// bars, and a resource of no known name reported, reading no bar data.
#include "Game/UserInterface/AbilityResourceBarDef.h"

#include "Support/ArchiveRoundTrip.h"
#include "Support/TextArchiveLabels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Each resource type is taken through its own text labels and then through every archive form, so
// both the written side and the read side of the bar rule are checked.
TEST(AbilityResourceBarDefTest, OnlyManaRageAndEnergyCarryBarData)
{
    struct Case
    {
        AbilityResourceType type;
        bool hasBar;
    };
    const Case cases[] = {
        {AbilityResourceType::Mana, true},
        {AbilityResourceType::Health, false},
        {AbilityResourceType::Rage, true},
        {AbilityResourceType::Energy, true},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(ToString(each.type));
        AbilityResourceBarDef def;
        def.resourceType = each.type;
        // A width other than the default is set for Health too. Without it the checks could not
        // tell bar data that was left out from bar data that was written with its default.
        def.barRenderData.endCapWidth = 3;
        EXPECT_EQ(def.HasBar(), each.hasBar);
        const std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
        const std::vector<std::string> labels = TopLevelLabels(text);
        // Looks only at top-level labels, so the whole group has to be present or absent, not
        // merely one of its values.
        EXPECT_EQ(std::find(labels.begin(), labels.end(), "barRenderData") != labels.end(), each.hasBar);
        for (RoundTrip::Form form : RoundTrip::kAllForms)
        {
            SCOPED_TRACE(RoundTrip::FormName(form));
            AbilityResourceBarDef reread;
            const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, def), reread);
            EXPECT_TRUE(result.IsClean()) << testing::PrintToString(result.errors);
            EXPECT_TRUE(result.consumedAll);
            EXPECT_EQ(reread.resourceType, each.type);
            // The reread definition starts fresh with a width of 0. Mana, Rage and Energy bring
            // back 3, while Health keeps 0 because nothing was read into it.
            EXPECT_EQ(reread.barRenderData.endCapWidth, each.hasBar ? 3 : 0);
        }
    }
}

TEST(AbilityResourceBarDefTest, AResourceOfNoKnownNameIsReportedOnceAndReadsNoBarData)
{
    AbilityResourceBarDef def;
    const RoundTrip::ReadResult result =
        RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Lines({"resourceType \"Spirit\""}), def);
    // The whole list is compared, so a second report of the same name would fail here as well as a
    // missing one.
    EXPECT_EQ(result.errors, std::vector<std::string>{"Invalid Enum String found: Spirit"});
    EXPECT_TRUE(result.asserts.empty()) << "reported once, where it is read";
    EXPECT_EQ(def.resourceType, AbilityResourceType::Invalid);
    EXPECT_EQ(def.barRenderData.endCapWidth, 0);
}

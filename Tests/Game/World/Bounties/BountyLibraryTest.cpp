/*
 * Checks how bounty definitions are archived and looked up. MakeBounty fills in a definition, a
 * BountyLibrary gathers several, and RoundTrip writes them out and reads them back, so most checks
 * compare labels or whole archive text rather than single fields. The tests also pin down what a
 * library does on a failed lookup, a second read and a repeated type name.
 */
#include "Game/World/Bounties/BountyLibrary.h"

#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/TextArchiveLabels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Fills the field of every point type, not just the chosen one, so a field archived by mistake
// shows up in the labels. The bounty is allocated with new: a caller that doesn't hand it to a
// library must delete it.
BountyDef* MakeBounty(const char* typeName, Qor::BountyPointType pointType)
{
    auto* bounty = new BountyDef();
    bounty->typeName = typeName;
    bounty->name.SetId("Bounty_Name");
    bounty->requiredPoints = 3;
    bounty->pointType = pointType;
    bounty->matchType = Qor::MatchType::Duel_OneVsOne;
    bounty->heroStrengthType = HeroStrengthType::Healer;
    bounty->heroAttackType = HeroAttackType::MagicRanged;
    bounty->questName = "Quest";
    bounty->heroName = "Hero";
    return bounty;
}

// The labels a bounty writes after "pointType".
Strings LabelsAfterPointType(BountyDef& bounty)
{
    // For MatchWin the text from pointType onward gives the labels pointType and matchType, and
    // removing the first leaves matchType. Were pointType absent, substr would throw instead of
    // returning a wrong list.
    std::string text = RoundTrip::Write(RoundTrip::Form::Text, bounty);
    text = text.substr(text.find("pointType"));
    Strings labels = TopLevelLabels(text);
    labels.erase(labels.begin());
    return labels;
}
} // namespace

TEST(BountyLibraryTest, ABountyArchivesTheFieldOfItsPointTypeOnly)
{
    struct Case
    {
        Qor::BountyPointType pointType;
        Strings labels;
        Strings asserts;
    };
    const Case cases[] = {
        {Qor::BountyPointType::MatchWin, {"matchType"}, {}},
        {Qor::BountyPointType::HeroStrengthTypeWin, {"heroStrengthType"}, {}},
        {Qor::BountyPointType::HeroAttackTypeWin, {"heroAttackType"}, {}},
        {Qor::BountyPointType::QuestWin, {"questName"}, {}},
        {Qor::BountyPointType::PartyWin, {}, {}},
        {Qor::BountyPointType::LastHitChallengeScore, {"heroName"}, {}},
        {Qor::BountyPointType::Invalid, {}, {"false"}},
    };
    // PartyWin needs no further field and is silent, whereas Invalid writes none either but
    // asserts. The round trip is skipped for Invalid, as it would assert again.
    for (const Case& each : cases)
    {
        SCOPED_TRACE(static_cast<int>(each.pointType));
        BountyDef* bounty = MakeBounty("Any", each.pointType);
        OutputCapture capture;
        EXPECT_EQ(LabelsAfterPointType(*bounty), each.labels);
        EXPECT_EQ(capture.Asserts(), each.asserts);
        if (each.asserts.empty())
        {
            // Compares the written text, because fields of other point types aren't archived and
            // can't come back. A MatchWin bounty holds the quest name Quest before writing but not
            // after reading, and must still count as equal.
            ExpectRoundTrip(*bounty, [](const BountyDef& a, const BountyDef& b) {
                BountyDef left = a;
                BountyDef right = b;
                return RoundTrip::Write(RoundTrip::Form::Text, left) == RoundTrip::Write(RoundTrip::Form::Text, right);
            });
        }
        delete bounty;
    }
}

TEST(BountyLibraryTest, ALibraryWritesItsCountThenEachBountyInTheOrderRead)
{
    BountyLibrary library;
    // The names are added out of alphabetical order, so a library that sorted its bounties would
    // fail the checks below.
    library.AddBounty(MakeBounty("Charlie", Qor::BountyPointType::PartyWin));
    library.AddBounty(MakeBounty("Alpha", Qor::BountyPointType::MatchWin));
    library.AddBounty(MakeBounty("Bravo", Qor::BountyPointType::QuestWin));
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, library);
    EXPECT_EQ(TopLevelLabels(text), (Strings{"bountyCount", "bounty", "bounty", "bounty"}));
    // Searching backwards from index 0 can match only at the very start, so the count must come
    // first. Text lines end in a carriage return and a line feed.
    EXPECT_EQ(text.rfind("bountyCount 3\r\n", 0), 0u);

    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        BountyLibrary read;
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, library), read);
        EXPECT_TRUE(result.IsClean());
        // Whatever form was read, writing it as text again must give the same string, which covers
        // the order and the archived fields of all three bounties at once.
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, read), text);
        ASSERT_EQ(read.Count(), 3);
        EXPECT_STREQ(read.GetBounty(0).typeName, "Charlie");
    }
}

TEST(BountyLibraryTest, AMissingBountyAnswersTheDefaultDefinition)
{
    BountyLibrary library;
    library.AddBounty(MakeBounty("Alpha", Qor::BountyPointType::MatchWin));
    OutputCapture capture;
    EXPECT_STREQ(library.FindBounty("Alpha").typeName, "Alpha");
    EXPECT_TRUE(capture.IsClean());
    // Lookup is case-sensitive, so alpha doesn't match Alpha. A miss logs an error and still
    // returns a usable reference, whose fields hold the defaults checked below.
    const BountyDef& missing = library.FindBounty("alpha");
    EXPECT_EQ(capture.Errors(), Strings{"Bounty TypeName not found : alpha"});
    EXPECT_EQ(missing.pointType, Qor::BountyPointType::Invalid);
    EXPECT_EQ(missing.matchType, Qor::MatchType::Invalid);
    EXPECT_EQ(missing.heroStrengthType, HeroStrengthType::Invalid);
    EXPECT_EQ(missing.heroAttackType, HeroAttackType::Invalid);
    EXPECT_STREQ(missing.typeName, "");
    EXPECT_STREQ(missing.questName, "");
    EXPECT_STREQ(missing.heroName, "");
    EXPECT_FALSE(missing.name.IsValid());
    EXPECT_EQ(missing.rewardExperience, 0);
    EXPECT_EQ(missing.requiredPoints, 0);
}

TEST(BountyLibraryTest, ReadingAgainReplacesEveryDefinitionAndARepeatedTypeNameIsDropped)
{
    BountyLibrary first;
    first.AddBounty(MakeBounty("Alpha", Qor::BountyPointType::MatchWin));
    first.AddBounty(MakeBounty("Bravo", Qor::BountyPointType::PartyWin));
    BountyLibrary second;
    second.AddBounty(MakeBounty("Charlie", Qor::BountyPointType::PartyWin));

    BountyLibrary library;
    EXPECT_TRUE(
        RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Write(RoundTrip::Form::Text, first), library).IsClean());
    EXPECT_TRUE(
        RoundTrip::Read(RoundTrip::Form::Binary, RoundTrip::Write(RoundTrip::Form::Binary, second), library).IsClean());
    // The first read left two bounties and the second brought one. A count of 1 rather than 3
    // shows that reading clears the library first, across archive forms too.
    ASSERT_EQ(library.Count(), 1);
    // Collects the error that the failed lookup of Alpha logs.
    OutputCapture capture;
    EXPECT_STREQ(library.FindBounty("Alpha").typeName, "");
    EXPECT_STREQ(library.FindBounty("Charlie").typeName, "Charlie");

    // The same type name twice: the first definition stays.
    BountyLibrary twins;
    twins.AddBounty(MakeBounty("Alpha", Qor::BountyPointType::PartyWin));
    BountyDef* twin = MakeBounty("Twin", Qor::BountyPointType::PartyWin);
    // Differs from the 3 that MakeBounty sets, so the surviving definition can be told from the
    // dropped one.
    twin->requiredPoints = 7;
    twins.AddBounty(twin);
    std::string twice = RoundTrip::Write(RoundTrip::Form::Text, twins);
    // Edits the archived text so that the reader itself meets the repeat. The 6 characters
    // replaced are the name and its two quotes.
    twice.replace(twice.find("\"Twin\""), 6, "\"Alpha\"");
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, twice, library);
    ASSERT_FALSE(result.errors.empty());
    EXPECT_NE(std::find_if(result.errors.begin(), result.errors.end(),
                           [](const std::string& error) {
                               return error.find("Bounty TypeName repeated") != std::string::npos &&
                                      error.find("Alpha") != std::string::npos;
                           }),
              result.errors.end());
    // Charlie from the earlier read is gone and the repeat wasn't added, although the archive's
    // count still says 2.
    ASSERT_EQ(library.Count(), 1);
    EXPECT_EQ(library.FindBounty("Alpha").requiredPoints, 3);
    library.Reset();
    EXPECT_EQ(library.Count(), 0);
}

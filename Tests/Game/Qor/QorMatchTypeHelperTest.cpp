/*
 * Pins the team size given for each match type: the listed ones, None included, must answer
 * silently, while Invalid and the count past the last value must answer 0 and assert.
 */
#include "Game/Qor/QorMatchTypeHelper.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

TEST(QorMatchTypeHelperTest, TeamSizeOfEachMatchType)
{
    struct Case
    {
        Qor::MatchType matchType;
        int32_t teamSize;
    };
    const Case cases[] = {
        {Qor::MatchType::None, 0},           {Qor::MatchType::Siege_FiveVsFive, 5},
        {Qor::MatchType::Siege_FiveVsAi, 5}, {Qor::MatchType::Siege_FiveVsEasyAi, 5},
        {Qor::MatchType::Duel_OneVsOne, 1},  {Qor::MatchType::Duel_TwoVsTwo, 2},
        {Qor::MatchType::Duel_OneVsAi, 1},
    };
    OutputCapture capture;
    for (const Case& c : cases)
        EXPECT_EQ(c.teamSize, QorMatchTypeHelper::GetTeamSize(c.matchType)) << ToString(c.matchType);
    EXPECT_TRUE(capture.IsClean());

    // None gives 0 as well, so only the capture tells these two apart from it: one "false" entry
    // per call.
    EXPECT_EQ(0, QorMatchTypeHelper::GetTeamSize(Qor::MatchType::Invalid));
    EXPECT_EQ(0, QorMatchTypeHelper::GetTeamSize(static_cast<Qor::MatchType>(Qor::kMatchTypeCount)));
    EXPECT_EQ((std::vector<std::string>{"false", "false"}), capture.Asserts());
}

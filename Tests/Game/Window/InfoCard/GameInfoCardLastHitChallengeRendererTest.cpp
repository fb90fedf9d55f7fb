// The last-hit challenge cards by the texts they queue: the score's parts under the guide heading,
// a unit kind's worth, and a bonus kind with the combo format for multi-kills; kinds outside their
// tables add nothing.
#include "Game/Window/InfoCard/GameInfoCardLastHitChallengeRenderer.h"

#include "Core/String/StringId.h"
#include "Game/Window/InfoCard/LastHitChallengeScore.h"
#include "Game/World/Const/LastHitChallengeData.h"
#include "Game/World/WorldConst.h"
#include "Support/InfoCardTestBed.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedAllocationCount.h"
#include "Support/ScopedGlobal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Four unit kinds worth 1, 2, 3 and 4 points; the bonus kinds start at 10, 20 and 30 points, and
// multi-kills grow by 5 a kill.
class GameInfoCardLastHitChallengeRendererTest : public testing::Test
{
protected:
    GameInfoCardLastHitChallengeRendererTest()
    {
        // The unit and bonus texts are found through ids that the loops below store in the
        // definitions, so the keys here have to match those ids letter for letter.
        card.strings.LoadTable({{"LabelFormat", "{0}:"},
                                {"Title", "Score"},
                                {"Total", "Total"},
                                {"Guide", "Made up of"},
                                {"FirstBlood", "First kill"},
                                {"Killed", "Last hits"},
                                {"Spawned", "Appeared"},
                                {"Worth", "Worth"},
                                {"WorthFormat", "{0} points"},
                                {"Points", "Points"},
                                {"Combo", "{0} + {1} per kill"},
                                {"Chains", "Attack chains"},
                                {"Chains_Desc", "In a row"},
                                {"Tower", "Under a tower"},
                                {"Tower_Desc", "Near a tower"},
                                {"Multi", "Multi-kills"},
                                {"Multi_Desc", "At once"},
                                {"Unit_0", "Footman"},
                                {"Unit_1", "Archer"},
                                {"Unit_2", "Siege"},
                                {"Unit_3", "Monster"}});
        GameInfoCardLastHitChallengeRendererDef& def = card.def.lastHitChallengeRendererDef;
        def.totalScoreTitle = StringId("Title");
        def.totalScoreLabel = StringId("Total");
        def.totalScoreGuideSubTitle = StringId("Guide");
        def.firstBloodLabel = StringId("FirstBlood");
        def.unitsKilledLabel = StringId("Killed");
        def.unitsSpawnedLabel = StringId("Spawned");
        def.unitValueLabel = StringId("Worth");
        def.unitValueFormat = StringId("WorthFormat");
        def.bonusPointValueLabel = StringId("Points");
        def.killComboValueFormat = StringId("Combo");
        // The row number is the bonus kind: 0 for chains, 1 for the tower, 2 for multi-kills. The
        // loop below reads one row per kind, so a new kind needs a row here and its texts in the
        // table.
        const char* const bonusNames[][2] = {
            {"Chains", "Chains_Desc"}, {"Tower", "Tower_Desc"}, {"Multi", "Multi_Desc"}};
        // This is the fixture's own WorldConst, which g_worldConst points to through
        // worldConstGlobal, so the values set here are those the renderer reads.
        LastHitChallengeData& challenge = worldConst.challenge.lastHitChallenge;
        for (int32_t i = 0; i < kLastHitChallengeBonusPointTypeCount; ++i)
        {
            def.bonusPointSimpleDefs[i].name = StringId(bonusNames[i][0]);
            def.bonusPointSimpleDefs[i].desc = StringId(bonusNames[i][1]);
            challenge.bonusData[i].basePoints = 10 * (i + 1);
            // All kinds get the scalar of 5, but only the multi-kill card is expected to show it:
            // "30 + 5 per kill" for kind 2 against a plain "10" for kind 0.
            challenge.bonusData[i].pointsSizeScalar = 5;
        }
        for (int32_t i = 0; i < LastHitChallengeData::kUnitCount; ++i)
        {
            // The id is built from the index, so kind 2 is "Unit_2", shown as "Siege". The table
            // needs a text for each index below kUnitCount.
            challenge.unitLastHitData[i].unitName = StringId(("Unit_" + std::to_string(i)).c_str());
            // One more than the index, so a card that printed the index in place of the worth
            // would fail.
            challenge.unitLastHitData[i].pointValue = i + 1;
        }
    }

    Strings Texts(const InfoCardTestBed::Fill& fill)
    {
        card.Draw(fill, Rect(0, 0, 600, 1000));
        return card.recording.TextStrings();
    }

    // 2 kills of the first kind, 7 of the second.
    static LastHitChallengeScore Score(std::vector<int32_t> killCounts)
    {
        // Each part has a value of its own, so a line that showed the wrong field would be
        // noticed. The total is not the sum of the parts; the card has to print it as given.
        LastHitChallengeScore score;
        score.totalScore = 123;
        score.bonusPoints[0] = 11;
        score.bonusPoints[1] = 22;
        score.bonusPoints[2] = 33;
        score.firstBloodPoints = 50;
        for (int32_t count : killCounts)
            score.killCounts.PushBack(count);
        return score;
    }

    OutputCapture output;
    // The order of these members matters: worldConstGlobal takes the address of worldConst, so it
    // comes after it. Destruction runs backwards, so the card goes first and worldConst outlives
    // the scoped global that refers to it.
    WorldConst worldConst;
    ScopedGlobal<WorldConst> worldConstGlobal{g_worldConst, &worldConst};
    InfoCardTestBed card;
};

// The texts before and after the unit lines do not depend on the kill counts, so the cases list
// only what lies between them. The numbers are those of Score.
const Strings kScoreHead = {"Score", "Total:", "123", "Made up of"};
const Strings kScoreTail = {"First kill:", "50", "Attack chains:", "11", "Under a tower:", "22", "Multi-kills:", "33"};

// Builds the full expected list in card order. An empty middle puts the tail directly behind the
// head, which is what the case without kinds expects.
Strings Joined(const Strings& head, const Strings& middle, const Strings& tail)
{
    Strings all = head;
    all.insert(all.end(), middle.begin(), middle.end());
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
}
} // namespace

TEST_F(GameInfoCardLastHitChallengeRendererTest, TheScoreShowsItsUnitLinesBetweenTheGuideAndTheBonusLines)
{
    struct Case
    {
        const char* name;
        std::vector<int32_t> killCounts;
        Strings unitLines;
    };
    // Counts are matched to unit kinds by position: {2, 7} gives the Footman 2 and the Archer 7,
    // and the kinds after them get no line.
    const Case cases[] = {
        {"no kinds", {}, {}},
        {"two kinds", {2, 7}, {"Footman:", "2", "Archer:", "7"}},
        // The fifth has no kind to name it and is not read.
        {"five counts", {1, 2, 3, 4, 5}, {"Footman:", "1", "Archer:", "2", "Siege:", "3", "Monster:", "4"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const LastHitChallengeScore score = Score(c.killCounts);
        EXPECT_EQ(Texts([&score](GameInfoCardRenderer& r) {
                      GameInfoCardLastHitChallengeRenderer::RenderTotalScore(r, score);
                  }),
                  Joined(kScoreHead, c.unitLines, kScoreTail));
    }
    // Covers the five-count case too: a count beyond the last kind is passed over without a
    // report, unlike the bad index in the test below.
    EXPECT_TRUE(output.Reports().empty());
}

TEST_F(GameInfoCardLastHitChallengeRendererTest, AUnitKindShowsItsCountsAndItsWorth)
{
    // Kind 2 is the Siege, worth 2 + 1 = 3 points. 9 and 14 are passed through as the kills and
    // the appearances.
    EXPECT_EQ(
        Texts([](GameInfoCardRenderer& r) { GameInfoCardLastHitChallengeRenderer::RenderUnitScore(r, 2, 9, 14); }),
        Strings({"Siege", "Last hits:", "9", "Appeared:", "14", "Worth:", "3 points"}));
    EXPECT_TRUE(output.Reports().empty());
    // 4 is the first index past the four kinds. The card stays empty, without even the counts that
    // were passed in.
    EXPECT_EQ(
        Texts([](GameInfoCardRenderer& r) { GameInfoCardLastHitChallengeRenderer::RenderUnitScore(r, 4, 9, 14); }),
        Strings());
    // The list has a single entry, so the check is made once and nothing after it goes on to use
    // the bad index.
    EXPECT_EQ(output.Asserts(),
              Strings({"g_worldConst->challenge._lastHitChallenge._unitLastHitDatas.IsIndexValid(unitIndex)"}));
    output.Clear();
}

TEST_F(GameInfoCardLastHitChallengeRendererTest, ABonusKindShowsItsCardAndItsPoints)
{
    struct Case
    {
        int32_t bonusType;
        Strings texts;
    };
    // -1 draws nothing and is not an error, as the empty reports after the loop confirm. Kind 2
    // starts at 10 * 3 = 30 points and fills the combo format with its scalar of 5.
    const Case cases[] = {
        {-1, {}},
        {0, {"Attack chains", "In a row", "Points:", "10"}},
        {2, {"Multi-kills", "At once", "Points:", "30 + 5 per kill"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bonusType);
        EXPECT_EQ(Texts([&c](GameInfoCardRenderer& r) {
                      GameInfoCardLastHitChallengeRenderer::RenderBonusPoint(r, c.bonusType);
                  }),
                  c.texts);
    }
    EXPECT_TRUE(output.Reports().empty());
    // 3 is the first kind past the table. Like -1 it adds no text, but it does raise an assert.
    EXPECT_EQ(Texts([](GameInfoCardRenderer& r) { GameInfoCardLastHitChallengeRenderer::RenderBonusPoint(r, 3); }),
              Strings());
    EXPECT_EQ(output.Asserts(), Strings({"IsIndexValid(i)"}));
    output.Clear();
}

TEST_F(GameInfoCardLastHitChallengeRendererTest, BothPassesGiveOneSizeAndAllocateNothing)
{
    const LastHitChallengeScore score = Score({2, 7});
    // Puts all three cards into one fill, so the size comparison and the allocation count cover
    // each of them. The std::function is made here, before counting starts.
    const InfoCardTestBed::Fill fill = [&score](GameInfoCardRenderer& r) {
        GameInfoCardLastHitChallengeRenderer::RenderTotalScore(r, score);
        GameInfoCardLastHitChallengeRenderer::RenderUnitScore(r, 1, 3, 4);
        GameInfoCardLastHitChallengeRenderer::RenderBonusPoint(r, 2);
    };
    const Size measured = card.Measure(fill);
    // The card is placed by its measured size, so a row added in one pass and not in the other
    // would show as a difference here.
    EXPECT_EQ(card.Draw(fill, Rect(0, 0, 600, 1000)), measured);
    // GTEST_SKIP leaves the test body, so this comes after the size check, which is made in every
    // build.
    if (!ScopedAllocationCount::IsAvailable())
        GTEST_SKIP() << "no allocation counter in this build";
    ScopedAllocationCount count(ScopedAllocationCount::Scope::ProgramOnly);
    // The passes above have already run the same fill, so anything set up on first use is not
    // counted. The count covers the measuring pass alone.
    card.Measure(fill);
    EXPECT_EQ(count.Count(), 0u);
}

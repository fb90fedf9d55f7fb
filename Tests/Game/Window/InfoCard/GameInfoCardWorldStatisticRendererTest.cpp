// The statistic cards by the texts they queue: a team's or a player's value rounded halves upward
// with its sub-statistics' lines, and the guide with a divider, the short name and the description
// of each sub-statistic; a type outside the statistics adds nothing.
#include "Game/Window/InfoCard/GameInfoCardWorldStatisticRenderer.h"

#include "Core/String/StringId.h"
#include "Game/World/Const/WorldStatisticData.h"
#include "Game/World/Statistic/WorldStatisticValues.h"
#include "Game/World/Statistic/WorldTeamStatisticValues.h"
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

// Takedowns: the sum of kills and assists; both of those are stored.
class GameInfoCardWorldStatisticRendererTest : public testing::Test
{
protected:
    // Builds the strings, the card's definition and the statistics' data that the tests share.
    // Kills and Assists get no sub-statistics, so a card for either shows a single value, while
    // the takedowns' card adds one line for each of the two.
    GameInfoCardWorldStatisticRendererTest()
    {
        // The format puts a colon behind a label, so "Total" is expected as "Total:" and "Kills"
        // as "Kills:" in the lines with values. Titles and descriptions don't go through it. A key
        // used by Describe but absent here would leave its statistic without its text.
        card.strings.LoadTable({{"LabelFormat", "{0}:"},
                                {"Total", "Total"},
                                {"Takedowns", "Takedowns"},
                                {"Takedowns_Team", "Heroes the side took down"},
                                {"Takedowns_Player", "Heroes you took down"},
                                {"Kills", "Kills"},
                                {"Kills_Team", "Side's kills"},
                                {"Kills_Player", "Your kills"},
                                {"Assists", "Assists"},
                                {"Assists_Team", "Side's assists"},
                                {"Assists_Player", "Your assists"}});
        card.def.worldStatisticRendererDef.totalLabel = StringId("Total");
        // The brush is named so that the guide's test can count the dividers by that name.
        card.def.dividerBrush = BrushId("Divider");
        card.def.dividerSize = Size(100, 2);
        Describe(kTakedowns, "Takedowns");
        Describe(WorldStatisticType::HeroKills, "Kills");
        Describe(WorldStatisticType::HeroKillAssists, "Assists");
        // The order of these two is the order of the lines on the card: the expected texts have
        // kills before assists.
        Data(kTakedowns).subStatistic.PushBack(WorldStatisticType::HeroKills);
        Data(kTakedowns).subStatistic.PushBack(WorldStatisticType::HeroKillAssists);
    }

    // Gives a reference into the fixture's own worldConst, which g_worldConst points at, so a
    // change made through it is what the renderer reads. The statistic's number is used as the
    // index unchecked here, so it has to be below kWorldStatisticTypeCount.
    WorldStatisticData& Data(WorldStatisticType statistic)
    {
        return worldConst.worldStatistics.statistics[static_cast<int32_t>(statistic)];
    }

    // Derives all four string ids from one key: "Kills" gives "Kills" for both names, "Kills_Team"
    // and "Kills_Player". As the name and the short name are equal, the expected texts don't tell
    // which of the two a line used.
    void Describe(WorldStatisticType statistic, const std::string& key)
    {
        WorldStatisticData& data = Data(statistic);
        data.name = StringId(key.c_str());
        data.shortName = StringId(key.c_str());
        data.teamDescription = StringId((key + "_Team").c_str());
        data.playerDescription = StringId((key + "_Player").c_str());
    }

    // Draws the card once and returns its texts in the order they were queued. Tests that call it
    // repeatedly compare the whole list, so they rely on a draw not keeping the texts of the one
    // before.
    Strings Texts(const InfoCardTestBed::Fill& fill)
    {
        card.Draw(fill, Rect(0, 0, 600, 1000));
        return card.recording.TextStrings();
    }

    // A statistic no other names as a sub-statistic here.
    static constexpr WorldStatisticType kTakedowns = WorldStatisticType::HeroDeaths;

    OutputCapture output;
    // Has to stand before worldConstGlobal, which takes its address, and so outlives it when the
    // fixture is destroyed.
    WorldConst worldConst;
    ScopedGlobal<WorldConst> worldConstGlobal{g_worldConst, &worldConst};
    InfoCardTestBed card;
    WorldStatisticValues players;
    WorldTeamStatisticValues teams;
};
} // namespace

TEST_F(GameInfoCardWorldStatisticRendererTest, ValuesAreRoundedHalvesUpward)
{
    struct Case
    {
        float value;
        const char* text;
    };
    // A half goes toward positive infinity, not away from zero, as floor(value + 0.5) gives it:
    // 2.5 becomes 3, but -2.5 becomes floor(-2.0) = -2. The halves listed are exact in a float, so
    // no representation error decides these cases.
    const Case cases[] = {{2.5f, "3"}, {2.49f, "2"}, {0.0f, "0"}, {-2.5f, "-2"}, {1234.5f, "1235"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        (*players.FindPlayerRow(3))[WorldStatisticType::HeroKills] = c.value;
        // Kills has no sub-statistics, so the whole card is the title, the total's label and the
        // value.
        EXPECT_EQ(Texts([this](GameInfoCardRenderer& r) {
                      GameInfoCardWorldStatisticRenderer::RenderPlayerStatistic(r, players, 3,
                                                                                WorldStatisticType::HeroKills);
                  }),
                  Strings({"Kills", "Total:", c.text}));
    }
    EXPECT_TRUE(output.Reports().empty());
}

TEST_F(GameInfoCardWorldStatisticRendererTest, TheTeamAndPlayerFormsDifferOnlyInTheirValues)
{
    (*players.FindPlayerRow(2))[WorldStatisticType::HeroKills] = 4.0f;
    (*players.FindPlayerRow(2))[WorldStatisticType::HeroKillAssists] = 7.0f;
    // The team's numbers differ from the player's 4 and 7, so a form that read the other's values
    // would show the wrong total: 10 + 21 = 31 here against 4 + 7 = 11 above.
    teams.AddToTeam(WorldStatisticType::HeroKills, 1, 10.0f);
    teams.AddToTeam(WorldStatisticType::HeroKillAssists, 1, 21.0f);
    EXPECT_EQ(Texts([this](GameInfoCardRenderer& r) {
                  GameInfoCardWorldStatisticRenderer::RenderPlayerStatistic(r, players, 2, kTakedowns);
              }),
              Strings({"Takedowns", "Total:", "11", "Kills:", "4", "Assists:", "7"}));
    EXPECT_EQ(Texts([this](GameInfoCardRenderer& r) {
                  GameInfoCardWorldStatisticRenderer::RenderTeamStatistic(r, teams, 1, kTakedowns);
              }),
              Strings({"Takedowns", "Total:", "31", "Kills:", "10", "Assists:", "21"}));
    EXPECT_TRUE(output.Reports().empty());
}

TEST_F(GameInfoCardWorldStatisticRendererTest, SubStatisticLinesStandOutsideAnySection)
{
    // The total's section ends with its gap; the sub-statistics' lines follow without one.
    const int32_t gap = 7;
    // A gap other than zero makes an extra one visible: a single stray gap would turn the expected
    // difference of 40 into 47.
    card.def.sectionVerticalGap = gap;
    // Both cards have a title and a total, so subtracting their heights cancels these and the
    // total's gap, and leaves what the sub-statistics add.
    const Size plain = card.Measure([this](GameInfoCardRenderer& r) {
        GameInfoCardWorldStatisticRenderer::RenderPlayerStatistic(r, players, 0, WorldStatisticType::HeroKills);
    });
    const Size compound = card.Measure([this](GameInfoCardRenderer& r) {
        GameInfoCardWorldStatisticRenderer::RenderPlayerStatistic(r, players, 0, kTakedowns);
    });
    // Two lines of the test bed's 20-pixel font, and no gap after them.
    EXPECT_EQ(compound.height - plain.height, 2 * 20);
}

TEST_F(GameInfoCardWorldStatisticRendererTest, TheGuideExplainsEachSubStatisticBelowADivider)
{
    // The last argument chooses the description: true takes the team's, false the player's. It
    // holds for the sub-statistics too, as "Side's kills" shows.
    EXPECT_EQ(
        Texts([](GameInfoCardRenderer& r) {
            GameInfoCardWorldStatisticRenderer::RenderStatisticGuide(r, kTakedowns, true);
        }),
        Strings({"Takedowns", "Heroes the side took down", "Kills", "Side's kills", "Assists", "Side's assists"}));
    // One divider for each of the two sub-statistics. This is counted before the next draw, whose
    // recording is expected to hold none.
    EXPECT_EQ(card.recording.BrushesOf("Divider").size(), 2u);
    EXPECT_EQ(Texts([](GameInfoCardRenderer& r) {
                  GameInfoCardWorldStatisticRenderer::RenderStatisticGuide(r, WorldStatisticType::HeroKills, false);
              }),
              Strings({"Kills", "Your kills"}));
    EXPECT_TRUE(card.recording.BrushesOf("Divider").empty());
    EXPECT_TRUE(output.Reports().empty());
}

TEST_F(GameInfoCardWorldStatisticRendererTest, ATypeOutsideTheStatisticsIsReportedAndAddsNothing)
{
    // The count is the first index past the last statistic, so this is the smallest value that has
    // to be refused.
    const WorldStatisticType outside = static_cast<WorldStatisticType>(kWorldStatisticTypeCount);
    EXPECT_EQ(Texts([this, outside](GameInfoCardRenderer& r) {
                  GameInfoCardWorldStatisticRenderer::RenderPlayerStatistic(r, players, 0, outside);
                  GameInfoCardWorldStatisticRenderer::RenderTeamStatistic(r, teams, 0, outside);
                  GameInfoCardWorldStatisticRenderer::RenderStatisticGuide(r, outside, true);
              }),
              Strings());
    // One assert for each of the three calls, so each form checks the type itself and the card
    // goes on after a refusal.
    EXPECT_EQ(output.Asserts(), Strings({"IsIndexValid(i)", "IsIndexValid(i)", "IsIndexValid(i)"}));
    output.Clear();
}

TEST_F(GameInfoCardWorldStatisticRendererTest, BothPassesGiveOneSizeAndAllocateNothing)
{
    // One fill serves both passes, so a difference in size can only come from the pass and not
    // from the content.
    const InfoCardTestBed::Fill fill = [this](GameInfoCardRenderer& r) {
        GameInfoCardWorldStatisticRenderer::RenderTeamStatistic(r, teams, 0, kTakedowns);
        GameInfoCardWorldStatisticRenderer::RenderStatisticGuide(r, kTakedowns, false);
    };
    const Size measured = card.Measure(fill);
    EXPECT_EQ(card.Draw(fill, Rect(0, 0, 600, 1000)), measured);
    if (!ScopedAllocationCount::IsAvailable())
        GTEST_SKIP() << "no allocation counter in this build";
    // Counting starts after the card was measured and drawn once, so memory acquired by those
    // first passes doesn't count. The comparison of sizes above has already run where the counter
    // isn't available.
    ScopedAllocationCount count(ScopedAllocationCount::Scope::ProgramOnly);
    card.Measure(fill);
    EXPECT_EQ(count.Count(), 0u);
}

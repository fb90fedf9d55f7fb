// The duel window on the duel top bar over a client of the shipped duel, with the HUD's shipped
// definitions: each kill limit by its render type with its icon (pips for the hero and structure
// kills, bars with the threshold for the minion kills), kills above the threshold keeping the bars
// and pips full, a target's bar only while it is detected, a script of one kill limit hiding the
// other panels and saying so once, a spectator's underlays only, the tips of the duel bar, a
// panel's card with its threshold, and a definition of two score panels refused.
#include "Game/Window/Hud/DuelWindow/DuelWindow.h"

#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/World/Script/DuelWorldScript.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/TopBarHudScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
// Checks what the duel window draws by rendering either whole HUD frames or one panel part alone,
// then reading back the brushes and texts that the recording painter kept. The constructor starts
// the duel mode and empties the capture, so a test's own reports are what its final checks see.
// Tests provoke their cases by changing the live script definition or the client's fields, which
// take effect at the next drawing. The last test works on a window of its own and on definition
// data instead of drawings.
class DuelWindowTest : public TopBarHudScreen
{
protected:
    DuelWindowTest()
    {
        strings.LoadTable(ShippedEnglishStrings());
        StartMode("Highmoor_Duel", 1);
        // Drops whatever loading and starting reported. The tests expect no reports, or exactly
        // one error, and a message left over from the start would break those counts.
        capture.Clear();
    }

    DuelWindow& Duel() { return TopBar().GetDuelTopBar().GetDuelWindow(); }
    // A mutable reference into the running world's script, so shortening its kill limits changes
    // what the HUD's window reads on the next frame. It needs a started duel mode, since the
    // script is dereferenced unchecked.
    DuelWorldScript& Script() { return *world.GetScript()->GetDuelWorldScript(); }

    // The brushes of the name drawn inside the area by the last frame.
    std::vector<RecordingPainter::DrawnBrush> DrawnIn(const char* name, const Rect& area) const
    {
        std::vector<RecordingPainter::DrawnBrush> inside;
        // The brush's top left corner decides: one that starts inside and reaches beyond the area
        // counts, while one that starts outside does not, even if it overlaps. This keeps the
        // brushes of neighbouring panels apart.
        for (const RecordingPainter::DrawnBrush& each : screen->painter.BrushesOf(name))
            if (area.Contains(Point(each.rect.left, each.rect.top)))
                inside.push_back(each);
        return inside;
    }

    // Draws the panel's parts through the calls given, on a frame of their own.
    template <typename Draw>
    void DrawAlone(Draw draw)
    {
        // Starting a frame begins a new record, so a test may call this repeatedly and count the
        // brushes of the latest call alone. Results to be compared across calls must be copied out
        // first.
        screen->painter.Start(screen->bed.Root().Area());
        draw(screen->painter.painter);
        screen->painter.Finish();
    }

    Entity* EnemyHero() const
    {
        // Slots may be empty, hence the null check. The first player found on team 1 decides the
        // result, and callers must still check it, as there may be no such player.
        for (int32_t i = 0; i < WorldPlayers::kMaxPlayerCount; ++i)
        {
            const Entity* player = world.Players().GetPlayer(i);
            if (player != nullptr && player->IPlayer()->teamIndex == 1)
                return player->IPlayer()->avatar.Hero();
        }
        return nullptr;
    }

    ScopedStringSystem strings;
};
} // namespace

TEST_F(DuelWindowTest, EachKillLimitShowsByItsRenderTypeWithItsIcon)
{
    ASSERT_TRUE(TopBar().GetDuelTopBar().IsVisible());
    const DuelWorldScriptDef::KillLimitDefs& limits = Script().GetDef().killLimitDefs;
    // The table of cases below is indexed together with the kill limits and panels, so another
    // count has to stop the test here.
    ASSERT_EQ(limits.Count(), 3);
    screen->Render();
    struct Case
    {
        const char* icon;
        // Counted over both sides of the panel: a limit of 3 gives 3 + 3 = 6 underlays, a limit of
        // 2 gives 4.
        int32_t pipUnderlays;
        int32_t barUnderlays;
        const char* threshold;
    };
    // Hero kills of 3 and structure kills of 2 as pips a side; minion kills of 15 as bars.
    const Case cases[] = {{"HudDuel_HeroKills", 6, 0, nullptr},
                          {"HudDuel_StructureKills", 4, 0, nullptr},
                          {"HudDuel_MinionKills", 0, 2, "15"}};
    for (int32_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        const DuelScorePanel& panel = Duel().ScorePanel(i);
        ASSERT_TRUE(panel.IsVisible());
        const Rect& area = panel.Area();
        EXPECT_EQ(DrawnIn("HudDuel_ScoreUnderlay", area).size(), 1u);
        EXPECT_EQ(static_cast<int32_t>(DrawnIn("HudDuel_PipUnderlay", area).size()), cases[i].pipUnderlays);
        EXPECT_TRUE(DrawnIn("HudDuel_Pip", area).empty()) << "no kills yet";
        EXPECT_EQ(static_cast<int32_t>(DrawnIn("Hud_UnitBar_Progress_Underlay", area).size()), cases[i].barUnderlays);
        EXPECT_EQ(DrawnIn(cases[i].icon, area).size(), 1u);
    }
    const std::vector<std::string> texts = screen->painter.TextStrings();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "15"), texts.end()) << "the progress bars' threshold";
    // The streamed message is evaluated just on failure, when the list has an entry, so indexing
    // its first element is valid.
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(DuelWindowTest, KillsAboveTheThresholdKeepTheBarsAndThePipsFull)
{
    DuelScorePanel& panel = Duel().ScorePanel(0);
    struct PipCase
    {
        int32_t kills;
        size_t lit;
    };
    // The lit pips are the kills bounded by the limit of 3: 2 kills light 2, 7 kills light 3. The
    // underlays stay at 3 whatever the kills.
    for (const PipCase& each : {PipCase{0, 0}, PipCase{2, 2}, PipCase{3, 3}, PipCase{7, 3}})
    {
        SCOPED_TRACE(each.kills);
        DrawAlone([&](Painter& painter) { panel.RenderPipBar(painter, each.kills, 3, false); });
        EXPECT_EQ(screen->painter.BrushesOf("HudDuel_PipUnderlay").size(), 3u);
        EXPECT_EQ(screen->painter.BrushesOf("HudDuel_Pip").size(), each.lit);
    }
    // The width of the bar's missing part at a kill count, of 15, and the texts it writes.
    struct Drawn
    {
        int32_t missing = 0;
        std::vector<std::string> texts;
    };
    const auto barAt = [&](int32_t kills) {
        DrawAlone([&](Painter& painter) { panel.RenderProgressBar(painter, kills, 15, true); });
        Drawn drawn;
        // Widths are summed, so no missing brush at all gives 0 and several pieces count as one
        // part.
        for (const RecordingPainter::DrawnBrush& part : screen->painter.BrushesOf("Hud_UnitBar_Progress_Missing"))
            drawn.missing += part.rect.right - part.rect.left;
        drawn.texts = screen->painter.TextStrings();
        return drawn;
    };
    const Drawn full = barAt(15);
    EXPECT_EQ(full.missing, 0);
    // At 5 of 15 something must be missing. Without this check, the zero widths would also pass if
    // the brush were not drawn under this name.
    EXPECT_GT(barAt(5).missing, 0);
    const Drawn beyond = barAt(40);
    EXPECT_EQ(beyond.missing, 0);
    EXPECT_EQ(beyond.texts, full.texts) << "the value held at the threshold";
    // Shows that the texts do follow the kills, which gives the equality of the texts at 15 and 40
    // its meaning.
    EXPECT_NE(barAt(5).texts, full.texts);
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(DuelWindowTest, ATargetsBarShowsOnlyWhileTheTargetIsDetected)
{
    Entity* enemyHero = EnemyHero();
    ASSERT_NE(enemyHero, nullptr);
    DuelScorePanel& panel = Duel().ScorePanel(0);
    // Two refusals share one frame: a hero the client has not detected, and a null target, which
    // must be accepted and draw nothing.
    DrawAlone([&](Painter& painter) {
        panel.RenderLowestHealth(painter, enemyHero, false);
        panel.RenderLowestHealth(painter, nullptr, true);
    });
    EXPECT_TRUE(screen->painter.BrushesOf("Hud_UnitBar_Progress_Underlay").empty()) << "in the fog, and no target";
    // The one change between the two frames, so the bar that appears next is due to the detection.
    client.detectedUnits.push_back(enemyHero);
    DrawAlone([&](Painter& painter) { panel.RenderLowestHealth(painter, enemyHero, false); });
    const std::vector<RecordingPainter::DrawnBrush> bars = screen->painter.BrushesOf("Hud_UnitBar_Progress_Underlay");
    ASSERT_EQ(bars.size(), 1u);
    const Rect& area = panel.Area();
    EXPECT_GT(bars[0].rect.left, (area.left + area.right) / 2) << "the enemy's side";
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(DuelWindowTest, AScriptOfOneKillLimitHidesTheOtherPanelsAndSaysSoOnce)
{
    DuelWorldScriptDef::KillLimitDefs& limits = Script().GetDef().killLimitDefs;
    // Entries are taken from the back, so the limit that remains is the first, the hero kills,
    // whose icon is looked for below.
    while (limits.Count() > 1)
        limits.PopBack();
    // Two frames, because a single one could not tell a message given once from one given on every
    // frame.
    screen->Render();
    screen->Render();
    EXPECT_TRUE(Duel().ScorePanel(0).IsVisible());
    EXPECT_FALSE(Duel().ScorePanel(1).IsVisible());
    EXPECT_FALSE(Duel().ScorePanel(2).IsVisible());
    // Searched over the whole window, so an underlay still drawn by a hidden panel would raise the
    // count above 1.
    EXPECT_EQ(DrawnIn("HudDuel_ScoreUnderlay", Duel().Area()).size(), 1u);
    EXPECT_EQ(DrawnIn("HudDuel_HeroKills", Duel().Area()).size(), 1u);
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
    ASSERT_EQ(capture.Errors().size(), 1u) << "once, not every frame";
    EXPECT_NE(capture.Errors()[0].find("1 kill limits"), std::string::npos) << capture.Errors()[0];
}

TEST_F(DuelWindowTest, ASpectatorSeesTheUnderlaysOnly)
{
    // With -1 for both player and team the client has no side of its own. The match itself runs on
    // unchanged.
    client.activePlayerIndex = -1;
    client.activeTeamIndex = -1;
    screen->Render();
    EXPECT_EQ(DrawnIn("HudDuel_ScoreUnderlay", Duel().Area()).size(), 3u);
    for (const char* drawn : {"HudDuel_PipUnderlay", "Hud_UnitBar_Progress_Underlay", "HudDuel_HeroKills"})
        EXPECT_TRUE(DrawnIn(drawn, Duel().Area()).empty()) << drawn;
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(DuelWindowTest, TheDuelBarsTipsPointAtTheWindowAndItsPanels)
{
    struct Case
    {
        UiTipType tip;
        const Window* answer;
    };
    const Case cases[] = {{UiTipType::HudDuelTopBar, &Duel()},
                          {UiTipType::HudDuelTopBarVictory0, &Duel().ScorePanel(0)},
                          {UiTipType::HudDuelTopBarVictory1, &Duel().ScorePanel(1)},
                          {UiTipType::HudDuelTopBarVictory2, &Duel().ScorePanel(2)},
                          {UiTipType::HudSiegeTopBar, nullptr}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(ToString(each.tip));
        UiTipHighlightAreaQuery query(each.tip);
        // The search starts at the HUD, so the path down to the duel window is tested too. The
        // last case asks for another mode's tip, which must stay unanswered while the duel bar is
        // up.
        hud->FindUiTipHighlightArea(query);
        if (each.answer == nullptr)
        {
            EXPECT_FALSE(query.HasHighlightArea());
            continue;
        }
        ASSERT_TRUE(query.HasHighlightArea());
        EXPECT_EQ(query.HighlightArea(), each.answer->Area());
        // Compared besides the area, since another window covering the same place would give an
        // equal area.
        EXPECT_EQ(query.AnsweringWindow(), each.answer);
    }
}

TEST_F(DuelWindowTest, APanelsCardNamesItsKillLimitWithItsThreshold)
{
    DuelScorePanel& panel = Duel().ScorePanel(0);
    GameInfoCard card;
    screen->painter.Start(screen->bed.Root().Area());
    WindowRenderContext context;
    context.painter = &screen->painter.painter;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    // The painter's frame is opened first, then the renderer's, and the card is filled inside
    // both. They are closed in the reverse order, and the texts are read after that.
    renderer.BeginRenderToWindow(1.0f, 1.0f, Rect(0, 0, 600, 400), context);
    panel.FillGameInfoCard(card, Point(panel.Area().left + 1, panel.Area().top + 1));
    EXPECT_EQ(renderer.GetAnchorType(), GameInfoCardAnchorType::Bottom);
    EXPECT_EQ(renderer.GetAnchorArea(), panel.Area());
    renderer.EndRenderToWindow();
    screen->painter.Finish();
    const WorldScriptKillLimitDef& limit = Script().GetDef().killLimitDefs[0];
    ASSERT_TRUE(limit.infoCardDescriptionIncludesThreshold);
    DynamicString description;
    limit.infoCardDescription.Format(description, "3");
    // Makes sure the formatted description really shows the threshold, otherwise finding a 3 in
    // the drawn texts would prove nothing about it.
    ASSERT_NE(std::string(description.GetBuffer()).find('3'), std::string::npos) << description.GetBuffer();
    const std::string title = limit.infoCardTitle.GetText();
    ASSERT_FALSE(title.empty());
    const std::vector<std::string> texts = screen->painter.TextStrings();
    std::string written;
    for (const std::string& text : texts)
        written += text + " ";
    EXPECT_NE(std::find(texts.begin(), texts.end(), title), texts.end()) << written;
    // The description may wrap over lines; its words come in order.
    EXPECT_NE(written.find(std::string(description.GetBuffer()).substr(0, 8)), std::string::npos) << written;
    EXPECT_NE(written.find('3'), std::string::npos) << written;
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(DuelWindowTest, ADefinitionOfTwoScorePanelsIsReportedAndLeavesThePanelsAsTheyWere)
{
    DuelWindow other(nullptr);
    // A marker set before loading: if the refused definition touched this panel's brush, the name
    // would no longer be there at the end.
    other.ScorePanel(1).GetDef().underlay = BrushId("Earlier");
    const std::string text = ReadWholeFile(std::string(TestPaths::SourceDir()) +
                                           "/Tests/Fuzz/Corpus/WindowDefinitions/duel-window-two-score-panels");
    // Guards the premise: the file is shared with the fuzz corpus, and with another count in it
    // the refusal below would not be tested.
    ASSERT_NE(text.find("scorePanelCount 2"), std::string::npos);
    screen->bed.Data().Write("Window/DuelWindowOfTwo.window", text);
    // Registered under the written file's name without folder and extension. Both steps come
    // before the loading that reads the file into this definition.
    screen->bed.Register(other.GetDef(), "DuelWindowOfTwo");
    screen->bed.LoadAllDefs();
    EXPECT_TRUE(other.GetDef().scorePanelSharedDef.iconLayout.isValid) << "the keys before the count are read";
    // Not even the two panels the file does specify may be taken over, so all three layouts must
    // still be unset.
    for (int32_t i = 0; i < DuelWindowDef::kScorePanelCount; ++i)
        EXPECT_FALSE(other.ScorePanel(i).GetDef().layout.isValid) << i;
    EXPECT_STREQ(other.ScorePanel(1).GetDef().underlay.GetName(), "Earlier");
    // The errors are joined because the count message need not be the first one reported.
    std::string errors;
    for (const std::string& error : capture.Errors())
        errors += error;
    EXPECT_NE(errors.find("scorePanelCount does not have correct count. 2 specified but 3 required."),
              std::string::npos)
        << errors;
}

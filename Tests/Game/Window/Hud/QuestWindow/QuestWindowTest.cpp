// The quest window on the quest window's worlds, across quests' starts and ends: which panels show
// (and none of three in cinematic mode or without a client world), the start glow (only while the
// window watches, for its loop count, only during a quest), the time bar before, during and after
// the last quest, the overview's title, reward and status, the win icons by the number of wins
// (and a list shorter than the wins), the cards, the tips, and the shipped definition read clean.
#include "Game/Window/Hud/QuestWindow/QuestWindow.h"

#include "Core/Render/Brush/BrushAnimationSystem.h"
#include "Core/Time/RealTime.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameSlots.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/World/Script/SkirmishWorldScript.h"
#include "Support/BrushAnimationFiles.h"
#include "Support/OutputCapture.h"
#include "Support/QuestWindowWorlds.h"
#include "Support/ReadWholeFile.h"
#include "Support/RecordingPainter.h"
#include "Support/ScopedGlobal.h"
#include "Support/TestPaths.h"
#include "Support/WholeAreaLayout.h"
#include "Support/WindowTestBed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The glow plays ten frames at 50 a second: a fifth of a second a loop.
constexpr float kGlowLoopSeconds = 0.2f;

// Holds a quest window whose parts are given brushes with telling names, on the worlds and quest
// helpers of the base. Tests move the match with Schedule(), StartCurrentQuest() and
// FinishActiveQuest(), then either ask for visibility or paint one part through Drawn() and
// compare the names.
class QuestWindowTest : public QuestWindowWorlds
{
protected:
    QuestWindowTest()
    {
        bed.Data().Write("Texture/sheet.tga", "not read by the fake textures");
        BrushAnimationText glow;
        glow.framesPerSecond = "50";
        WriteBrushAnimation(bed.Data(), "Glow", glow.Text());
        WriteBrushAnimationManifest(bed.Data(), {"Glow"});
        // Comes after the texture, the animation and its manifest have been written, because the
        // glow named below is looked up among them.
        animations.Setup();
        QuestWindowDef& def = window.GetQuestWindowDef();
        def.questStartGlowLayout = WholeAreaLayout();
        def.questStartGlow.SetName("Glow");
        // Two loops of a fifth of a second: the glow lasts 0.4 seconds from a quest's start.
        def.questStartGlowLoopCount = 2;
        QuestTimeLimitPanelDef& time = window.GetTimeLimitPanel().GetTimeLimitDef();
        time.underlay = BrushId("TimeUnder");
        time.barLayout = WholeAreaLayout();
        // The bars and glows before and during a quest get different brushes, so the drawn names
        // tell which of the two states the panel took.
        time.duringQuestBarRenderData.underlay = BrushId("DuringBar");
        time.duringQuestBarRenderData.hasText = false;
        time.beforeQuestBarRenderData.underlay = BrushId("BeforeBar");
        time.beforeQuestBarRenderData.hasText = false;
        time.glowOverlayLayout = WholeAreaLayout();
        time.beforeQuestGlowOverlay = BrushId("BeforeGlow");
        time.duringQuestGlowOverlay = BrushId("DuringGlow");
        QuestWinPanelSharedDef& wins = window.GetWinPanelSharedDef();
        wins.noWinIcon = BrushId("NoWin");
        // Named from 1, so the icon for a number of wins sits one index lower: Win1 at index 0,
        // Win5 at index 4.
        for (int32_t i = 1; i <= QuestWinPanelSharedDef::kMaxIconCount; ++i)
            wins.icons.PushBack(BrushId(("Win" + std::to_string(i)).c_str()));
        for (QuestWinPanel* panel : {&window.GetFriendlyWinPanel(), &window.GetEnemyWinPanel()})
            panel->GetWinDef().questWinIconLayout = WholeAreaLayout();
        window.SetArea(Rect(0, 0, 340, 88));
        // No definition has been loaded to lay these panels out, so the ones the tests paint or
        // point at get their areas by hand: the time bar at the top, the friendly wins at the left
        // and the enemy wins at the right.
        window.GetTimeLimitPanel().SetArea(Rect(56, 2, 284, 16));
        window.GetFriendlyWinPanel().SetArea(Rect(0, 18, 52, 70));
        window.GetEnemyWinPanel().SetArea(Rect(288, 18, 340, 70));
    }
    // The body of the destructor runs before the members go, so the global still points to the
    // animation system during its teardown.
    ~QuestWindowTest() override { animations.Teardown(); }

    // Whether the time bar, the overview and the sequence show.
    std::vector<bool> Panels()
    {
        return {window.GetTimeLimitPanel().IsVisible(), window.GetOverviewPanel().IsVisible(),
                window.GetSequencePanel().IsVisible()};
    }

    // The names of the test's brushes one paint of the window queued (the glow's frames as
    // "Glow"), in order.
    template <typename Paint>
    Strings Drawn(Paint paint)
    {
        recording.Start();
        // The context carries nothing but the recording painter. The part to paint is the caller's
        // choice, so one helper serves the window's own glow and the single panels.
        WindowRenderContext context;
        context.painter = &recording.painter;
        paint(context);
        recording.Finish();
        Strings drawn;
        for (const RecordingPainter::DrawnBrush& each : recording.drawnBrushes)
        {
            // The frames of the animation have no name in kBrushes, so whatever matches none of
            // the known names is reported as the glow. A brush newly used by a painted panel must
            // be listed there, or it would show up under this name.
            std::string name = "Glow";
            for (const std::string& known : kBrushes)
                if (each.brush == recording.FindBrush(known.c_str()))
                    name = known;
            drawn.push_back(name);
        }
        return drawn;
    }
    Strings Glow()
    {
        // The window paints the glow itself, over its children; calling this one step leaves the
        // panels out of the result.
        return Drawn([&](const WindowRenderContext& context) { window.OnRenderAfterChildren(context); });
    }
    Strings TimeBar()
    {
        return Drawn([&](const WindowRenderContext& context) { window.GetTimeLimitPanel().OnRender(context); });
    }
    Strings WinIcon(QuestWinPanel& panel)
    {
        return Drawn([&](const WindowRenderContext& context) { panel.OnRender(context); });
    }

    // Real time has run past the seconds after the glow's start.
    void WaitPastGlowStart(float seconds) const
    {
        // The glow runs on real time and not on the world's ticks, so the wait has to be a real
        // one. It needs a glow that has started: before that, the start time is -1 and the loop
        // would end without measuring anything.
        const float start = window.QuestStartGlowStartTime();
        while (RealTime::GetSeconds() <= start + seconds)
        {
        }
    }

    // Stands before the recording, which takes its names at construction. A new brush belongs both
    // here and in the definition set up by the constructor.
    const Strings kBrushes = {"TimeUnder", "DuringBar", "BeforeBar", "BeforeGlow", "DuringGlow", "NoWin", "Win1",
                              "Win2", "Win3", "Win4", "Win5", "Icon_Quest_0", "Reward_Quest_0",
                              // The card's title of the quest-win reward.
                              "EntityIcon_Ability_Attack_Melee"};
    GameSlots slots;
    ScopedGlobal<GameSlots> slotsGlobal{g_gameSlots, &slots};
    GameSettings settings;
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &settings};
    WindowTestBed bed;
    // Built on the bed's data as well, so the bed must be declared above it.
    RecordingPainter recording{kBrushes, &bed.Data()};
    BrushAnimationSystem animations;
    ScopedGlobal<BrushAnimationSystem> animationsGlobal{g_brushAnimationSystem, &animations};
    // Declared last and so destroyed first, while the slots, the settings and the animation system
    // it may reach through the globals are still in place.
    QuestWindow window{&hud};
};
} // namespace

TEST_F(QuestWindowTest, ThePanelsFollowTheQuestsAndCinematicModeHidesAllButTheWins)
{
    EXPECT_STREQ(window.Name(), "QuestWindow");
    const Window* const children[] = {&window.GetTimeLimitPanel(), &window.GetOverviewPanel(),
                                      &window.GetSequencePanel(), &window.GetFriendlyWinPanel(),
                                      &window.GetEnemyWinPanel()};
    for (const Window* child : children)
        EXPECT_EQ(child->Parent(), &window) << child->Name();
    // Two quests, so the steps below pass through the wait before a quest twice, the running quest
    // twice, and the state after the last one.
    Schedule(2, 2);
    struct Case
    {
        const char* name;
        std::vector<bool> panels;
    };
    // Checks each phase with cinematic mode off and on, then switches it off again so the next
    // phase starts from the normal state. The win panels must stay visible throughout, unlike the
    // other three.
    auto expect = [&](const Case& each) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(Panels(), each.panels);
        settings.cinematicModeEnabled.SetValue(true);
        EXPECT_EQ(Panels(), (std::vector<bool>{false, false, false}));
        EXPECT_TRUE(window.GetFriendlyWinPanel().IsVisible());
        EXPECT_TRUE(window.GetEnemyWinPanel().IsVisible());
        settings.cinematicModeEnabled.SetValue(false);
    };
    // The flags are the time bar, the overview and the sequence. The last two take turns: the
    // sequence shows while no quest runs, the overview while one does.
    expect({"before the first quest", {true, false, true}});
    StartCurrentQuest();
    expect({"during the first quest", {true, true, false}});
    FinishActiveQuest(0);
    expect({"between the quests", {true, false, true}});
    StartCurrentQuest();
    expect({"during the last quest", {true, true, false}});
    FinishActiveQuest(1);
    // With no quest left there is neither a wait nor a running time to show, so the time bar goes,
    // while the sequence stays.
    expect({"after the last quest the time bar hides", {false, false, true}});

    OutputCapture capture;
    // This query decides for the three panels above alone. A win panel is not one of them, so it
    // is answered with false and an assertion.
    EXPECT_FALSE(window.IsPanelVisible(window.GetFriendlyWinPanel()));
    EXPECT_EQ(capture.Asserts(), Strings{"false"});
    matchClient.world = nullptr;
    EXPECT_EQ(Panels(), (std::vector<bool>{false, false, false})) << "without a client world";
}

TEST_F(QuestWindowTest, TheStartGlowPlaysItsLoopsOnlyWhileWatchingAndDuringAQuest)
{
    // One quest for each part of the test: starting while the window does not watch, while it
    // does, and after it has stopped.
    Schedule(3, 3);
    StartCurrentQuest();
    // The start time is -1 until the window has heard a start, and a quest that starts before
    // StartWatching() leaves it so.
    EXPECT_EQ(window.QuestStartGlowStartTime(), -1.0f) << "not watching";
    EXPECT_EQ(Glow(), Strings());
    FinishActiveQuest(0);

    window.StartWatching();
    window.SetVisible(false);
    // Read before the start, so a start time at or after it can only have been set by this quest.
    const float before = RealTime::GetSeconds();
    StartCurrentQuest();
    EXPECT_GE(window.QuestStartGlowStartTime(), before) << "a hidden window hears the start too";
    window.SetVisible(true);
    EXPECT_EQ(Glow(), Strings{"Glow"});
    // Two loops take 0.4 seconds; the extra 0.05 puts the next paint clearly past the end.
    WaitPastGlowStart(2.0f * kGlowLoopSeconds + 0.05f);
    EXPECT_EQ(Glow(), Strings()) << "both loops have played";
    // The start time is unchanged, yet the glow returns: the loop count is read when painting and
    // not stored at the start. At 1000 loops it would last 200 seconds.
    window.GetQuestWindowDef().questStartGlowLoopCount = 1000;
    EXPECT_EQ(Glow(), Strings{"Glow"}) << "more loops still play";
    FinishActiveQuest(0);
    // The loops are far from used up here, so it is the end of the quest that stops the glow.
    EXPECT_EQ(Glow(), Strings()) << "no glow between quests";

    window.StopWatching();
    // Stopping keeps the last start time instead of setting it back to -1, so the test compares
    // with that value to show the third start went unheard.
    const float last = window.QuestStartGlowStartTime();
    StartCurrentQuest();
    EXPECT_EQ(window.QuestStartGlowStartTime(), last);
}

TEST_F(QuestWindowTest, TheTimeBarShowsTheWaitOrTheQuestsTimeAndOnlyItsUnderlayWhenNoneIsLeft)
{
    Schedule(1, 1);
    EXPECT_EQ(TimeBar(), (Strings{"TimeUnder", "BeforeBar", "BeforeGlow"})) << "the wait for the first quest";
    // Puts the world past the first quest's wait without starting the quest. Neither the bar nor
    // its glow is drawn then, though the panel still draws its underlay.
    world.SetTick(2000);
    EXPECT_EQ(TimeBar(), Strings{"TimeUnder"}) << "the wait is over";
    StartCurrentQuest();
    EXPECT_EQ(TimeBar(), (Strings{"TimeUnder", "DuringBar", "DuringGlow"}));
    GameInfoCard card;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.BeginRenderToNull(1.0f, 1.0f);
    // The card is filled between the begin and end of a render to null, so no painter is needed.
    // The point lies inside the panel, whose area starts at 56, 2. The anchor afterwards shows
    // that the panel did fill the card.
    window.GetTimeLimitPanel().FillGameInfoCard(card, Point(60, 4));
    renderer.EndRenderToNull();
    EXPECT_EQ(renderer.GetAnchorType(), GameInfoCardAnchorType::Bottom);
    EXPECT_EQ(renderer.GetAnchorArea(), window.GetTimeLimitPanel().Area());
}

TEST_F(QuestWindowTest, TheWinIconsCountEachTeamsWins)
{
    Schedule(6, 6);
    struct Case
    {
        int32_t wins;
        const char* icon;
    };
    // The icon follows the wins up to the fifth and stays there: six wins still show Win5.
    const Case cases[] = {{0, "NoWin"}, {1, "Win1"}, {2, "Win2"}, {5, "Win5"}, {6, "Win5"}};
    int32_t won = 0;
    for (const Case& each : cases)
    {
        // The number of wins carries over from case to case, so the cases have to be in rising
        // order. Going from 2 to 5 plays three more quests.
        for (; won < each.wins; ++won)
        {
            StartCurrentQuest();
            FinishActiveQuest(0);
        }
        EXPECT_EQ(window.GetFriendlyWinPanel().Wins(), each.wins);
        EXPECT_EQ(WinIcon(window.GetFriendlyWinPanel()), (Strings{each.icon})) << each.wins;
        // Team 0 wins each quest, so the enemy's panel has to keep the icon for no wins
        // throughout.
        EXPECT_EQ(WinIcon(window.GetEnemyWinPanel()), Strings{"NoWin"}) << each.wins;
    }
    QuestWinPanelSharedDef& shared = window.GetWinPanelSharedDef();
    // Leaves Win1 to Win3. The six wins are limited to the fixed maximum of five and not to the
    // length of the list, so index 4 is asked for, the assertion fires, and the panel falls back
    // to the icon for no wins.
    shared.icons.PopBack();
    shared.icons.PopBack();
    OutputCapture capture;
    EXPECT_EQ(WinIcon(window.GetFriendlyWinPanel()), Strings{"NoWin"}) << "six wins and three icons";
    EXPECT_EQ(capture.Asserts(), Strings{"IsIndexValid(i)"});

    // Without a local player and team, the panel cannot tell which side is the enemy, so no win
    // icon is chosen, not even the one for no wins.
    matchClient.activeTeamIndex = -1;
    matchClient.activePlayerIndex = -1;
    EXPECT_EQ(WinIcon(window.GetEnemyWinPanel()), Strings()) << "no team: the panel's underlay alone";
}

TEST_F(QuestWindowTest, TheWinCardNeedsASkirmishThatRewardsQuestWins)
{
    GameInfoCard card;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    auto fill = [&] {
        // Sets a different anchor first, so finding Bottom afterwards means this very call filled
        // the card and not an earlier one.
        renderer.SetAnchor(GameInfoCardAnchorType::TopLeft, Rect());
        renderer.BeginRenderToNull(1.0f, 1.0f);
        window.GetFriendlyWinPanel().FillGameInfoCard(card, Point(10, 30));
        renderer.EndRenderToNull();
        return renderer.GetAnchorType() == GameInfoCardAnchorType::Bottom;
    };
    {
        // In a scope of its own, so the assertion expected for a world without a skirmish script
        // stays out of the later capture, which has to be clean.
        OutputCapture capture;
        EXPECT_FALSE(fill());
        EXPECT_EQ(capture.Asserts(), Strings{"skirmishScript != NULL"});
    }
    auto* skirmish = new SkirmishWorldScript();
    // The world takes the new script in place of its own. The test keeps the pointer to change the
    // definition below and does not delete it.
    world.ReplaceScript(skirmish);
    OutputCapture capture;
    // A skirmish that names no such ability is a normal setup: there is no card, and the capture
    // must stay clean.
    EXPECT_FALSE(fill()) << "no quest-win ability named";
    skirmish->Def().quests.questVictoryAbility = Named("Ability_Attack_Melee");
    EXPECT_TRUE(fill());
    EXPECT_EQ(renderer.GetAnchorArea(), window.GetFriendlyWinPanel().Area());
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(QuestWindowTest, TheOverviewShowsTheRunningQuestsTitleRewardAndStatus)
{
    Schedule(2, 2);
    QuestOverviewPanel& overview = window.GetOverviewPanel();
    QuestTitlePanel& title = overview.GetTitlePanel();
    auto name = [&] {
        // The preset text makes the empty result below mean that the label wrote an empty string,
        // rather than nothing at all.
        char text[64] = "unset";
        title.GetNameLabel().GetText(text, sizeof(text));
        return std::string(text);
    };
    // Paints the status panel alone. What it draws is up to the quest's behaviour, so the tests
    // count the calls that reach the behaviour instead of looking at brushes.
    auto statusFrame = [&] {
        recording.Start();
        WindowRenderContext context;
        context.painter = &recording.painter;
        overview.GetStatusPanel().OnRender(context);
        recording.Finish();
    };
    EXPECT_EQ(title.GetIconPanel().UnderlayBrush(), nullptr);
    EXPECT_EQ(overview.GetRewardPanel().UnderlayBrush(), nullptr);
    EXPECT_EQ(name(), "");
    statusFrame();
    EXPECT_EQ(behaviors[0].statusPanelRenderCount, 0) << "no quest runs";
    // The casts give the list one element type, which the loop over a braced list needs.
    for (Window* panel : {static_cast<Window*>(&title), static_cast<Window*>(&overview.GetStatusPanel()),
                          static_cast<Window*>(&overview.GetRewardPanel())})
    {
        // A new card for each panel, so no anchor is carried from one panel to the next.
        GameInfoCard card;
        card.GetRenderer().BeginRenderToNull(1.0f, 1.0f);
        panel->FillGameInfoCard(card, Point());
        card.GetRenderer().EndRenderToNull();
        EXPECT_NE(card.GetRenderer().GetAnchorType(), GameInfoCardAnchorType::Bottom) << panel->Name();
    }

    StartCurrentQuest();
    EXPECT_EQ(title.GetIconPanel().UnderlayBrush(), recording.FindBrush("Icon_Quest_0"));
    EXPECT_EQ(overview.GetRewardPanel().UnderlayBrush(), recording.FindBrush("Reward_Quest_0"));
    statusFrame();
    EXPECT_EQ(behaviors[0].statusPanelRenderCount, 1);
    settings.cinematicModeEnabled.SetValue(true);
    statusFrame();
    // The quest is still running, so the unchanged count of 1 comes from cinematic mode alone.
    EXPECT_EQ(behaviors[0].statusPanelRenderCount, 1) << "cinematic mode";
    settings.cinematicModeEnabled.SetValue(false);
    for (Window* panel : {static_cast<Window*>(&title), static_cast<Window*>(&overview.GetStatusPanel()),
                          static_cast<Window*>(&overview.GetRewardPanel())})
    {
        GameInfoCard card;
        card.GetRenderer().BeginRenderToNull(1.0f, 1.0f);
        panel->FillGameInfoCard(card, Point());
        card.GetRenderer().EndRenderToNull();
        EXPECT_EQ(card.GetRenderer().GetAnchorType(), GameInfoCardAnchorType::Bottom) << panel->Name();
        EXPECT_EQ(card.GetRenderer().GetAnchorArea(), panel->Area()) << panel->Name();
    }

    matchClient.world = nullptr;
    OutputCapture capture;
    // The quest started above is reached through the client's world. Without it the reward panel
    // has no brush to give and asserts once for this one query.
    EXPECT_EQ(overview.GetRewardPanel().UnderlayBrush(), nullptr);
    EXPECT_EQ(capture.Asserts(), Strings{"worldClient != NULL"});
}

TEST_F(QuestWindowTest, EachTipIsAnsweredByTheWindowThatShowsItsControl)
{
    struct Case
    {
        UiTipType tip;
        const Window* window;
    };
    // Some windows answer for two tips: the time bar for the wait and for the running quest, the
    // friendly win panel for its wins and for the bounty. The last tip belongs to no part of this
    // window and must be left unanswered.
    const Case cases[] = {
        {UiTipType::HudSiegeTopBar, &window},
        {UiTipType::HudSiegeNextQuestTimerBar, &window.GetTimeLimitPanel()},
        {UiTipType::HudSiegeActiveQuestTimerBar, &window.GetTimeLimitPanel()},
        {UiTipType::HudSiegeQuestFriendlyWinIndicator, &window.GetFriendlyWinPanel()},
        {UiTipType::HudSiegeQuestBountyIndicator, &window.GetFriendlyWinPanel()},
        {UiTipType::HudSiegeQuestEnemyWinIndicator, &window.GetEnemyWinPanel()},
        {UiTipType::HudSiegeActiveQuestTitle, &window.GetOverviewPanel().GetTitlePanel()},
        {UiTipType::HudSiegeActiveQuestRewardIcon, &window.GetOverviewPanel().GetRewardPanel()},
        {UiTipType::HudSiegeActiveQuestState, &window.GetOverviewPanel().GetStatusPanel()},
        {UiTipType::HudSiegeNextQuestIcon, &window.GetSequencePanel().GetSlot(2)},
        {UiTipType::HudMenuButton, nullptr},
    };
    OutputCapture capture;
    for (const Case& each : cases)
    {
        UiTipHighlightAreaQuery query(each.tip);
        // The query always goes to the quest window, which passes it on; the answering window may
        // be a panel several levels down.
        window.FillUiTipHighlightArea(query);
        EXPECT_EQ(query.AnsweringWindow(), each.window) << ToString(each.tip);
        EXPECT_EQ(query.HasHighlightArea(), each.window != nullptr) << ToString(each.tip);
        // Without an answering window there is no area to compare.
        if (each.window != nullptr)
        {
            EXPECT_EQ(query.HighlightArea(), each.window->Area()) << ToString(each.tip);
        }
    }
    // Covers the tip nobody answers too: leaving a query open is not an error.
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST(QuestWindowDefTest, TheShippedDefinitionReadsClean)
{
    WindowTestBed bed;
    // Stands before the window is built and its definition read, so a report from either counts.
    OutputCapture capture;
    QuestWindow window(nullptr);
    // The name has to match the file written below. Both the registration and the file must be in
    // place before LoadAllDefs().
    bed.Register(window.GetQuestWindowDef(), "QuestWindow");
    bed.Data().Write("Window/QuestWindow.window", ReadWholeFile(std::string(TestPaths::SourceDir()) +
                                                                "/Tests/Fuzz/Corpus/WindowDefinitions/quest-window"));
    bed.LoadAllDefs();
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
    EXPECT_TRUE(window.GetDef().layout.isValid);
    // The checks from here on look at values deep in the definition. A clean read alone would not
    // show that the nested blocks reached the panels they belong to.
    EXPECT_EQ(window.GetQuestWindowDef().questStartGlowLoopCount, 2);
    // Five icons, one for each number of wins the panel tells apart.
    EXPECT_EQ(window.GetWinPanelSharedDef().icons.Count(), QuestWinPanelSharedDef::kMaxIconCount);
    EXPECT_EQ(window.GetSequencePanel().GetSequenceDef().currentQuestPanelIndex, 1);
    for (int32_t i = 0; i < QuestSequencePanel::kSlotCount; ++i)
        EXPECT_TRUE(window.GetSequencePanel().GetSlot(i).GetDef().layout.isValid) << i;
    const QuestStatusPanelCommonDef& common = window.GetOverviewPanel().GetStatusPanel().GetStatusDef().commonDef;
    EXPECT_STREQ(common.icon.underlays[static_cast<int32_t>(QuestObjectiveType::Enemy)].GetName(),
                 "HudQuest_EnemyUnderlay");
    EXPECT_TRUE(common.oneIconTwoBars.secondaryBarLayout.isValid);
}

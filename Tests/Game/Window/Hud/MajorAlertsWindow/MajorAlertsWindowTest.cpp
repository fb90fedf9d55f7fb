// The major alerts window on a match of two heroes: which alerts the kill signals raise (first
// blood, multi kills against the threshold, streaks, aces, types the world script disallows), a
// creep's death passed over without a report, the quests' alerts (only for a quest that asks for
// them) with their result sounds, the queue's order with alerts that go to the front,
// the start's sounds and the end on match time, and the texts and icons drawn around the measured
// text.
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertsWindow.h"

#include "Core/Render/Brush/BrushState.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Quest/QuestEntity.h"
#include "Game/Entity/Quest/QuestEntityDef.h"
#include "Game/World/WorldConst.h"
#include "Support/FakeWorldClient.h"
#include "Support/FakeWorldScript.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPainter.h"
#include "Support/ScopedStringSystem.h"
#include "Support/TwoHeroMatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Allows every alert type but those a test lists.
class AlertScript : public FakeWorldScript
{
public:
    // Invalid is refused even while the list is empty. The list is searched on each call, so a
    // test can change it between two signals.
    bool IsMajorAlertTypeEnabled(MajorAlertType type) const override
    {
        return type != MajorAlertType::Invalid &&
               std::find(disallowed.begin(), disallowed.end(), type) == disallowed.end();
    }
    std::vector<MajorAlertType> disallowed;
};
} // namespace

// Seats the viewer as the first player on team 0 and gives every alert type the same simple
// definition, so that a test sets only what it is about. The two kill thresholds live in the
// global g_worldConst; they are saved before the constructor changes them and put back in the
// destructor, or later tests would run with the values set here.
class MajorAlertsWindowTest : public TwoHeroMatch
{
protected:
    MajorAlertsWindowTest()
        : savedMultiKill(g_worldConst->attack.multiKillMinAlertTriggerAmount)
        , savedStreak(g_worldConst->attack.killStreakMinAlertTriggerAmount)
    {
        // With 2 as the threshold, a multiKill of 1 falls through to the streak check and a
        // multiKill of 2 already raises MultiKill2.
        g_worldConst->attack.multiKillMinAlertTriggerAmount = 2;
        g_worldConst->attack.killStreakMinAlertTriggerAmount = 3;
        StartHeroes("Hero_Marrowind", "Hero_Sedgeborn", [](Entity&) {});
        // The pointer is kept so that tests can change the disallowed list after the world has
        // been given the script.
        script = new AlertScript();
        other.ReplaceScript(script);
        client.world = &other;
        client.activePlayerIndex = kFirstPlayer;
        client.activeTeamIndex = 0;
        // The hero exists only after StartHeroes, so this line has to follow it.
        client.heroUnit = Hero(other, kFirstPlayer);
        window.SetClient(&client);
        strings.LoadTable({{"Kill", "{0} killed {1}"}, {"Line", "{0} line"}, {"Other", "Their {0}"}});
        // The index in the alerts array is the number of the MajorAlertType; QueuedTypes counts on
        // that when it turns a definition back into its type.
        for (int32_t i = 0; i < kMajorAlertTypeCount; ++i)
        {
            MajorAlertDef& alert = window.GetDef().alerts[i];
            alert.textData.friendlyText = StringId("Line");
            alert.textData.enemyText = StringId("Other");
            alert.primaryEntityData.usesEntity = true;
            // The primary entity's name fills {0}, so a friendly alert reads "<name> line". The
            // secondary entity is used but stays out of the texts until a test gives it a
            // location.
            alert.primaryEntityData.nameRenderLocation = MajorAlertNameRenderLocation::PrimaryText;
            alert.secondaryEntityData.usesEntity = true;
            alert.secondaryEntityData.nameRenderLocation = MajorAlertNameRenderLocation::None;
            alert.alertLifetime = 3.0f;
        }
    }
    ~MajorAlertsWindowTest() override
    {
        // Alerts point to entities of the match, so the queue is emptied before the worlds are
        // torn down. The capture lives until the end of the body and so takes in whatever the
        // teardown reports.
        window.ClearAlerts();
        g_worldConst->attack.multiKillMinAlertTriggerAmount = savedMultiKill;
        g_worldConst->attack.killStreakMinAlertTriggerAmount = savedStreak;
        OutputCapture capture;
        TeardownWorlds();
    }

    // The second hero killed by the first one's player, with the kill's fields.
    GameSignal HeroKill(bool firstBlood, int32_t multiKill, int32_t streak, bool ace) const
    {
        GameSignal signal(GameSignalType::UnitKilled);
        signal.entity = Hero(other, kSecondPlayer);
        signal.killerUnit = Hero(other, kFirstPlayer);
        signal.killerPlayer = other.Players().GetPlayer(kFirstPlayer);
        // This flag makes the signal a hero kill for the window; the creep test leaves it unset on
        // a signal about the very same hero.
        signal.isHeroKill = true;
        signal.isFirstHeroKill = firstBlood;
        // The counts go in unfiltered: comparing them with the thresholds is left to the window.
        signal.multiKill = multiKill;
        signal.killStreak = streak;
        signal.areAllTeamHeroesDead = ace;
        return signal;
    }

    // The types of the queued alerts, front first.
    std::vector<MajorAlertType> QueuedTypes()
    {
        std::vector<MajorAlertType> types;
        for (int32_t i = 0; i < window.AlertCount(); ++i)
        {
            const MajorAlertDef* def = window.GetAlert(i).def;
            // Subtracting the first element's address gives the index and with it the type. This
            // holds only for definitions inside the window's own array, so tests that queue a
            // local MajorAlertDef must not call this method.
            types.push_back(static_cast<MajorAlertType>(def - &window.GetDef().alerts[0]));
        }
        return types;
    }

    // Runs the client world's clock on by ticks.
    void Advance(int32_t ticks)
    {
        for (int32_t i = 0; i < ticks; ++i)
            Run(1);
    }

    int32_t savedMultiKill;
    int32_t savedStreak;
    // Members are destroyed in reverse order, so the window goes first, then the client it points
    // to, and the strings last. Keep this order when adding members.
    ScopedStringSystem strings;
    AlertScript* script = nullptr;
    FakeWorldClient client;
    MajorAlertsWindow window;
};

// A kill raises at most one kill alert, and the ace is judged separately and queued behind it.
// That is why disallowing NormalKill still leaves Ace, and disallowing Ace still leaves
// MultiKill2.
TEST_F(MajorAlertsWindowTest, KillSignalsRaiseTheirAlertsWhenTheScriptAllowsThem)
{
    using T = MajorAlertType;
    struct Case
    {
        const char* name;
        bool firstBlood;
        int32_t multiKill;
        int32_t streak;
        bool ace;
        std::vector<T> disallowed;
        // In queue order, front first, as QueuedTypes returns them.
        std::vector<T> raised;
    };
    // In the case with a multi kill of 6, the streak of 5 would pass its threshold of 3 as well.
    // Nothing is raised all the same, because the branch is chosen by the multi-kill threshold
    // alone and does not fall back to the streak when it has no alert to show.
    const Case cases[] = {
        {"a plain kill", false, 1, 1, false, {}, {T::NormalKill}},
        {"a triple kill", false, 3, 1, false, {}, {T::MultiKill3}},
        {"a multi kill of 6 takes the multi-kill branch and shows nothing", false, 6, 5, false, {}, {}},
        {"a streak under the multi-kill threshold", false, 1, 4, false, {}, {T::KillStreak4}},
        {"a streak of 8 shows nothing", false, 1, 8, false, {}, {}},
        {"first blood, then the ace", true, 1, 1, true, {}, {T::FirstBlood, T::Ace}},
        {"a disallowed kill alert still leaves the ace", false, 1, 1, true, {T::NormalKill}, {T::Ace}},
        {"a disallowed ace", false, 2, 1, true, {T::Ace}, {T::MultiKill2}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        script->disallowed = each.disallowed;
        OutputCapture capture;
        window.OnSignal(HeroKill(each.firstBlood, each.multiKill, each.streak, each.ace));
        EXPECT_EQ(QueuedTypes(), each.raised);
        EXPECT_TRUE(capture.Asserts().empty()) << CapturedReportsText(capture);
        // Update is not called in this test, so no alert starts or runs out; without this call the
        // alerts would pile up from case to case.
        window.ClearAlerts();
    }
}

TEST_F(MajorAlertsWindowTest, AQuestRaisesItsAlertsWithItsResultSoundOnlyWhenItsDefinitionAsks)
{
    using T = MajorAlertType;
    QuestEntityDef questDef;
    questDef.iQuestDef.successSoundId.SetName("Won");
    questDef.iQuestDef.failureSoundId.SetName("Lost");
    questDef.iQuestDef.expiredSoundId.SetName("Expired");
    // The quest refers to questDef by pointer, so the definition is declared first and outlives
    // it.
    QuestEntity quest(&questDef);
    struct Case
    {
        const char* name;
        bool triggersMajorAlerts;
        GameSignalType signal;
        // Compared with the viewer's team, which is 0 here: -1 means no winner and gives the
        // expired alert, 0 success and 1 failure.
        int32_t winningTeam;
        std::vector<T> raised;
        std::string extraSound;
    };
    const Case cases[] = {
        {"a start", true, GameSignalType::QuestStarted, -1, {T::QuestStarted}, ""},
        {"no winner: expired", true, GameSignalType::QuestEnded, -1, {T::QuestFinishedExpired}, "Expired"},
        {"the viewer's team won", true, GameSignalType::QuestEnded, 0, {T::QuestFinishedSuccess}, "Won"},
        {"the other team won", true, GameSignalType::QuestEnded, 1, {T::QuestFinishedFailure}, "Lost"},
        {"a quest without the flag starts silently", false, GameSignalType::QuestStarted, -1, {}, ""},
        {"and ends silently", false, GameSignalType::QuestEnded, 0, {}, ""},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Changed in place after the quest was built: the window must see the flag through the
        // quest at the time of the signal.
        questDef.iQuestDef.triggersMajorAlerts = each.triggersMajorAlerts;
        GameSignal signal(each.signal);
        signal.entity = &quest;
        signal.teamIndex = each.winningTeam;
        OutputCapture capture;
        window.OnSignal(signal);
        EXPECT_EQ(QueuedTypes(), each.raised);
        // The silent cases leave the queue empty, so there is no alert 0 to look at. A wrong count
        // has already failed in the comparison above.
        if (window.AlertCount() == 1)
        {
            EXPECT_EQ(window.GetAlert(0).entity, &quest);
            EXPECT_EQ(std::string(window.GetAlert(0).extraSound.GetName()), each.extraSound);
        }
        EXPECT_TRUE(capture.Asserts().empty()) << CapturedReportsText(capture);
        // The alert holds a pointer to the local quest, which is gone before the fixture's
        // destructor clears the queue, so no alert may be left over here.
        window.ClearAlerts();
    }

    // A quest signal without its quest is reported and raises nothing.
    OutputCapture capture;
    window.OnSignal(GameSignal(GameSignalType::QuestStarted));
    EXPECT_EQ(window.AlertCount(), 0);
    EXPECT_EQ(capture.Asserts().size(), 1u);
}

TEST_F(MajorAlertsWindowTest, TheTextsTakeTheNamesAndTheSideOfTheViewer)
{
    // Only this type gets a text with two places. The killer is the primary entity and fills {0},
    // the victim is the secondary one and fills {1}. The enemy text keeps the fixture's "Their
    // {0}", so the second half of the test names the killer alone.
    MajorAlertDef& kill = window.GetDef().alerts[static_cast<int32_t>(MajorAlertType::NormalKill)];
    kill.textData.friendlyText = StringId("Kill");
    kill.secondaryEntityData.nameRenderLocation = MajorAlertNameRenderLocation::PrimaryText;
    window.OnSignal(HeroKill(false, 1, 1, false));
    ASSERT_EQ(window.AlertCount(), 1);
    // The expected names are those of the players, not of their hero units.
    const std::string killer = other.Players().GetPlayer(kFirstPlayer)->IPlayer()->name.GetBuffer();
    const std::string victim = other.Players().GetPlayer(kSecondPlayer)->IPlayer()->name.GetBuffer();
    EXPECT_TRUE(window.GetAlert(0).isFriendly) << "the active player's side killed";
    EXPECT_EQ(std::string(window.GetAlert(0).mainText.GetBuffer()), killer + " killed " + victim);

    // Seen from the other side, the same kill takes the enemy text.
    window.ClearAlerts();
    // Player and team change together, since the viewer is described by both fields of the client.
    client.activePlayerIndex = kSecondPlayer;
    client.activeTeamIndex = 1;
    window.OnSignal(HeroKill(false, 1, 1, false));
    ASSERT_EQ(window.AlertCount(), 1);
    EXPECT_FALSE(window.GetAlert(0).isFriendly);
    EXPECT_EQ(std::string(window.GetAlert(0).mainText.GetBuffer()), "Their " + killer);
}

TEST_F(MajorAlertsWindowTest, OtherDeathsAndMissingPiecesRaiseNothing)
{
    OutputCapture capture;
    // A creep's death (no hero kill) comes for every unit that dies.
    GameSignal creep(GameSignalType::UnitKilled);
    // The entity is a hero on purpose: the unset isHeroKill decides, not the kind of unit that
    // died.
    creep.entity = Hero(other, kSecondPlayer);
    window.OnSignal(creep);
    EXPECT_EQ(window.AlertCount(), 0);
    EXPECT_TRUE(capture.Asserts().empty()) << CapturedReportsText(capture);

    // Without a world, and so without a script, no typed alert shows.
    client.world = nullptr;
    // First blood and ace are both set, so two types could be raised and neither may show.
    window.OnSignal(HeroKill(true, 1, 1, true));
    EXPECT_EQ(window.AlertCount(), 0);
    client.world = &other;

    // A def that shows an entity and got none gives no alert; one that shows none needs none.
    MajorAlertDef plain;
    // The fixture's definitions use a primary entity, so a null entity is refused, and quietly:
    // the capture spans the whole test and must still be empty three lines further on. Only the
    // missing definition at the end adds a report.
    EXPECT_EQ(window.AddAlert(nullptr, &window.GetDef().alerts[0], -1), nullptr);
    EXPECT_NE(window.AddAlert(nullptr, &plain, -1), nullptr);
    EXPECT_TRUE(window.GetAlert(0).isFriendly) << "neither entity nor team: the friendly texts";
    EXPECT_TRUE(capture.Asserts().empty()) << CapturedReportsText(capture);
    EXPECT_EQ(window.AddAlert(nullptr, nullptr, -1), nullptr);
    EXPECT_EQ(capture.Asserts().size(), 1u) << "a missing def is reported";
}

TEST_F(MajorAlertsWindowTest, AScriptAlertNamesItsSideByTeamWithoutAskingTheScript)
{
    // A disallowed type is listed although the signal carries its own definition, which belongs to
    // no type and so is not looked up in the list.
    script->disallowed.assign({MajorAlertType::FirstBlood});
    MajorAlertDef alert;
    GameSignal signal(GameSignalType::ShowMajorAlert);
    signal.majorAlertDef = &alert;
    // The signal has no entity, so the team alone names the side: 1 is not the viewer's team 0,
    // which makes the alert an enemy one.
    signal.teamIndex = 1;
    window.OnSignal(signal);
    ASSERT_EQ(window.AlertCount(), 1);
    EXPECT_FALSE(window.GetAlert(0).isFriendly) << "the other side's alert";
    // With no world there is no script to ask, so an alert that still gets queued proves the
    // script is not needed.
    client.world = nullptr;
    signal.teamIndex = 0;
    window.OnSignal(signal);
    ASSERT_EQ(window.AlertCount(), 2) << "no script needed";
    EXPECT_TRUE(window.GetAlert(1).isFriendly);
}

TEST_F(MajorAlertsWindowTest, AnAlertToTheFrontReplacesOnlyAStartedOne)
{
    MajorAlertDef back;
    back.alertLifetime = 2.0f;
    MajorAlertDef front = back;
    front.addToFrontNotBack = true;
    // The returned pointers are compared by address further down, so a queued alert must stay
    // where it is in memory when another one is put in front of it.
    MajorAlert* first = window.AddAlert(nullptr, &back, -1);
    MajorAlert* second = window.AddAlert(nullptr, &front, -1);
    ASSERT_EQ(window.AlertCount(), 2);
    EXPECT_EQ(&window.GetAlert(0), second) << "before the first started: both stay, the new one first";
    EXPECT_EQ(&window.GetAlert(1), first);
    // Starts only the alert in front, which is the second one; the first keeps waiting behind it.
    window.Update();
    ASSERT_TRUE(second->HasStarted());
    // Takes the started alert out of the queue, so the pointer second must not be used from here
    // on. The first alert has not started and therefore stays.
    MajorAlert* third = window.AddAlert(nullptr, &front, -1);
    ASSERT_EQ(window.AlertCount(), 2) << "the started one in front is replaced";
    EXPECT_EQ(&window.GetAlert(0), third);
    EXPECT_EQ(&window.GetAlert(1), first);
}

TEST_F(MajorAlertsWindowTest, TheStartPlaysTheSoundsAndTheEndComesOnMatchTime)
{
    MajorAlertDef alert;
    alert.friendlySoundId.SetName("Friendly");
    alert.enemySoundId.SetName("Enemy");
    alert.friendlyDialogId.SetName("FriendlyLine");
    alert.unitDialogType = UnitDialogType::Selected;
    // The match clock moves 0.01 seconds a tick, so the voice line is due after 2 ticks and the
    // alert ends after 5.
    alert.unitDialogDelay = 0.02f;
    alert.alertLifetime = 0.05f;
    MajorAlert* shown = window.AddAlert(nullptr, &alert, -1);
    // Set between AddAlert and Update, because the sounds are played by the Update that starts the
    // alert.
    shown->extraSound.SetName("Extra");
    // Read before Update, since the end is counted from the match time at the start and not from
    // when the alert was queued.
    const float start = window.MatchTime();
    window.Update();
    EXPECT_EQ(client.sounds2d, std::vector<std::string>({"Friendly", "FriendlyLine", "Extra"}));
    EXPECT_FLOAT_EQ(shown->endTime, start + 0.05f);
    EXPECT_TRUE(client.dialogs.empty()) << "the voice line waits for its delay";
    Advance(2);
    window.Update();
    ASSERT_EQ(client.dialogs.size(), 1u);
    // The alert has no entity; the line is spoken by the unit the fixture stored as
    // client.heroUnit.
    EXPECT_EQ(client.dialogs[0].unit, Hero(other, kFirstPlayer));
    EXPECT_EQ(window.AlertCount(), 1);
    // Together with the 2 ticks above this makes 5, or 0.05 seconds, which is the whole lifetime.
    Advance(3);
    window.Update();
    EXPECT_EQ(window.AlertCount(), 0) << "taken away once match time reached its end";

    // A lifetime of 0 ends on the update after the start.
    alert.alertLifetime = 0.0f;
    window.AddAlert(nullptr, &alert, -1);
    // One Update does not both start and end an alert. With a lifetime of 0 the end time equals
    // the start time, yet the alert stays queued until the next call.
    window.Update();
    EXPECT_EQ(window.AlertCount(), 1);
    window.Update();
    EXPECT_EQ(window.AlertCount(), 0);
}

TEST_F(MajorAlertsWindowTest, TheIconsStandBesideTheTextPulledInAroundItsCentre)
{
    RecordingPainter recording({"PrimaryIcon", "SecondaryIcon"});
    window.SetArea(Rect(0, 0, 1000, 600));
    MajorAlertDef alert;
    // Set by hand because a layout counts as invalid until one has been read.
    alert.textData.layout.isValid = true;
    alert.textData.layout.size = Point(400, 40);
    alert.alertLifetime = 4.0f;
    alert.fadeInDuration = 1.0f;
    alert.primaryEntityData.usesEntity = true;
    alert.primaryEntityData.iconSize = Point(64, 32);
    alert.primaryEntityData.iconOffset = Point(8, 4);
    alert.secondaryEntityData.usesEntity = true;
    // A width of 0 is enough to count as no size, although the height is 32.
    alert.secondaryEntityData.iconSize = Point(0, 32);
    MajorAlert* shown = window.AddAlert(Hero(other, kFirstPlayer), &alert, -1);
    ASSERT_NE(shown, nullptr);
    // Set after AddAlert, so that the drawn brushes are the two names the recorder listens for,
    // whatever icon the hero has.
    shown->primaryIcon = BrushId("PrimaryIcon");
    shown->secondaryIcon = BrushId("SecondaryIcon");
    window.Update();
    // Half way into the fade in.
    Advance(50);

    recording.Start();
    WindowRenderContext context;
    context.painter = &recording.painter;
    window.OnRender(context);
    recording.Finish();
    // The expected positions are worked out from the window's own scale, so the checks do not
    // depend on a scale of 1.
    const float s = window.LayoutScale();
    const Rect layout = alert.textData.layout.CalculateArea(window.Area(), s);
    // No font measures the text: the rectangle shrinks to the layout's centre.
    const int32_t centre = layout.left + (layout.right - layout.left) / 2;
    ASSERT_EQ(recording.texts.size(), 1u);
    EXPECT_EQ(recording.texts[0].rect.left, static_cast<float>(centre));
    EXPECT_EQ(recording.texts[0].rect.right, static_cast<float>(centre));
    EXPECT_EQ(recording.texts[0].rect.top, static_cast<float>(layout.top));
    EXPECT_NEAR(recording.texts[0].params.color.a, 0.5f, 1e-3f);
    const std::vector<RecordingPainter::DrawnBrush> primary = recording.BrushesOf("PrimaryIcon");
    ASSERT_EQ(primary.size(), 1u);
    // 72 is the icon width of 64 plus the offset of 8, so the icon ends 8 units left of the text.
    // The sum is scaled and cut to a whole number once; at a scale of 0.7 that gives 50, while
    // cutting both parts separately would give 44 + 5 = 49.
    EXPECT_EQ(primary[0].rect.left, centre - static_cast<int32_t>(72.0f * s));
    // The vertical offset counts down from the top of the text, not from its middle.
    EXPECT_EQ(primary[0].rect.top, layout.top + static_cast<int32_t>(4.0f * s));
    EXPECT_EQ(primary[0].rect.right - primary[0].rect.left, static_cast<int32_t>(64.0f * s));
    EXPECT_EQ(primary[0].rect.bottom - primary[0].rect.top, static_cast<int32_t>(32.0f * s));
    EXPECT_NEAR(primary[0].color.a, 0.5f, 1e-3f);
    EXPECT_EQ(primary[0].state, static_cast<int32_t>(BrushState::Normal));
    const std::vector<RecordingPainter::DrawnBrush> secondary = recording.BrushesOf("SecondaryIcon");
    ASSERT_EQ(secondary.size(), 1u);
    // The measured text has no width here, so the left and right edges both fall on the centre.
    EXPECT_EQ(secondary[0].rect.left, centre) << "no size: over the text rectangle itself";
    EXPECT_EQ(secondary[0].rect.right, centre);
}

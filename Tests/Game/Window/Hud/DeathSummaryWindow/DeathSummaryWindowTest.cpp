// The death summary on a match of two heroes, built from change-log records written into the
// active player's log: which records count (the window since the previous respawn, bounded by the
// history threshold; late records and other targets skipped), one row per player, per team's
// structures and others and for all neutral creeps, the killer mark, the rows' and abilities'
// orders, the bar widths and sections, the overview line, the eight-row bound and a damage that is
// not a number.
#include "Game/Window/Hud/DeathSummaryWindow/DeathSummaryWindow.h"

#include "Core/Math/Basis.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerChangeLogEntry.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/WorldConst.h"
#include "Support/FakeWorldClient.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedStringSystem.h"
#include "Support/TwoHeroMatch.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

class DeathSummaryWindowTest : public TwoHeroMatch
{
protected:
    static constexpr int32_t kEnemyTeam = 1;

    DeathSummaryWindowTest()
        : savedThreshold(g_worldConst->hero.deathSummaryHistoryThreshold)
    {
        g_worldConst->hero.deathSummaryHistoryThreshold = 15.0f;
        StartHeroes("Hero_Marrowind", "Hero_Sedgeborn", [](Entity&) {});
        client.world = &other;
        client.activePlayerIndex = kFirstPlayer;
        client.activeTeamIndex = 0;
        client.heroUnit = Hero(other, kFirstPlayer);
        window.SetClient(&client);
        strings.LoadTable({{"Overview", "{0} over {1}"}});
        window.GetDeathSummaryDef().damageTakenOverviewLabel.text = StringId("Overview");
        PlayerAttackSummarySharedDef& look = window.GetDeathSummaryDef().playerAttackSummarySharedDef;
        look.size = Size(400, 40);
        look.stride = Point(0, 50);
        look.abilityUsedSize = Size(30, 30);
        look.abilityUsedStride = Point(32, 0);
        DamageSummaryBarDef& bar = look.damageSummaryBar;
        for (WindowLayout* layout : {&bar.panelLayout, &bar.barLayout})
        {
            layout->isValid = true;
            layout->anchors = WindowAnchors(WindowAnchors::Sides::All);
        }
        window.GetDamageSummaryPanel().SetArea(Rect(0, 0, 400, 400));
    }
    ~DeathSummaryWindowTest() override
    {
        window.Clear(true);
        g_worldConst->hero.deathSummaryHistoryThreshold = savedThreshold;
        OutputCapture capture;
        TeardownWorlds();
    }

    Entity& MyHero() const { return *Hero(other, kFirstPlayer); }

    // A damage record against the active player's hero (or target) from the source.
    void AddDamage(float time, int32_t sourcePlayer, int32_t sourceTeam, const char* ability, float amount,
                   DamageType type = DamageType::Physical, const char* sourceUnit = nullptr, int32_t target = -2)
    {
        PlayerChangeLogEntry entry;
        entry.changeType = PlayerChangeType::Damage;
        entry.sourcePlayerIndex = sourcePlayer;
        entry.sourceTeamIndex = sourceTeam;
        entry.timeOfChange = time;
        entry.changeAmount = amount;
        entry.damageType = type;
        entry.proxyAbilityUsed = ability != nullptr ? Proxy(ability) : nullptr;
        if (sourceUnit != nullptr)
        {
            EntityDefId unit;
            unit.SetName(sourceUnit);
            entry.proxySourceUnit = unit.GetProxyUnit();
        }
        entry.targetUnitId = target == -2 ? MyHero().GetId() : target;
        other.Players().GetPlayer(kFirstPlayer)->IPlayer()->changeLog.AddEntry(entry);
    }

    static Entity* Proxy(const char* ability)
    {
        EntityDefId id;
        id.SetName(ability);
        return id.GetProxyAbility();
    }

    // The hero's death at time, killed by the second player's hero, or by nobody named.
    void DieAt(float time, bool byPlayer = true)
    {
        GameSignal signal(GameSignalType::UnitKilled);
        signal.entity = &MyHero();
        signal.killerUnit = byPlayer ? Hero(other, kSecondPlayer) : nullptr;
        signal.killerPlayer = byPlayer ? other.Players().GetPlayer(kSecondPlayer) : nullptr;
        signal.timeOfDeath = time;
        window.OnSignal(signal);
    }

    // Each row as "player/team/structure/killer:total".
    std::string Rows()
    {
        std::string text;
        for (int32_t i = 0; i < window.RowCount(); ++i)
        {
            PlayerAttackSummaryPanel& row = window.Row(i);
            text += (text.empty() ? "" : " ") + std::to_string(row.attackerPlayerIndex) + "/" +
                    std::to_string(row.attackerTeamIndex) + (row.isStructure ? "/S" : "") + (row.isKiller ? "/K" : "") +
                    ":" + std::to_string(static_cast<int32_t>(row.TotalDamage()));
        }
        return text;
    }

    float savedThreshold;
    ScopedStringSystem strings;
    FakeWorldClient client;
    DeathSummaryWindow window;
};

TEST_F(DeathSummaryWindowTest, RowsGroupPlayersStructuresOthersAndNeutralCreepsAndSkipWhatIsOutsideTheWindow)
{
    const float death = 100.0f;
    AddDamage(80.0f, -1, kEnemyTeam, "Ability_Attack_Melee", 999.0f); // before the 15 s window
    AddDamage(86.0f, kSecondPlayer, kEnemyTeam, "Ability_Sedgeborn_ThornDart", 40.0f);
    AddDamage(90.0f, -1, kEnemyTeam, "Ability_Attack_Tower", 120.0f, DamageType::Physical, "Tower_Highmoor");
    AddDamage(91.0f, -1, kEnemyTeam, "Ability_Attack_Melee", 30.0f); // a team's minion
    AddDamage(92.0f, -1, -1, "Ability_Attack_Melee", 20.0f);         // a neutral creep
    AddDamage(93.0f, kSecondPlayer, kEnemyTeam, "Ability_Sedgeborn_ReedStorm", 60.0f, DamageType::Magic);
    AddDamage(95.0f, kSecondPlayer, kEnemyTeam, "Ability_Sedgeborn_ThornDart", 40.0f, DamageType::Physical, nullptr,
              MyHero().GetId() + 1000);                                                  // another unit of the player
    AddDamage(101.0f, kSecondPlayer, kEnemyTeam, "Ability_Sedgeborn_ThornDart", 500.0f); // after the death
    DieAt(death);

    EXPECT_EQ(Rows(), "-1/1/S:120 1/1/K:100 -1/1:30 -1/-1:20");
    EXPECT_FLOAT_EQ(window.LargestTotal(), 120.0f);
    EXPECT_FLOAT_EQ(window.TotalDamage(), 270.0f);
    EXPECT_FLOAT_EQ(window.CoveredSeconds(), 14.0f);
    EXPECT_STREQ(window.GetOverviewLabel().Text().GetBuffer(), "270 over 14.0");
    // The player's row holds its two abilities, the larger first.
    PlayerAttackSummaryPanel& player = window.Row(1);
    ASSERT_EQ(player.AbilityCount(), 2);
    EXPECT_EQ(player.Ability(0).ProxyAbilityUsed(), Proxy("Ability_Sedgeborn_ReedStorm"));
    EXPECT_EQ(player.Ability(0).index, 0);
    EXPECT_EQ(player.Ability(1).index, 1);
}

TEST_F(DeathSummaryWindowTest, TheWindowStartsAtThePreviousRespawnAndTheKillerSurvivesADeathWithoutOne)
{
    MyHero().IUnit()->death.MakeAliveAndRespawn(false, Basis());
    const float respawn = MyHero().IUnit()->death.TimeOfPreviousRespawn();
    AddDamage(respawn - 1.0f, kSecondPlayer, kEnemyTeam, "Ability_Sedgeborn_ThornDart", 70.0f);
    AddDamage(respawn + 1.0f, -1, kEnemyTeam, "Ability_Attack_Tower", 30.0f, DamageType::Physical, "Tower_Highmoor");
    DieAt(respawn + 2.0f);
    EXPECT_EQ(Rows(), "-1/1/S:30");
    // A death that names no killer keeps the one before.
    DieAt(respawn + 2.0f, false);
    EXPECT_EQ(window.KillerPlayerIndex(), kSecondPlayer);
}

TEST_F(DeathSummaryWindowTest, NoRecordsGiveNoRowsAndZeroes)
{
    DieAt(50.0f);
    EXPECT_EQ(window.RowCount(), 0);
    EXPECT_STREQ(window.GetOverviewLabel().Text().GetBuffer(), "0 over 0.0");
}

TEST_F(DeathSummaryWindowTest, ARecordOfNoDamageGivesAnIconAndNoSectionAndTwoTypesTwoSections)
{
    AddDamage(95.0f, kSecondPlayer, kEnemyTeam, "Ability_Sedgeborn_ThornDart", 0.0f);
    AddDamage(96.0f, kSecondPlayer, kEnemyTeam, "Ability_Sedgeborn_ReedStorm", 30.0f, DamageType::Physical);
    AddDamage(97.0f, kSecondPlayer, kEnemyTeam, "Ability_Sedgeborn_ReedStorm", 50.0f, DamageType::Magic);
    DieAt(100.0f);
    ASSERT_EQ(window.RowCount(), 1);
    PlayerAttackSummaryPanel& row = window.Row(0);
    ASSERT_EQ(row.AbilityCount(), 2);
    EXPECT_FLOAT_EQ(row.Ability(1).TotalDamage(), 0.0f);
    EXPECT_EQ(row.Ability(1).damageBarSectionIndices.Count(), 0);
    ASSERT_EQ(row.Bar().SectionCount(), 2);
    // The type the attacker did most with stands first; the sections run on from each other.
    EXPECT_EQ(row.Bar().Section(0).DamageType(), static_cast<int32_t>(DamageType::Magic));
    EXPECT_EQ(row.Bar().Section(0).Area(), Rect(0, 0, 250, 40));
    EXPECT_EQ(row.Bar().Section(1).Area(), Rect(250, 0, 400, 40));
    EXPECT_EQ(row.Ability(0).damageBarSectionIndices.Count(), 2);
}

TEST_F(DeathSummaryWindowTest, TheStrongestAttackersBarSpansTheWholeWidthAndHalfTheTotalHalfOfIt)
{
    AddDamage(95.0f, kSecondPlayer, kEnemyTeam, "Ability_Sedgeborn_ThornDart", 80.0f);
    AddDamage(96.0f, -1, kEnemyTeam, "Ability_Attack_Melee", 40.0f);
    DieAt(100.0f);
    ASSERT_EQ(window.RowCount(), 2);
    EXPECT_EQ(window.Row(0).Bar().Bar().Area().right - window.Row(0).Bar().Bar().Area().left, 400);
    EXPECT_EQ(window.Row(1).Bar().Bar().Area().right - window.Row(1).Bar().Bar().Area().left, 200);
    // Rows stand one stride apart.
    EXPECT_EQ(window.Row(1).Area().top - window.Row(0).Area().top, 50);
}

TEST_F(DeathSummaryWindowTest, AttackersBeyondTheEighthAreLeftOutAndANonFiniteDamageIsSkipped)
{
    for (int32_t player = 2; player < 12; ++player)
        AddDamage(90.0f + static_cast<float>(player) * 0.1f, player, kEnemyTeam, "Ability_Attack_Melee", 10.0f);
    {
        OutputCapture capture;
        AddDamage(99.0f, kSecondPlayer, kEnemyTeam, "Ability_Attack_Melee", std::numeric_limits<float>::infinity());
        DieAt(100.0f);
        EXPECT_EQ(capture.Asserts().size(), 1u);
    }
    EXPECT_EQ(window.RowCount(), DeathSummaryWindow::kMaxRowCount);
    EXPECT_FLOAT_EQ(window.TotalDamage(), 80.0f);
    // Built again, the rows are made anew: still eight, never a ninth left in the tree.
    DieAt(100.0f);
    EXPECT_EQ(window.RowCount(), DeathSummaryWindow::kMaxRowCount);
}

TEST_F(DeathSummaryWindowTest, TheFrameGrowsByTheStridePerRow)
{
    window.GetDeathSummaryDef().minDialogFrameSize = Size(300, 100);
    window.GetDeathSummaryDef().attackSummaryVerticalStride = 25.5f;
    window.SetArea(Rect(0, 0, 1000, 1000));
    EXPECT_EQ(window.DialogFrameArea(), Rect(350, 450, 650, 550));
    AddDamage(95.0f, kSecondPlayer, kEnemyTeam, "Ability_Attack_Melee", 10.0f);
    AddDamage(95.0f, -1, -1, "Ability_Attack_Melee", 10.0f);
    DieAt(100.0f);
    EXPECT_EQ(window.DialogFrameArea().bottom - window.DialogFrameArea().top, 151);
}

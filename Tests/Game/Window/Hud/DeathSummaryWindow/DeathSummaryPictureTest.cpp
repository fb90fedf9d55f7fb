// The death summary as the program draws it: a match of five a side on the shipped map whose active
// player's hero died to two enemy heroes and a tower, the change log holding their damage of the
// seconds before, the summary built by the unit-killed signal and opened by the HUD's toggle,
// compared, cut to its frame, with a kept picture.
#include "Game/Core/GameSignal.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Player/PlayerChangeLogEntry.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/DeathSummaryWindow/DeathSummaryWindow.h"
#include "Game/World/Statistic/WorldStatisticType.h"
#include "Support/HudPictureScreen.h"

#include <gtest/gtest.h>

namespace
{
class DeathSummaryPictureTest : public HudPictureScreen
{
protected:
    Entity* EnemyPlayer(int32_t seatOnTeam)
    {
        return world.Players().GetPlayer(world.GetPlayerSlots().FindSlotIndexOnTeam(1, seatOnTeam));
    }

    // A damage record against the active player's hero, from an enemy player's hero or, without
    // one, from the unit named.
    void AddDamage(float time, const Entity* sourcePlayer, const char* ability, float amount, DamageType type,
                   const char* sourceUnit = nullptr)
    {
        PlayerChangeLogEntry entry;
        entry.changeType = PlayerChangeType::Damage;
        entry.sourcePlayerIndex = sourcePlayer != nullptr ? sourcePlayer->IPlayer()->playerIndex : -1;
        entry.sourceTeamIndex = 1;
        entry.timeOfChange = time;
        entry.changeAmount = amount;
        entry.damageType = type;
        EntityDefId abilityId;
        abilityId.SetName(ability);
        entry.proxyAbilityUsed = abilityId.GetProxyAbility();
        if (sourceUnit != nullptr)
        {
            EntityDefId unit;
            unit.SetName(sourceUnit);
            entry.proxySourceUnit = unit.GetProxyUnit();
        }
        entry.targetUnitId = client.heroUnit->GetId();
        world.Players().GetPlayer(client.activePlayerIndex)->IPlayer()->changeLog.AddEntry(entry);
    }
};
} // namespace

TEST_F(DeathSummaryPictureTest, TheSummaryOfADeathToTwoHeroesAndATowerLooksAsKept)
{
    StartGame(5);
    ASSERT_FALSE(HasFatalFailure());
    // The summary reads the active player's own change log.
    client.SetActivePlayer(client.activePlayerIndex, false);
    client.heroUnit = world.Players().GetPlayer(client.activePlayerIndex)->IPlayer()->avatar.Hero();
    ASSERT_NE(client.heroUnit, nullptr);
    StartHud();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(g_worldConst->hero.deathSummaryHistoryThreshold, 12.0f) << "the shipped history threshold";
    const float death = client.heroUnit->IUnit()->death.TimeOfPreviousRespawn() + 12.0f;
    AddDamage(death - 10.0f, EnemyPlayer(0), "Ability_Marrowind_BoneLance", 180.0f, DamageType::Magic);
    AddDamage(death - 8.0f, EnemyPlayer(0), "Ability_Attack_Melee", 60.0f, DamageType::Physical);
    AddDamage(death - 6.0f, nullptr, "Ability_Attack_Tower", 150.0f, DamageType::Physical, "Tower_Highmoor");
    AddDamage(death - 3.0f, EnemyPlayer(1), "Ability_Marrowind_Gravequake", 90.0f, DamageType::Magic);
    AddDamage(death - 1.0f, EnemyPlayer(1), "Ability_Marrowind_BoneLance", 40.0f, DamageType::Pure);
    GameSignal killed(GameSignalType::UnitKilled);
    killed.entity = client.heroUnit;
    killed.killerUnit = EnemyPlayer(1)->IPlayer()->avatar.Hero();
    killed.killerPlayer = EnemyPlayer(1);
    killed.timeOfDeath = death;
    DeathSummaryWindow& summary = hud->GetDeathSummaryWindow();
    summary.OnSignal(killed);
    ASSERT_EQ(summary.RowCount(), 3);
    world.Statistics().SetPlayerValue(WorldStatisticType::HeroDeaths, client.activePlayerIndex, 1.0f);
    hud->ToggleDeathSummary();
    ASSERT_TRUE(summary.IsVisible());
    // The dialog's frame: the dialog itself covers the screen.
    ExpectLooksAsKept(summary, summary.DialogFrameArea(),
                      "Tests/Game/Window/Hud/DeathSummaryWindow/Fixtures/DeathSummaryWindow.bmp");
    // The frame drew each row and its bar once: what the running program counts and tells.
    for (int32_t i = 0; i < summary.RowCount(); ++i)
    {
        EXPECT_EQ(summary.Row(i).DrawnCount(), 1) << i;
        EXPECT_EQ(summary.Row(i).Bar().DrawnCount(), 1) << i;
    }
}

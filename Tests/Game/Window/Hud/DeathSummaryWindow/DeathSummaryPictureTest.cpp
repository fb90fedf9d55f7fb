// The death summary as the program draws it: a match of five a side on the shipped map whose active
// player's hero died to two enemy heroes and a tower, the change log holding their damage of the
// seconds before, the HUD's shipped definitions over the shipped styles on a headless device at a
// third of the HUD's design size, the summary built by the unit-killed signal and opened by the
// HUD's toggle, compared, cut to its frame, with a kept picture.
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Core/Window/WindowDefSystem.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Player/PlayerChangeLogEntry.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/DeathSummaryWindow/DeathSummaryWindow.h"
#include "Game/World/Statistic/WorldStatisticType.h"
#include "Support/OutputCapture.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScoreHudScreen.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/ShippedGlPainter.h"
#include "Support/ShippedHudFiles.h"
#include "Support/ShippedScreenLibrary.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
RenderDeviceOptions SummaryPictureWindow()
{
    RenderDeviceOptions options = SmallNormalWindow();
    options.windowSize = Size(640, 360);
    return options;
}

class DeathSummaryPictureTest : public ScoreHudScreen
{
protected:
    // The game first, from the shipped data; then the device, whose data folder holds the shipped
    // brushes, fonts, textures and window definitions the HUD reads.
    void StartDrawing()
    {
        StartGame(5);
        if (HasFatalFailure())
            return;
        // The summary reads the active player's own change log.
        client.SetActivePlayer(client.activePlayerIndex, false);
        client.heroUnit = world.Players().GetPlayer(client.activePlayerIndex)->IPlayer()->avatar.Hero();
        ASSERT_NE(client.heroUnit, nullptr);
        drawing = std::make_unique<ShippedGlPainter>(SummaryPictureWindow());
        ASSERT_TRUE(drawing->Setup());
        strings.LoadTable(ShippedEnglishStrings());
        for (const std::string& name : ShippedHudFileNames())
        {
            const std::string file = "Window/" + name + WindowDefSystem::kExtension;
            drawing->shaders.data.Write(file, ReadWholeFile(std::string(TestPaths::DataDir()) + "/" + file));
        }
        registrations = std::make_unique<WindowDefRegistrations>(styles.defs);
        hud = std::make_unique<Hud>(&client);
        hud->RegisterDefs(*registrations);
        styles.Load(drawing->shaders.data);
        root.SetArea(Rect(0, 0, drawing->width, drawing->height));
        hud->SetupWindows();
        root.AddChild(*hud);
        root.RefreshLayoutRecursive();
    }

    void TearDown() override
    {
        root.RemoveAllChildren();
        hud.reset();
        registrations.reset();
        styles.Teardown();
        if (drawing != nullptr)
            drawing->Teardown();
        drawing.reset();
    }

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

    ScopedStringSystem strings;
    ShippedScreenLibrary styles;
    std::unique_ptr<ShippedGlPainter> drawing;
    std::unique_ptr<WindowDefRegistrations> registrations;
    RootWindow root;
    ScopedGlobal<RootWindow> rootGlobal{g_rootWindow, &root};
};
} // namespace

TEST_F(DeathSummaryPictureTest, TheSummaryOfADeathToTwoHeroesAndATowerLooksAsKept)
{
    StartDrawing();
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
    const RenderedImage frame = drawing->DrawFrame(root, summary, Point(-1, -1));
    // The dialog's frame: the dialog itself covers the screen.
    const Rect area = summary.DialogFrameArea();
    const RenderedImage image = frame.Cropped(area.left, area.top, area.right, area.bottom);
    ASSERT_GT(image.size.width, 0) << "the summary lies outside the frame";
    const std::string reference = std::string(TestPaths::SourceDir()) +
                                  "/Tests/Game/Window/Hud/DeathSummaryWindow/Fixtures/DeathSummaryWindow.bmp";
    EXPECT_EQ("", image.Differences(RenderedImage::LoadBmp(reference)))
        << "drawn: " << image.SaveToTemp("DeathSummaryWindow-drawn.bmp");
    EXPECT_TRUE(drawing->shaders.capture.Asserts().empty()) << drawing->shaders.capture.Asserts()[0];
    EXPECT_TRUE(drawing->shaders.capture.Errors().empty()) << drawing->shaders.capture.Errors()[0];
}

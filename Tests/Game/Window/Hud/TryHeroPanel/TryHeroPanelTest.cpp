// The try-hero panel over a client of the shipped try-hero match: each button sends its action
// for the active player (-1 without one) and nothing without a client world; the level button is
// enabled only while the hero can gain experience, the other two always.
#include "Game/Window/Hud/TryHeroPanel/TryHeroPanel.h"

#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Screen/ScreenLibrary.h"
#include "Support/FakeMatchClient.h"
#include "Support/FakeSoundSystem.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/ScopedGlobal.h"
#include "Support/TryHeroMatch.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class TryHeroPanelTest : public TryHeroMatch
{
protected:
    TryHeroPanelTest()
    {
        client.world = &world;
        client.isGameStarted = true;
        client.activePlayerIndex = 0;
        client.activeTeamIndex = 0;
        client.heroUnit = humans[0]->IPlayer()->avatar.Hero();
        client.SetActivePlayer(0, false);
    }

    ~TryHeroPanelTest() override { client.SetActivePlayer(-1, false); }

    OutputCapture capture;
    // A press looks its button's style up in the library, which holds none here, and plays its
    // sound, if any.
    ScreenLibrary library;
    ScopedGlobal<ScreenLibrary> libraryGlobal{g_screenLibrary, &library};
    FakeSoundSystem sounds;
    ScopedGlobal<SoundSystem> soundGlobal{g_soundSystem, &sounds};
    FakeMatchClient client;
    Hud hud{&client};
    TryHeroPanel panel{&hud};
};
} // namespace

TEST_F(TryHeroPanelTest, EachButtonSendsItsActionForTheActivePlayer)
{
    struct Case
    {
        ScreenButton& button;
        const char* action;
    };
    const Case cases[] = {{panel.GetGainHeroLevelButton(), "IncreaseHeroLevel"},
                          {panel.GetResetHeroButton(), "ResetHeroes"},
                          {panel.GetToggleDayNightStateButton(), "ToggleDayNight"}};
    const std::string playerId = std::to_string(humans[0]->GetId());
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.action);
        client.sentCommands.clear();
        ASSERT_TRUE(each.button.IsEnabled());
        each.button.PressButton(ButtonPressType::Left);
        ASSERT_EQ(client.sentCommands.size(), 1u);
        EXPECT_EQ(client.sentCommands[0].id, CommandId::TryHeroModeChange);
        EXPECT_EQ(client.sentCommands[0].Field("playerId"), playerId);
        EXPECT_EQ(client.sentCommands[0].Field("actionType"), each.action);
    }

    // A client without an active player still sends, naming no player.
    client.SetActivePlayer(-1, false);
    client.sentCommands.clear();
    panel.GetResetHeroButton().PressButton(ButtonPressType::Left);
    ASSERT_EQ(client.sentCommands.size(), 1u);
    EXPECT_EQ(client.sentCommands[0].Field("playerId"), "-1");
    EXPECT_FALSE(panel.GetGainHeroLevelButton().IsEnabled()) << "no hero to raise";
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];

    // Without a client world nothing is sent.
    Hud alone(nullptr);
    TryHeroPanel lonely(&alone);
    EXPECT_FALSE(lonely.GetGainHeroLevelButton().IsEnabled());
    EXPECT_TRUE(lonely.GetResetHeroButton().IsEnabled());
    client.sentCommands.clear();
    lonely.GetResetHeroButton().PressButton(ButtonPressType::Left);
    EXPECT_TRUE(client.sentCommands.empty());
}

TEST_F(TryHeroPanelTest, TheLevelButtonIsEnabledOnlyWhileTheHeroCanGainExperience)
{
    UnitExperience& experience = client.heroUnit->IUnit()->experience;
    ASSERT_TRUE(experience.CanAddExperiencePoints());
    EXPECT_TRUE(panel.GetGainHeroLevelButton().IsEnabled());
    RunAsSimulation(world, [&] { experience.SetLevel(UnitExperience::kMaxLevel, false); });
    ASSERT_FALSE(experience.CanAddExperiencePoints()) << "the last level";
    EXPECT_FALSE(panel.GetGainHeroLevelButton().IsEnabled());
    EXPECT_TRUE(panel.GetResetHeroButton().IsEnabled());
    EXPECT_TRUE(panel.GetToggleDayNightStateButton().IsEnabled());
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

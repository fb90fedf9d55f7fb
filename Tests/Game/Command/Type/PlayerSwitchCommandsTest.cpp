/*
 * Sends the two switches for a player's AI through World::ExecuteCommand and reads the result back
 * from the player's ai state. The seat passed along is the issuer: auto attack also names a
 * player, which must belong to that seat, while the disconnected hero AI names none and acts on
 * the issuing seat.
 */
#include "Game/Command/Type/ChangeAutoAttackEnabledCommand.h"
#include "Game/Command/Type/TogglePlayerHeroDisconnectedAiEnabledCommand.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/World.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The shipped map with two human players: seat 3 on team 0 and seat 4 on team 1.
class PlayerSwitchCommandsTest : public HighmoorHeroesMatch
{
protected:
    static ChangeAutoAttackEnabledCommand AutoAttack(const Entity* target, bool enabled)
    {
        ChangeAutoAttackEnabledCommand command;
        command.playerId.id = target->GetId();
        command.autoAttackEnabled = enabled;
        return command;
    }
};
} // namespace

TEST_F(PlayerSwitchCommandsTest, APlayerSwitchesOnlyItsOwnAutoAttack)
{
    ChangeAutoAttackEnabledCommand off = AutoAttack(player, false);
    // Switched off first and then on, so both values are seen to take effect.
    world.ExecuteCommand(off, 3);
    EXPECT_FALSE(player->IPlayer()->ai.IsUnitAiEnabled());
    ChangeAutoAttackEnabledCommand on = AutoAttack(player, true);
    world.ExecuteCommand(on, 3);
    EXPECT_TRUE(player->IPlayer()->ai.IsUnitAiEnabled());

    // Seat 4 naming seat 3's player reaches nothing.
    OutputCapture capture;
    ChangeAutoAttackEnabledCommand foreign = AutoAttack(player, false);
    world.ExecuteCommand(foreign, 4);
    EXPECT_TRUE(player->IPlayer()->ai.IsUnitAiEnabled());
    // The issuer's own player must not be switched in place of the one it named.
    EXPECT_TRUE(enemyPlayer->IPlayer()->ai.IsUnitAiEnabled());
    EXPECT_EQ(capture.Asserts(), Strings{"player != NULL"});
}

TEST_F(PlayerSwitchCommandsTest, TheDisconnectedHeroAiTogglesForTheIssuingSeat)
{
    OutputCapture capture;
    TogglePlayerHeroDisconnectedAiEnabledCommand toggle;
    world.ExecuteCommand(toggle, 3);
    EXPECT_TRUE(player->IPlayer()->ai.IsHeroDisconnectedAiEnabled());
    EXPECT_FALSE(enemyPlayer->IPlayer()->ai.IsHeroDisconnectedAiEnabled());
    world.ExecuteCommand(toggle, 3);
    EXPECT_FALSE(player->IPlayer()->ai.IsHeroDisconnectedAiEnabled());
    // The streamed text is evaluated on failure alone, so reading the first assert of an empty
    // list does not happen.
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];

    // A seat without a player asserts; one outside the seats is refused where it enters the world,
    // quietly.
    world.ExecuteCommand(toggle, 9);
    world.ExecuteCommand(toggle, 16);
    // One assert for two calls: it comes from seat 9, and seat 16 adds none.
    EXPECT_EQ(capture.Asserts(), Strings({"player != NULL"}));
}

/*
 * Casts a test ability through the world's own ability agent and checks the unit that comes back:
 * its side, place, level, running ability and death. The fixture registers one timed ability in a
 * world-script context and keeps its action, so a test can count how often it ran. Tests cast
 * through a shared helper, then either tick the server until the use ends or compare the asserts
 * that were captured. Several reported faults still yield an agent, so report and result are
 * checked side by side.
 */
#include "Game/World/WorldAbilityUser.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/ShippedWorldConst.h"
#include "Support/TimedTestAbility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Captured asserts are compared as whole strings, so this has to match the asserted expression
// character for character.
const char* const kWorldAbilityUserContext = "proxyAbility->IAbility()->Def()->context == AbilityContext::Quest || "
                                             "proxyAbility->IAbility()->Def()->context == AbilityContext::WorldScript";

// The world's ability agent casts Test_Boon, an untargeted use that runs for a few ticks, as a
// world-script ability.
class WorldAbilityUserTest : public AbilityUnitWorld
{
protected:
    WorldAbilityUserTest()
    {
        LoadShippedWorldConst(systems);
        IAbilityDef& def = AbilityDef("Test_Boon");
        def.context = AbilityContext::WorldScript;
        action = GiveTimedTestAction(def, AbilityTiming{5.0f, 0.02f, 0.02f, 0.05f});
    }

    // Casts without a target: a null entity and a default position. The scope object lives until
    // the return, so it spans the whole call.
    Entity* Use(int32_t teamIndex, int32_t level)
    {
        World::RandModifiableScope simulating(server);
        return WorldAbilityUser::UseAbility(server, teamIndex, Proxy("Test_Boon"), level, -1, nullptr, Vector3());
    }

    TestWorldActionAtomic* action = nullptr;
};

TEST_F(WorldAbilityUserTest, TheAgentOfTheSideCastsAtItsSanctuaryAndDiesWithTheUse)
{
    Proxy("Test_Plain")->IUnit()->Def()->traits.Set(UnitTrait::Sanctuary, true);
    Entity* sanctuary = CreateUnit("Test_Plain", -1, 1);
    // X and z differ and neither is zero, so an agent left at the origin or given swapped axes
    // fails the position checks below.
    sanctuary->IUnit()->basis.TeleportTo(Basis(Matrix33(), Vector3(12.0f, 0.0f, 7.0f)));

    OutputCapture capture;
    Entity* agent = Use(1, 2);
    ASSERT_NE(agent, nullptr);
    // The streamed part is evaluated only when the expectation fails, so the first element is not
    // read from an empty list.
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
    IUnit& part = *agent->IUnit();
    EXPECT_STREQ(agent->Def()->entityDefId.GetName(), "Agent_WorldAbility");
    EXPECT_EQ(part.ownership.TeamIndex(), 1);
    EXPECT_FLOAT_EQ(part.basis.Basis().position.x, 12.0f);
    EXPECT_FLOAT_EQ(part.basis.Basis().position.z, 7.0f);
    EXPECT_EQ(part.experience.Level(), 2);
    IAbility& ability = *part.abilities.DynamicAbility()->IAbility();
    EXPECT_EQ(ability.Proxy(), Proxy("Test_Boon"));
    EXPECT_TRUE(ability.IsUsingAbility());
    // Bounded at 12 ticks: a use that never ends fails the death check below instead of hanging
    // the test.
    for (int32_t i = 0; i < 12 && ability.IsUsingAbility(); ++i)
        RunTick(server);
    EXPECT_EQ(action->executeCount, 1);
    EXPECT_TRUE(part.death.IsDead());
}

TEST_F(WorldAbilityUserTest, LevelsAreClampedAndMissingPartnersAreReported)
{
    struct Case
    {
        int32_t teamIndex;
        int32_t level;
        // The level after clamping: 9 becomes 4, -2 becomes 0, and 1 stays as asked.
        int32_t agentLevel;
        Strings asserts;
    };
    const Case cases[] = {
        {-1, 9, 4, {}},
        {-1, -2, 0, {}},
        // Team 0 has no sanctuary: the agent stands at the origin.
        {0, 1, 1, {"sanctuary != NULL"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(testing::Message() << each.teamIndex << " " << each.level);
        OutputCapture capture;
        Entity* agent = Use(each.teamIndex, each.level);
        ASSERT_NE(agent, nullptr);
        EXPECT_EQ(agent->IUnit()->experience.Level(), each.agentLevel);
        EXPECT_EQ(agent->IUnit()->basis.Basis().position.x, 0.0f);
        EXPECT_EQ(agent->IUnit()->basis.Basis().position.z, 0.0f);
        EXPECT_EQ(capture.Asserts(), each.asserts);
    }

    // Changed only after the loop, whose casts need the world-script context to stay free of this
    // report.
    AbilityDef("Test_Boon").context = AbilityContext::Item;
    {
        OutputCapture capture;
        EXPECT_NE(Use(-1, 0), nullptr) << "the use goes on";
        EXPECT_EQ(capture.Asserts(), Strings{kWorldAbilityUserContext});
    }
    OutputCapture capture;
    // The helper always passes the proxy of Test_Boon, so the null proxy is passed directly and
    // needs its own scope. Of the reported cases here, this one gives no agent.
    World::RandModifiableScope simulating(server);
    EXPECT_EQ(WorldAbilityUser::UseAbility(server, -1, nullptr, 0, -1, nullptr, Vector3()), nullptr);
    EXPECT_EQ(capture.Asserts(), Strings{"proxyAbility != NULL"});
}
} // namespace

#include "Game/Entity/Unit/UnitAutoCastAi.h"

#include "Core/Math/RandomStream.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingUnitOrders.h"
#include "Support/RunAsSimulation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The shipped hero's mending special, which heals the hero by itself below 40 % of its hit points
// in the stance None, at its first level (the hero's one skill point); its other specials have no
// conditions in that stance.
class UnitAutoCastAiTest : public HighmoorHeroesMatch
{
protected:
    UnitAutoCastAiTest()
    {
        mend = hero->IUnit()->abilities.SpecialAbility(2);
        RunAsSimulation(world, [&] { mend->IAbility()->IncreaseLevel(); });
        world.SetTick(6000);
    }

    void SetHitPointFraction(float fraction)
    {
        IUnit& part = *hero->IUnit();
        RunAsSimulation(world, [&] { part.damage.SetCurrentHitPoints(part.damage.MaxHitPoints() * fraction, false); });
    }

    // Runs the request and answers whether it cast; draws counts the stream's floats it took.
    bool TryAutoCast(int32_t& draws)
    {
        const RandomStream before = world.GetRandomStreamState();
        bool cast = false;
        RunAsSimulation(world, [&] { cast = hero->IUnit()->autoCastAi.TryAutoCast(false); });
        draws = -1;
        RandomStream replay = before;
        for (int32_t taken = 0; taken <= 8; ++taken)
        {
            RandomStream after = world.GetRandomStreamState();
            RandomStream probe = replay;
            if (probe.NextFloat() == after.NextFloat())
            {
                draws = taken;
                break;
            }
            replay.NextFloat();
        }
        return cast;
    }

    Entity* mend = nullptr;
};

TEST_F(UnitAutoCastAiTest, AStanceWithCasterConditionsOnlyCastsOnTheCasterAfterAShuffleOfNMinusOneDraws)
{
    struct Case
    {
        const char* label;
        AutoCastStance stance;
        float hitPoints;
        bool cast;
        // The specials' shuffle: four draws for five.
        int32_t draws;
    };
    const Case cases[] = {
        {"switched off", AutoCastStance::Invalid, 0.3f, false, 0},
        {"healthy", AutoCastStance::None, 0.9f, false, 4},
        {"hurt", AutoCastStance::None, 0.3f, true, 4},
        {"hurt, in a stance without the mending's rules", AutoCastStance::KillHero, 0.3f, false, 4},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.label);
        hero->IUnit()->autoCastAi.stance = each.stance;
        SetHitPointFraction(each.hitPoints);
        RecordingUnitOrders orders;
        OutputCapture capture;
        int32_t draws = -1;
        EXPECT_EQ(TryAutoCast(draws), each.cast);
        EXPECT_EQ(draws, each.draws);
        EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
        ASSERT_EQ(orders.orders.size(), each.cast ? 1u : 0u);
        if (!each.cast)
            continue;
        const OrderParams& use = orders.orders[0];
        EXPECT_EQ(use.orderType, OrderType::UseAbility);
        EXPECT_EQ(use.ability, mend);
        EXPECT_EQ(use.sourceType, OrderSourceType::UnitAi);
        EXPECT_TRUE(use.ShouldAddInFront());
        EXPECT_FALSE(use.avoidTowers) << "a human's hero";
        EXPECT_TRUE(use.targetEntity == nullptr || use.targetEntity == hero);
    }
}

TEST_F(UnitAutoCastAiTest, TheStanceTravelsWithTheUnitAndIsItsChecksum)
{
    UnitAutoCastAi& ai = hero->IUnit()->autoCastAi;
    for (AutoCastStance stance : {AutoCastStance::Invalid, AutoCastStance::Retreat, AutoCastStance::KillQuestMinions})
    {
        SCOPED_TRACE(ToString(stance));
        ai.stance = stance;
        int32_t checksum = 0;
        ai.GetChecksum(checksum);
        EXPECT_EQ(checksum, static_cast<int32_t>(stance));
        const std::string text = RoundTrip::Write(RoundTrip::Form::Text, ai);
        ai.stance = AutoCastStance::None;
        EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, text, ai).IsClean());
        EXPECT_EQ(ai.stance, stance);
    }
    OutputCapture capture;
    EXPECT_FALSE(RoundTrip::Read(RoundTrip::Form::Text, "stance 9\r\n", ai).IsClean())
        << "a stance outside its numbers";
    EXPECT_EQ(ai.stance, AutoCastStance::None);
}
} // namespace

#include "Game/Entity/Damage/DamageFeedback.h"

#include "Core/Math/RandomStream.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/WorldConst.h"
#include "Support/FakeWorldClient.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingCombat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
// A client whose active player sits on team 1 and sees every unit, and whose alerts are kept.
class SeeingWorldClient : public FakeWorldClient
{
public:
    int32_t TeamIndex() const override { return 1; }
    bool IsUnitDetected(const Entity*) const override { return true; }
    void AddUnitAlert(Entity* unit, WorldClientAlertType alertType) override
    {
        alerts.push_back(std::string(ToString(alertType)) + ":" + std::to_string(unit->GetId()));
    }

    std::vector<std::string> alerts;
};

class DamageFeedbackTest : public FenUnitWorld
{
protected:
    DamageFeedbackTest()
        : previousStream(g_randomStream)
    {
        g_randomStream = &stream;
        client.activePlayerIndex = 0;
        other.SetWorldClient(&client, nullptr);
        StartMatch(other, kSeed);
        // A response for any hit that leaves half or more of the hit points, bounds given high to
        // low, and one for hits of 100 and more.
        DamageResponseList& humanoid =
            g_worldConst->damage.damageResponsesPerResponder[static_cast<int32_t>(DamageResponderType::Humanoid)];
        humanoid.responses.Clear();
        DamageResponse& any = humanoid.responses.PushBack();
        any.chanceToCreateEffect = 1.0f;
        any.minHitPointsPercentage = 1.0f;
        any.maxHitPointsPercentage = 0.5f;
        any.maxDamageAmount = 1000.0f;
        DamageResponse& heavy = humanoid.responses.PushBack();
        heavy.chanceToCreateEffect = 1.0f;
        heavy.maxHitPointsPercentage = 1.0f;
        heavy.minDamageAmount = 100.0f;
        heavy.maxDamageAmount = 1000.0f;
        DefenseResponseList& flesh =
            g_worldConst->damage.defenseResponsesPerResponder[static_cast<int32_t>(DefenseResponderType::Flesh)];
        flesh.responses.Clear();
        flesh.responses.PushBack().maxDamagePercentage = 1.0f;
        presentation.defenseResponder = DefenseResponderType::Flesh;
    }
    ~DamageFeedbackTest() override
    {
        // The client world goes before its client.
        OutputCapture capture;
        other.TeardownState();
        other.Teardown();
        g_randomStream = previousStream;
    }

    static void Hit(Entity* unit, Entity* dealer, float amount)
    {
        DamageInfo info;
        info.damageType = DamageType::Physical;
        PendingDamage hit;
        hit.SetDamage(info, amount, *unit->World());
        hit.SetDealer(dealer);
        World::RandModifiableScope simulating(*unit->World());
        unit->IUnit()->damage.AddPendingDamage(hit);
    }

    static int32_t ChecksumOf(const Checksummable& value)
    {
        int32_t checksum = 0;
        value.GetChecksum(checksum);
        return checksum;
    }

    RandomStream* previousStream;
    RandomStream stream;
    SeeingWorldClient client;
    RecordingDamagePresentation presentation;
};

TEST_F(DamageFeedbackTest, TheHostsWorldShowsNothingAndDrawsNothing)
{
    Entity* hero = CreateUnit("Hero_Marrowind", -1, 0);
    Entity* minion = CreateUnit("Minion_Fenguard", -1, 1);
    const int32_t globalBefore = ChecksumOf(stream);
    const int32_t worldBefore = ChecksumOf(world.GetRandomStreamState());
    Hit(minion, hero, 30.0f);
    EXPECT_TRUE(presentation.calls.empty());
    EXPECT_EQ(ChecksumOf(stream), globalBefore);
    EXPECT_EQ(ChecksumOf(world.GetRandomStreamState()), worldBefore);
}

TEST_F(DamageFeedbackTest, AClientShowsTheNumberTheResponsesTheDefenceSoundAndTheAlert)
{
    AddPlayer(other, 0, 1);
    Entity* hero = CreateUnit(other, "Hero_Marrowind", -1, 0);
    Entity* minion = CreateUnit(other, "Minion_Fenguard", 0);
    RandomStream expected = stream;
    Hit(minion, hero, 30.0f);
    // The number for the active player's own unit, the response of any hit (one draw), the defence
    // sound; no alert, as minions raise none.
    EXPECT_EQ(presentation.calls, (std::vector<std::string>{"PhysicalDamage 30", "PointEffect", "DefenseSound"}));
    expected.NextFloat();
    EXPECT_EQ(ChecksumOf(stream), ChecksumOf(expected));
    EXPECT_TRUE(client.alerts.empty());

    // A tower of the active player's team raises its alert; a hit of nothing shows no number.
    Entity* tower = CreateUnit(other, "Tower_Highmoor", -1, 1);
    presentation.calls.clear();
    Hit(tower, hero, 0.001f);
    EXPECT_EQ(client.alerts, std::vector<std::string>{"TeamStructureUnderAttack:" + std::to_string(tower->GetId())});
    EXPECT_EQ(std::count(presentation.calls.begin(), presentation.calls.end(), "PhysicalDamage 0"), 0);
}
} // namespace

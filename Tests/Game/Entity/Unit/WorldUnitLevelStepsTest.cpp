// The world's level steps where they reach the view: the hero level-up effect of the world
// constants is asked of the client's effects for a unit of the client's active player, and only
// when the level-up asks for it.
#include "Game/Entity/Unit/WorldUnitLevelSteps.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/WorldConst.h"
#include "Support/FakeWorldClient.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/SilentWorldEffects.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
// The unit effects a view would be asked to play.
class RecordingUnitEffects : public SilentWorldEffects
{
public:
    void PlayUnitEffect(Entity& unit, const UnitConstEffect& effect) override { played.push_back({&unit, &effect}); }

    std::vector<std::pair<Entity*, const UnitConstEffect*>> played;
};

class WorldUnitLevelStepsTest : public FenUnitWorld
{
protected:
    WorldUnitLevelStepsTest()
    {
        // The map's constants give no levels; 100 points a level here.
        for (int32_t i = 0; i < UnitExperience::kLevelCount; ++i)
            g_worldConst->experience.experienceLevelTheshold[i] = 100.0f * static_cast<float>(i + 1);
        world.SetWorldEffects(&hostEffects);
        client.activePlayerIndex = 3;
        other.SetWorldClient(&client, nullptr);
        StartMatch(other, kSeed);
        other.SetWorldEffects(&clientEffects);
    }
    ~WorldUnitLevelStepsTest() override
    {
        world.SetWorldEffects(nullptr);
        other.SetWorldEffects(nullptr);
        client.shouldSendGameSignals = false;
        OutputCapture capture;
        other.TeardownState();
        other.Teardown();
    }

    // Exactly the points the unit lacks for its next level, or a few short of them.
    static void GainLevel(Entity* unit, bool showLevelUp, float shortBy = 0.0f)
    {
        UnitExperience& experience = unit->IUnit()->experience;
        experience.AddExperiencePoints(experience.ExperienceForNextLevel() - experience.ExperiencePoints() - shortBy,
                                       false, showLevelUp);
    }

    RecordingUnitEffects hostEffects;
    RecordingUnitEffects clientEffects;
    FakeWorldClient client;
};
} // namespace

TEST_F(WorldUnitLevelStepsTest, TheLevelUpEffectPlaysOnTheActivePlayersUnitWhenTheLevelUpAsksForIt)
{
    AddPlayer(other, 3, 1);
    AddPlayer(other, 4, 0);
    AddPlayer(world, 3, 1);
    Entity* ownHero = CreateUnit(other, "Hero_Marrowind", 3);
    Entity* otherHero = CreateUnit(other, "Hero_Marrowind", 4);
    Entity* hostHero = CreateUnit(world, "Hero_Marrowind", 3);
    const UnitConstEffect* levelUpEffect = &g_worldConst->unit.heroLevelUpEffect;
    using Played = std::vector<std::pair<Entity*, const UnitConstEffect*>>;
    struct Case
    {
        const char* name;
        Entity* unit;
        bool showLevelUp;
        float shortBy;
        bool plays;
    };
    const Case cases[] = {
        {"the active player's hero", ownHero, true, 0.0f, true},
        {"a level-up that does not ask for it", ownHero, false, 0.0f, false},
        {"points short of a level", ownHero, true, 1.0f, false},
        {"another player's hero", otherHero, true, 0.0f, false},
        {"the host's world, which has no client", hostHero, true, 0.0f, false},
    };
    OutputCapture capture;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        clientEffects.played.clear();
        hostEffects.played.clear();
        const int32_t levelBefore = c.unit->IUnit()->experience.Level();
        GainLevel(c.unit, c.showLevelUp, c.shortBy);
        EXPECT_EQ(c.unit->IUnit()->experience.Level(), levelBefore + (c.shortBy > 0.0f ? 0 : 1));
        EXPECT_EQ(clientEffects.played, (c.plays ? Played{{c.unit, levelUpEffect}} : Played{}));
        EXPECT_TRUE(hostEffects.played.empty());
    }
    EXPECT_TRUE(capture.IsClean());
}

// Which units each selection mode lets a click select, on units of the shipped Highmoor map.
#include "Game/UserInterface/UnitSelectionMode.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/SharedHighmoorWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The world is started once for the whole suite and shared by its tests, so a unit or player added
// by one test stays there for the next.
class UnitSelectionModeTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { SharedHighmoorWorld::Start(); }
    static void TearDownTestSuite() { SharedHighmoorWorld::Stop(); }

    // Searches the world's units by the name of their definition and returns the first match, or
    // null when the map has none.
    static Entity* FirstUnitOf(const char* name)
    {
        const EntityList& units = SharedHighmoorWorld::Get().Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
            if (std::string((*i)->Def()->entityDefId.GetName()) == name)
                return *i;
        }
        return nullptr;
    }
};
} // namespace

TEST_F(UnitSelectionModeTest, EachModeTakesItsKindOfUnitAndNoModeTakesWhatIsNoUnit)
{
    Entity* player = AddHeroPlayer(SharedHighmoorWorld::Get(), 3, 0);
    // The player entity and its hero are two different entities: the hero is a unit, while the
    // player only leads to it and has to be refused in each mode.
    Entity* hero = player->IPlayer()->avatar.Hero();
    Entity* tower = FirstUnitOf("Tower_Highmoor");
    Entity* shop = FirstUnitOf("ShopKeeper_Highmoor");
    // Without this a missing unit would go into the table as null, and the failure would look like
    // a wrong selection rule.
    ASSERT_NE(nullptr, tower);
    ASSERT_NE(nullptr, shop);
    struct Case
    {
        const char* name;
        Entity* entity;
        bool all;
        bool heroOnly;
        bool nonHeroNonStructureOnly;
    };
    // The shop keeper is neither hero nor structure, so it alone passes the last mode. The null
    // entity must give false and not crash.
    const std::vector<Case> cases = {
        {"hero", hero, true, true, false},         {"tower", tower, true, false, false},
        {"shop keeper", shop, true, false, true},  {"player", player, false, false, false},
        {"nothing", nullptr, false, false, false},
    };
    for (const Case& each : cases)
    {
        EXPECT_EQ(each.all, IsUnitSelectable(each.entity, UnitSelectionMode::All)) << each.name;
        EXPECT_EQ(each.heroOnly, IsUnitSelectable(each.entity, UnitSelectionMode::HeroOnly)) << each.name;
        EXPECT_EQ(each.nonHeroNonStructureOnly,
                  IsUnitSelectable(each.entity, UnitSelectionMode::NonHeroNonStructureOnly))
            << each.name;
    }
    // Capturing starts only here, so the one expected report belongs to the call with the invalid
    // mode. That call uses the hero, which the All mode accepts, so the refusal comes from the
    // mode.
    OutputCapture capture;
    EXPECT_FALSE(IsUnitSelectable(hero, UnitSelectionMode::Invalid));
    EXPECT_EQ(std::vector<std::string>{"false"}, capture.Asserts());
}

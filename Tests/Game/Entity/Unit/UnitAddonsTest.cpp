// A unit's add-ons: the group draw by weight (a table of groups over many seeds, the draw-free and
// the faulty groups), the add-on definition through both archive forms and as shipped, and the
// shipped heroes dressed in worlds: alike in two worlds tick by tick, alike after a state reload,
// a proxy's add-ons made and destroyed outside any world, and a skin change that swaps them.
#include "Game/Entity/Unit/UnitAddons.h"

#include "Core/Math/RandomStream.h"
#include "Game/Entity/Addon/IAddon.h"
#include "Game/Entity/EntityPool.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitAddonsDef.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
// The ids follow the index, Addon_0, Addon_1 and so on, and the weights are taken over unchecked,
// zeros and huge values included.
AddonGroup AddonTestGroupOf(int32_t noAddonWeight, const std::vector<int32_t>& weights)
{
    AddonGroup group;
    group.createNoAddonChanceWeight = noAddonWeight;
    for (size_t i = 0; i < weights.size(); ++i)
    {
        AddonGroupEntry& entry = group.addons.PushBack();
        entry.id.SetName(("Addon_" + std::to_string(i)).c_str());
        entry.createChanceWeight = weights[i];
    }
    return group;
}

// The candidate's index in its group, -1 for no add-on.
int32_t AddonTestIndexOf(const AddonGroup& group, const AddonGroupEntry* chosen)
{
    // Candidates are told apart by address, so the choice must point into this very group and not
    // into a copy. A null choice matches none and gives -1; a foreign pointer also gives -1 but
    // fails the test first.
    for (int32_t i = 0; i < group.addons.Count(); ++i)
        if (&group.addons[i] == chosen)
            return i;
    EXPECT_EQ(chosen, nullptr) << "the choice is no candidate of the group";
    return -1;
}

// Stands for the stream's state: equal sums before and after a call mean that it drew nothing, and
// equal sums of twin streams that both drew alike.
int32_t AddonTestStreamChecksum(const RandomStream& stream)
{
    int32_t checksum = 0;
    stream.GetChecksum(checksum);
    return checksum;
}

std::vector<std::string> AddonTestNames(const Entity& unit)
{
    std::vector<std::string> names;
    // Names keep the order of the unit's list, and an empty entry keeps its place, so a comparison
    // of two units also covers order and gaps.
    for (const Entity* addon : unit.IUnit()->addons.Addons())
        names.push_back(addon != nullptr ? addon->Def()->entityDefId.GetName() : "(none)");
    return names;
}

std::string AddonTestWrittenForm(const UnitAddonsDef& def)
{
    // The archive is handed a changeable object, so the const definition is copied first.
    UnitAddonsDef copy = def;
    return RoundTrip::Write(RoundTrip::Form::TextFloatBits, copy);
}
} // namespace

TEST(UnitAddonsChooseTest, GroupsChooseByWeight)
{
    struct Case
    {
        const char* name;
        int32_t noAddonWeight;
        std::vector<int32_t> weights;
        // The candidate chosen by each value of the draw from 0 to the total less 1 (-1: none);
        // empty when the group makes no draw.
        std::vector<int32_t> byDraw;
        // Without a draw: the outcome, and the report it makes.
        int32_t undrawn;
        const char* report;
    };
    // The no-add-on weight takes the lowest draw values and the candidates follow in order. With
    // none 1 and weights 1 and 2 the total is 4: draw 0 is none, 1 is the first candidate, 2 and 3
    // are the second. A zero weight takes no value and cannot be drawn. A total of 0 or 1 makes no
    // draw. Where a total of 0 or one past 2147483647 is reported, the first candidate is the
    // fallback. The last row adds up to 4294967296, which 32 bits would wrap to 0, so the sum has
    // to be wider.
    const Case cases[] = {
        {"none 1, weights 1 and 2", 1, {1, 2}, {-1, 0, 1, 1}, 0, nullptr},
        {"none 0, weights 3 and 1", 0, {3, 1}, {0, 0, 0, 1}, 0, nullptr},
        {"none 2, a zero weight skipped", 2, {0, 1}, {-1, -1, 1}, 0, nullptr},
        {"a total of 1 draws nothing", 0, {1}, {}, 0, nullptr},
        {"a total of 1 that is no add-on", 1, {0}, {}, -1, nullptr},
        {"all weights 0", 0, {0, 0}, {}, 0, "No addon was properly found in addonGroup"},
        {"empty", 0, {}, {}, -1, nullptr},
        {"empty with a no-add-on weight", 3, {}, {-1, -1, -1}, 0, nullptr},
        {"a total past 2^31 - 1", 2147483647, {1}, {}, 0, "The weights of an addonGroup add up to 2147483648"},
        {"a sum past 32 bits", 0, {2147483647, 2147483647, 2}, {}, 0, "The weights of an addonGroup add up to"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const AddonGroup group = AddonTestGroupOf(c.noAddonWeight, c.weights);
        if (c.byDraw.empty())
        {
            // The seed itself does not matter here: the stream's sum must be the same after the
            // choice as before it, whatever the start.
            RandomStream stream;
            stream.SetSeed(77);
            const int32_t before = AddonTestStreamChecksum(stream);
            OutputCapture capture;
            EXPECT_EQ(AddonTestIndexOf(group, UnitAddons::ChooseAddon(&stream, group)), c.undrawn);
            EXPECT_EQ(AddonTestStreamChecksum(stream), before) << "no draw";
            if (c.report == nullptr)
                EXPECT_TRUE(capture.Errors().empty()) << testing::PrintToString(capture.Errors());
            else
            {
                // Exactly one report is required before its text is read, since the index below
                // needs it to exist.
                ASSERT_EQ(capture.Errors().size(), 1u);
                EXPECT_NE(capture.Errors()[0].find(c.report), std::string::npos) << capture.Errors()[0];
            }
            continue;
        }
        // Over many seeds each draw value gives its outcome, and every outcome comes up.
        std::vector<int32_t> seen(c.byDraw.size(), 0);
        for (int32_t seed = 1; seed <= 400; ++seed)
        {
            RandomStream stream;
            RandomStream twin;
            stream.SetSeed(seed);
            twin.SetSeed(seed);
            // The table has one entry for each draw value, so its size is the group's total
            // weight. The twin makes the draw that the choice should make, from 0 to total - 1
            // with both ends included.
            const int32_t draw = twin.IntInRange(0, static_cast<int32_t>(c.byDraw.size()) - 1);
            OutputCapture capture;
            ASSERT_EQ(AddonTestIndexOf(group, UnitAddons::ChooseAddon(&stream, group)), c.byDraw[draw])
                << "seed " << seed;
            // Equal sums after the choice show that it used up exactly the twin's one draw. One
            // draw more or less would shift the outcome of later groups on the same stream.
            EXPECT_EQ(AddonTestStreamChecksum(stream), AddonTestStreamChecksum(twin)) << "one draw";
            EXPECT_TRUE(capture.IsClean());
            ++seen[draw];
        }
        // Without this a draw value that never came up in the 400 seeds would leave its row of the
        // table untested.
        for (size_t value = 0; value < seen.size(); ++value)
            EXPECT_GT(seen[value], 0) << "draw " << value;
    }
}

TEST(UnitAddonsChooseTest, WithoutAStreamTheFirstCandidateIsChosen)
{
    // The no-add-on weight of 5 outweighs the candidates' 3 together, yet without a stream weights
    // play no part. An empty group still gives null.
    const AddonGroup group = AddonTestGroupOf(5, {1, 2});
    EXPECT_EQ(UnitAddons::ChooseAddon(nullptr, group), &group.addons[0]);
    EXPECT_EQ(UnitAddons::ChooseAddon(nullptr, AddonTestGroupOf(5, {})), nullptr);
}

TEST(UnitAddonsDefTest, FixedAddOnsAndGroupsRoundTripInEveryForm)
{
    UnitAddonsDef def;
    def.addons.ids.PushBack().SetName("Addon_Marrowind_BoneBlade");
    def.addonGroups.PushBack(AddonTestGroupOf(1, {1, 2}));
    def.addonGroups.PushBack(AddonTestGroupOf(0, {}));
    // Two definitions count as equal when they are written alike, which covers each field the
    // archive writes. The text search below then makes sure that the expected keys and values are
    // really in it, as a field left out of the archive would pass the comparison.
    ExpectRoundTrip(def, [](const UnitAddonsDef& a, const UnitAddonsDef& b) {
        return AddonTestWrittenForm(a) == AddonTestWrittenForm(b);
    });
    const std::string text = AddonTestWrittenForm(def);
    for (const char* key : {"addons", "idCount 1", "addonGroupCount 2", "createNoAddonChanceWeight 1", "addonCount 2",
                            "id \"Addon_1\"", "createChanceWeight 2"})
        EXPECT_NE(text.find(key), std::string::npos) << key;
    // An entry made without a weight counts as 1, not 0, so it can be drawn.
    EXPECT_EQ(AddonGroupEntry().createChanceWeight, 1);
}

class UnitAddonsTest : public ClientAbilityUnitWorld
{
protected:
    // Runs before the base class is destroyed, while both worlds still exist. A world whose state
    // is not valid is skipped, and the capture takes the output of the teardown.
    ~UnitAddonsTest() override
    {
        OutputCapture capture;
        for (World* each : {&client, &server})
        {
            if (each->IsStateValid())
                each->TeardownState();
        }
    }

    // The add-ons the shipped skin's group gives a unit of the seed.
    static std::vector<std::string> DrawnFor(const Entity& unit)
    {
        const ISkinDef* skin = unit.IUnit()->skins.GetCurrentSkinDef();
        std::vector<std::string> names;
        // Fixed add-ons come first, whatever the seed, and the groups' choices follow. Callers
        // compare whole lists, so this order is part of what they check.
        for (const EntityDefId& id : skin->addons.addons.ids)
            names.push_back(id.GetName());
        RandomStream stream;
        stream.SetSeed(UnitAddons::kFirstDrawSeed);
        // The unit's own seed goes in last, so it is the one the groups draw from.
        stream.SetSeed(unit.IUnit()->addons.AddonGroupRandomSeed());
        // One stream serves all groups in turn, so a group's outcome also depends on the draws
        // before it. A group that chooses none adds no name, not a placeholder.
        for (const AddonGroup& group : skin->addons.addonGroups)
            if (const AddonGroupEntry* chosen = UnitAddons::ChooseAddon(&stream, group))
                names.push_back(chosen->id.GetName());
        return names;
    }

    // Counts the add-ons this world holds. Those of a proxy have no world and do not show here.
    static int32_t AddonEntityCount(const World& world)
    {
        return world.Entities().EntitiesOfType(EntityType::Addon).Count();
    }
};

TEST_F(UnitAddonsTest, TheShippedHeroSkinDrawsFromItsGroup)
{
    Entity* hero = CreateUnit(server, "Hero_Sedgeborn");
    ASSERT_NE(hero, nullptr);
    const ISkinDef* skin = hero->IUnit()->skins.GetCurrentSkinDef();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->addons.addonGroups.Count(), 1);
    const AddonGroup& group = skin->addons.addonGroups[0];
    EXPECT_EQ(group.createNoAddonChanceWeight, 1);
    ASSERT_EQ(group.addons.Count(), 2);
    EXPECT_STREQ(group.addons[0].id.GetName(), "Addon_Banner_Crimson");
    EXPECT_EQ(group.addons[1].createChanceWeight, 2);

    const int32_t seed = hero->IUnit()->addons.AddonGroupRandomSeed();
    // A seed equal to the proxies' constant would mean that the world's draw never reached the
    // unit.
    EXPECT_GE(seed, 1);
    EXPECT_NE(seed, UnitAddons::kProxySeed) << "the world drew the seed";
    EXPECT_EQ(AddonTestNames(*hero), DrawnFor(*hero));
    for (const Entity* addon : hero->IUnit()->addons.Addons())
    {
        EXPECT_EQ(addon->World(), &server);
        EXPECT_EQ(addon->IAddon()->OwnerUnit(), hero);
    }
    // Many units draw both banners and none; each has its own seed.
    std::vector<int32_t> outcomes(3, 0);
    // With one group and no fixed add-on a unit carries at most one name. Slot 0 counts units
    // without a banner, 1 the crimson one and 2 the other, whose name is already settled by the
    // comparison with DrawnFor. Each of the three must come up among the 30 units.
    for (int32_t i = 0; i < 30; ++i)
    {
        Entity* unit = CreateUnit(server, "Hero_Sedgeborn");
        const std::vector<std::string> names = AddonTestNames(*unit);
        ASSERT_LE(names.size(), 1u);
        EXPECT_EQ(names, DrawnFor(*unit));
        ++outcomes[names.empty() ? 0 : (names[0] == "Addon_Banner_Crimson" ? 1 : 2)];
    }
    for (int32_t outcome : outcomes)
        EXPECT_GT(outcome, 0);

    // The fixed add-on of the other hero's skin is always made.
    Entity* other = CreateUnit(server, "Hero_Marrowind");
    EXPECT_EQ(AddonTestNames(*other), std::vector<std::string>{"Addon_Marrowind_BoneBlade"});
}

TEST_F(UnitAddonsTest, TwoWorldsDressTheirUnitsAlikeTickByTick)
{
    // The client world presents its units; the host's does not: their states still agree.
    std::vector<Entity*> units[2];
    for (World* each : {&server, &client})
        for (const char* name : {"Hero_Sedgeborn", "Hero_Marrowind", "Hero_Sedgeborn"})
            units[each == &client].push_back(CreateUnit(*each, name));
    for (size_t i = 0; i < units[0].size(); ++i)
    {
        EXPECT_EQ(units[0][i]->IUnit()->addons.AddonGroupRandomSeed(),
                  units[1][i]->IUnit()->addons.AddonGroupRandomSeed());
        EXPECT_EQ(AddonTestNames(*units[0][i]), AddonTestNames(*units[1][i]));
    }
    EXPECT_EQ(AddonEntityCount(server), AddonEntityCount(client));
    EXPECT_TRUE(HaveEqualChecksums(server, client, FullParams()));
    // Stops at the first tick where the worlds differ, since later ticks would only repeat the
    // failure.
    for (int32_t tick = 0; tick < 20; ++tick)
        ASSERT_TRUE(RunTickInBothWorlds(server, client, tick, FullParams()));
}

TEST_F(UnitAddonsTest, AReloadedStateDressesTheUnitAlike)
{
    Entity* hero = nullptr;
    // A unit with an add-on from the group: the state must carry a drawn one.
    for (int32_t i = 0; i < 10 && (hero == nullptr || hero->IUnit()->addons.Addons().Count() == 0); ++i)
        hero = CreateUnit(server, "Hero_Sedgeborn");
    // If all 10 units came out bare, the test stops here. The bare ones made on the way stay in
    // the server and travel with the state too.
    ASSERT_EQ(hero->IUnit()->addons.Addons().Count(), 1);
    Entity* marrowind = CreateUnit(server, "Hero_Marrowind");
    ASSERT_TRUE(CopyStateToClient());
    EXPECT_TRUE(readResult.IsClean()) << testing::PrintToString(readResult.errors);
    for (const Entity* unit : {hero, marrowind})
    {
        // The two worlds hold separate entities, so the copy is looked up by the id it shares with
        // the original.
        const Entity* read = client.Entities().FindEntity(unit->GetId(), EntityType::Unit);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->IUnit()->addons.AddonGroupRandomSeed(), unit->IUnit()->addons.AddonGroupRandomSeed());
        EXPECT_EQ(AddonTestNames(*read), AddonTestNames(*unit));
        const Entity* addon = read->IUnit()->addons.Addons().First();
        ASSERT_NE(addon, nullptr);
        // The same id shows that the loaded unit is linked to the add-on carried in the state, not
        // to one newly made beside it.
        EXPECT_EQ(addon->GetId(), unit->IUnit()->addons.Addons().First()->GetId());
        EXPECT_EQ(addon->IAddon()->OwnerUnit(), read);
    }
    EXPECT_TRUE(HaveEqualChecksums(server, client, FullParams()));
    // A unit made after the reload draws the same seed in both.
    Entity* later[] = {CreateUnit(server, "Hero_Sedgeborn"), CreateUnit(client, "Hero_Sedgeborn")};
    EXPECT_EQ(later[0]->IUnit()->addons.AddonGroupRandomSeed(), later[1]->IUnit()->addons.AddonGroupRandomSeed());
    EXPECT_TRUE(HaveEqualChecksums(server, client, FullParams()));
}

TEST_F(UnitAddonsTest, AProxyKeepsSeedOneAndDestroysItsAddOns)
{
    const int32_t worldAddons[] = {AddonEntityCount(server), AddonEntityCount(client)};
    Entity* proxy = g_entityPool->CreateProxy(Def("Hero_Marrowind"));
    ASSERT_NE(proxy, nullptr);
    // Null stands for the missing world, so no seed is drawn and the unit keeps the proxy
    // constant. The add-ons are expected once the default skin is applied.
    proxy->OnCreated(nullptr);
    EXPECT_EQ(proxy->IUnit()->addons.AddonGroupRandomSeed(), UnitAddons::kProxySeed);
    proxy->IUnit()->skins.ApplyDefaultSkinToProxy();
    ASSERT_EQ(AddonTestNames(*proxy), std::vector<std::string>{"Addon_Marrowind_BoneBlade"});
    const Entity* addon = proxy->IUnit()->addons.Addons().First();
    EXPECT_TRUE(addon->IsProxy());
    EXPECT_EQ(addon->World(), nullptr);
    EXPECT_EQ(addon->IAddon()->OwnerUnit(), proxy);
    {
        OutputCapture capture;
        // The teardown must come before the delete and leave the add-on list empty. The addon
        // pointer taken above is not used after this point.
        proxy->TeardownProxy();
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    }
    EXPECT_EQ(proxy->IUnit()->addons.Addons().Count(), 0);
    delete proxy;
    // Both counts are unchanged from before the proxy, so its add-ons entered neither world,
    // neither when made nor when destroyed.
    EXPECT_EQ(AddonEntityCount(server), worldAddons[0]);
    EXPECT_EQ(AddonEntityCount(client), worldAddons[1]);
}

TEST_F(UnitAddonsTest, ASkinChangeReleasesTheAddOnsAndDressesTheNewSkin)
{
    Entity* hero = CreateUnit(client, "Hero_Marrowind");
    ASSERT_EQ(AddonTestNames(*hero), std::vector<std::string>{"Addon_Marrowind_BoneBlade"});
    const int32_t before = AddonEntityCount(client);
    // The id is noted now because the entity is gone after the skin change, and the id is all that
    // can still be looked up.
    const int32_t releasedId = hero->IUnit()->addons.Addons().First()->GetId();
    hero->IUnit()->skins.SetSkinWithGroupName("Frost");
    EXPECT_EQ(AddonTestNames(*hero), DrawnFor(*hero));
    // One add-on goes and the new skin's come. If the new skin gives none the count falls by 1; if
    // it gives one the count stays the same. No tick runs in between, so the release takes effect
    // within the call.
    EXPECT_EQ(AddonEntityCount(client), before - 1 + static_cast<int32_t>(DrawnFor(*hero).size()));
    EXPECT_EQ(client.Entities().FindEntity(releasedId, EntityType::Addon), nullptr);
    // Back on the first skin, it is dressed again with a new entity.
    hero->IUnit()->skins.SetSkinWithGroupName("Default");
    ASSERT_EQ(AddonTestNames(*hero), std::vector<std::string>{"Addon_Marrowind_BoneBlade"});
    EXPECT_NE(hero->IUnit()->addons.Addons().First()->GetId(), releasedId);
    EXPECT_EQ(AddonEntityCount(client), before);

    // A drawn add-on is drawn again alike from the same seed.
    Entity* sedgeborn = CreateUnit(client, "Hero_Sedgeborn");
    const std::vector<std::string> drawn = AddonTestNames(*sedgeborn);
    // The unit keeps its seed through both changes, so the first skin's group gives the same
    // result when it is drawn again.
    sedgeborn->IUnit()->skins.SetSkinWithGroupName("Frost");
    sedgeborn->IUnit()->skins.SetSkinWithGroupName("Default");
    EXPECT_EQ(AddonTestNames(*sedgeborn), drawn);
}

// A definition read again re-applies the skin: the add-ons are made anew, drawn alike from the seed.
TEST_F(UnitAddonsTest, AChangedDefinitionDressesTheUnitAgain)
{
    Entity* hero = CreateUnit(client, "Hero_Marrowind");
    ASSERT_EQ(AddonTestNames(*hero), std::vector<std::string>{"Addon_Marrowind_BoneBlade"});
    const int32_t before = AddonEntityCount(client);
    const int32_t firstId = hero->IUnit()->addons.Addons().First()->GetId();
    {
        OutputCapture capture;
        // The scope lasts to the end of the block, so the definition change and the new draws run
        // inside it. The capture then shows that no assert was raised.
        World::RandModifiableScope simulating(client);
        hero->OnDefChanged();
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    }
    ASSERT_EQ(AddonTestNames(*hero), std::vector<std::string>{"Addon_Marrowind_BoneBlade"});
    // A new id together with the old one gone from the world proves that the add-on was made again
    // and not just kept. The unchanged count rules out a leftover.
    EXPECT_NE(hero->IUnit()->addons.Addons().First()->GetId(), firstId);
    EXPECT_EQ(client.Entities().FindEntity(firstId, EntityType::Addon), nullptr);
    EXPECT_EQ(AddonEntityCount(client), before);
}

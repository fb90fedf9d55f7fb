// The unit card by the texts it queues: the bounty rounded halves upward and absent at 0, a
// structure without speed or armour lines, a camp spawner whose own camp rewards nothing but whose
// second baited camp does, two monster tags in their order, and a skin without a name of its own.
#include "Game/Window/InfoCard/GameInfoCardUnitRenderer.h"

#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/WorldConst.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/InfoCardTestBed.h"
#include "Support/OutputCapture.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/ShippedWorldConst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace
{
using Strings = std::vector<std::string>;

// Creates units from shipped and test definitions, draws their cards into a recording painter and
// compares the queued texts with exact lists. The constructor prepares labels and icons the tests
// can recognise; a test then edits a definition through UnitDef and draws with Card or
// CardWithoutDescription. Units and proxies share their definitions, so an edit made after a unit
// exists still shows in its next card. Each draw replaces the recorded texts and brushes, so they
// must be read before the next one.
class GameInfoCardUnitRendererTest : public AbilityUnitWorld
{
protected:
    GameInfoCardUnitRendererTest()
        : AbilityUnitWorld({RewardCreepText()})
    {
        // Comes before the loop at the end of this constructor, which writes its icons and labels
        // into g_worldConst.
        LoadShippedWorldConst(systems);
        card.emplace();
        std::vector<std::pair<std::string, std::string>> table = ShippedEnglishStrings();
        // LabelFormat puts the colon behind a label, so the bounty label is queued as "Bounty:".
        // Headings and tags such as "When baited, rewards" and "Large monster" are queued without
        // it.
        table.insert(table.end(), {{"LabelFormat", "{0}:"},
                                   {"Bounty", "Bounty"},
                                   {"Respawn", "Respawns after"},
                                   {"Reward", "Rewards"},
                                   {"Bait", "When baited, rewards"},
                                   {"Large", "Large monster"},
                                   {"Epic", "Epic monster"},
                                   {"Stat", "Stat"}});
        card->strings.LoadTable(table);
        GameInfoCardUnitRendererDef& def = card->def.unitRendererDef;
        def.bountyLabel = StringId("Bounty");
        def.respawnTimeLabel = StringId("Respawn");
        def.buffRewardLabel = StringId("Reward");
        def.baitBuffRewardLabel = StringId("Bait");
        def.largeMonsterTraitTag = StringId("Large");
        def.epicMonsterTraitTag = StringId("Epic");
        def.goldIcon = BrushId("Underlay");
        // The attribute lines with the test bed's icon and one label, so that they can be counted.
        for (int32_t i = 0; i < kUnitAttributeTypeCount; ++i)
        {
            UnitStatData& stat = g_worldConst->userInterface.unitStatDatas[i];
            stat.icon = BrushId("Icon");
            stat.labelString = StringId("Stat");
        }
    }

    // A creep that rewards the buff of Test_Boon.
    static std::string RewardCreepText()
    {
        // The reward index 0 refers to the one ability listed above it, Test_Boon.
        return UnitText(
            "Test_RewardCreep",
            Lines({"\tabilities", "\t\tabilityCount 1", "\t\tability \"Test_Boon\"", "\t\tabilitySetCount 1",
                   "\t\tabilitySet", "\t\t\tattackIndex -1", "\t\t\tspecialCount 0", "\t\t\temoteCount 0",
                   "\t\tcaptureIndexCount 0", "\t\tspawnIndex -1", "\t\tbuffRewardIndex 0", "\t\thasRecall false",
                   "\t\tbaseSpecialPower 0.0", "\t\tperLevelSpecialPower 0.0", "\t\tresourceCount 0"}));
    }

    // The reference is to the live definition, not a copy. Nothing is checked on the way, so the
    // name must belong to a loaded unit.
    static IUnitDef& UnitDef(const char* name) { return *Proxy(name)->IUnit()->Def(); }

    Strings Card(Entity* unit, bool showAttributes = false)
    {
        card->Draw([&](GameInfoCardRenderer& r) { GameInfoCardUnitRenderer::Render(r, unit, showAttributes); },
                   Rect(0, 0, 600, 1000));
        return card->recording.TextStrings();
    }

    // The texts up to the description, which closes every card.
    Strings CardWithoutDescription(Entity* unit, bool showAttributes = false)
    {
        // An empty card stays an empty list, because pop_back on an empty vector is undefined; the
        // comparison in the test then fails in the normal way.
        Strings texts = Card(unit, showAttributes);
        if (!texts.empty())
            texts.pop_back();
        return texts;
    }

    // Optional so that the bed is built by emplace in the constructor body, once the world
    // constants are loaded. A plain member would be constructed before that body runs. Card
    // dereferences it without a check.
    std::optional<InfoCardTestBed> card;
};
} // namespace

TEST_F(GameInfoCardUnitRendererTest, TheBountyIsRoundedHalvesUpwardAndAbsentAtZero)
{
    // Starts before the unit is created, so a report raised during creation fails the test as
    // well.
    OutputCapture output;
    Entity* unit = CreateUnit("Test_Plain", -1, 1);
    ASSERT_NE(unit, nullptr);
    const std::string name = Card(unit).front();
    UnitDeathDef& death = UnitDef("Test_Plain").death;
    // With the per-level part at 0 the bounty is the base amount alone, whatever the unit's level.
    death.perLevelAssetsRewardOnDeath = Assets(0.0f);
    struct Case
    {
        float gold;
        Strings texts;
    };
    // 12.5 separates rounding halves upward, which gives 13, from rounding halves to even, which
    // would give 12. 12.49 rules out rounding every fraction up.
    const Case cases[] = {{12.5f, {name, "Bounty:", "13"}}, {12.49f, {name, "Bounty:", "12"}}, {0.0f, {name}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.gold);
        // Minimum and maximum are equal, so the expected amount does not depend on how the card
        // combines the two.
        death.minBaseAssetsRewardOnDeath = Assets(c.gold);
        death.maxBaseAssetsRewardOnDeath = Assets(c.gold);
        EXPECT_EQ(CardWithoutDescription(unit), c.texts);
    }
    EXPECT_TRUE(output.Reports().empty()) << CapturedReportsText(output.Reports());
}

TEST_F(GameInfoCardUnitRendererTest, AStructureThatCannotMoveOrBeDamagedShowsNeitherSpeedNorArmour)
{
    OutputCapture output;
    Entity* minion = CreateUnit("Test_TwoSets", -1, 1);
    Entity* barracks = CreateUnit("Barracks_Highmoor", -1, 1);
    ASSERT_TRUE(minion != nullptr && barracks != nullptr);
    const auto statLines = [this](Entity* unit) {
        const Strings texts = Card(unit, true);
        // Every attribute has the label "Stat", so counting the exact text "Stat:" counts the
        // attribute lines and skips their values.
        return std::count(texts.begin(), texts.end(), "Stat:");
    };
    // Attack power, special power (a minion with abilities), attacks per second, speed, both armours.
    EXPECT_EQ(statLines(minion), 6);
    // A precondition for the count of 0 below: an attack ability could add attack lines of its
    // own.
    ASSERT_EQ(barracks->IUnit()->abilities.AttackAbility(), nullptr);
    EXPECT_EQ(statLines(barracks), 0);
    EXPECT_TRUE(output.Reports().empty()) << CapturedReportsText(output.Reports());
}

TEST_F(GameInfoCardUnitRendererTest, ASpawnerWhoseSecondBaitedCampRewardsShowsTheBaitHeading)
{
    OutputCapture output;
    // The pack's last creep rewards Test_Boon; the spawner's own camp and its first baited camp
    // reward nothing.
    EntityDefId rewardCreep;
    rewardCreep.SetName("Test_RewardCreep");
    UnitDef("CreepCamp_BogwolfPack").creepCamp.unitDefs[2].id = rewardCreep;
    UnitCreepCampSpawnerDef& spawner = UnitDef("CreepCampSpawner_Bogwolf").creepCampSpawner;
    spawner.baitedCreepCampDefs.ids.Clear();
    // The rewarding camp is placed second on purpose: a search that stopped at the first baited
    // camp would find no reward and leave out the heading.
    for (const char* camp : {"CreepCamp_Bogwolf", "CreepCamp_BogwolfPack"})
    {
        EntityDefId id;
        id.SetName(camp);
        spawner.baitedCreepCampDefs.ids.PushBack(id);
    }
    Entity* unit = CreateUnit("CreepCampSpawner_Bogwolf", -1, 1);
    ASSERT_NE(unit, nullptr);
    const Strings texts = CardWithoutDescription(unit);
    ASSERT_GE(texts.size(), 4u);
    // The size check above keeps end() - 4 inside the list. Only the tail is compared, so the
    // texts before the respawn time may change freely.
    const Strings tail(texts.end() - 4, texts.end());
    EXPECT_EQ(tail, (Strings{"Respawns after:", "60", "When baited, rewards", ""}))
        << "the respawn time, the heading and Test_Boon's nameless line";

    // The unit already exists here; the card follows because it reads the baited camps from the
    // definition when it is drawn.
    spawner.baitedCreepCampDefs.ids.Clear();
    const Strings none = CardWithoutDescription(unit);
    EXPECT_EQ(none.back(), "60") << "no camp rewards: no heading";
    EXPECT_TRUE(output.Reports().empty()) << CapturedReportsText(output.Reports());
}

TEST_F(GameInfoCardUnitRendererTest, MonsterTagsInTheirOrderAndASkinWithoutANameKeepsTheUnits)
{
    OutputCapture output;
    Entity* dragon = CreateUnit("Dragon_Lair", -1, 1);
    ASSERT_NE(dragon, nullptr);
    const Strings texts = CardWithoutDescription(dragon);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(Strings(texts.end() - 2, texts.end()), (Strings{"Large monster", "Epic monster"}));

    Entity* creep = CreateUnit("Creep_Bogwolf", -1, 1);
    ASSERT_NE(creep, nullptr);
    ISkinDef* skin = creep->IUnit()->skins.GetCurrentSkinDef();
    ASSERT_NE(skin, nullptr);
    // An empty override name makes the title fall back to the unit's own name.
    skin->ui.inGameOverrideName = StringId();
    UnitDef("Creep_Bogwolf").skins.skinGroupDefs[0].ui.smallWideIcon = BrushId("Icon");
    EXPECT_EQ(Card(creep).front(), UnitDef("Creep_Bogwolf").ui.name.GetText());
    // The attribute lines use the same "Icon" brush, but Card leaves them out by default, so the
    // single brush counted here is the title's.
    EXPECT_EQ(card->recording.BrushesOf("Icon").size(), 1u) << "the skin group's icon in the title";
    EXPECT_TRUE(output.Reports().empty()) << CapturedReportsText(output.Reports());
}

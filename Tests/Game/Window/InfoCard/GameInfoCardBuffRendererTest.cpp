// The buff card by the texts it queues: the duration only when the bar shows, the source by the
// player's name in the friend colour or by the unit's kind in the enemy colour, value lines from
// the source ability's sections (none for a value it does not describe) and the trait tags that
// have a text.
#include "Game/Window/InfoCard/GameInfoCardBuffRenderer.h"

#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/BuffUnitWorld.h"
#include "Support/InfoCardAbilityWorld.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

namespace
{
// Fixture for the buff card. The constructor fills the strings, the card definition and the ui
// part of Test_CardBuff; a test then adjusts that definition, makes a buff with MakeBuff and
// compares the texts from Card. The definition is shared by the buffs made from it, and the
// duration test changes it after its buff exists, so the card reads it when drawn and not when the
// buff is created.
class GameInfoCardBuffRendererTest : public InfoCardAbilityWorld
{
protected:
    GameInfoCardBuffRendererTest()
        : InfoCardAbilityWorld(Entities())
    {
        LoadStrings({{"Buff_Name", "Marked"},
                     {"Buff_Desc", "Takes more damage"},
                     {"Card_First", "Hits hard"},
                     {"Card_Damage", "Damage"},
                     {"Duration", "Time left"},
                     {"Source", "From"},
                     {"Helpful", "Helpful"}});
        GameInfoCardBuffRendererDef& def = card.def.buffRendererDef;
        def.durationLabel = StringId("Duration");
        def.sourceUnitLabel = StringId("Source");
        // Positive is the one trait given a text here; the tag test relies on Dispellable having
        // none.
        def.buffTraitTags[static_cast<int32_t>(BuffTrait::Positive)] = StringId("Helpful");
        card.def.colors[static_cast<int32_t>(GameInfoCardTextColor::Friendly)].foreGround = kFriendly;
        card.def.colors[static_cast<int32_t>(GameInfoCardTextColor::Enemy)].foreGround = kEnemy;
        BuffUiDef& ui = Def().ui;
        ui.name = StringId("Buff_Name");
        ui.description = StringId("Buff_Desc");
        // Makes the card take its source from firstSpawner of the setup, which MakeBuff fills with
        // the spawner passed in.
        ui.sourceActorForUI = WorldActionActor::FirstSpawner;
    }

    static std::vector<std::string> Entities()
    {
        // Six tables for the count of 6. Damage2 has a table but no line in the section, so a buff
        // that asks for it finds a value without a description; Damage0 has both.
        return {CardAbilityText("Test_CardAbility",
                                Join({{"actionValueCount 6"},
                                      Table("Damage0", {100, 150, 200, 250}),
                                      Table("Damage2", {1, 1, 1, 1}),
                                      Table("Range0", {6, 6, 6, 6}),
                                      Table("TravelSpeed0", {20, 20, 20, 20}),
                                      Table("AbilityCooldown", {9, 8, 7, 6}),
                                      Table("AbilityResourceCost", {60, 65, 70, 75})}),
                                {"resourceCostCount 0"},
                                {"descriptionSectionCount 1", "descriptionSection", "\tdescription \"Card_First\"",
                                 "\tsectionVisibleMinimumLevel 0", "\tinfoCardValueCount 1", "\tinfoCardValue",
                                 "\t\tvalueType \"Damage0\"", "\t\tcompoundOperatorCount 0",
                                 "\t\tvalueFormat \"RoundZeroDecimal\"", "\t\trawRatioFormat \"PercentageZeroDecimal\"",
                                 "\t\tcalculatedRatioFormat \"RoundOneDecimal\"", "\t\tlabel \"Card_Damage\"",
                                 "\t\tformatVisibleMinimumLevel 0"}),
                BuffUnitWorld::BuffText("Test_CardBuff")};
    }

    // Returns the definition itself and not a copy, so a write through it affects the buffs a test
    // makes afterwards as well as those it already has.
    static IBuffDef& Def() { return *IBuffDef::FromDef(AbilityUnitWorld::Def("Test_CardBuff")); }

    // A buff of Test_CardBuff on a plain unit, caused by spawner through Test_CardAbility.
    Entity* MakeBuff(Entity* spawner)
    {
        // The buff sits on a unit of its own without a player, so owner and source are never the
        // same unit. The spawner may be null, which makes a buff without a source, while the
        // source ability is set in either case. Level 0 selects the first column of the tables,
        // hence the "100" for Damage0.
        Entity* owner = CreateUnit("Test_Plain", -1, 0);
        BuffSetup setup;
        setup.owner = owner;
        setup.firstSpawner = spawner;
        setup.previousSpawner = spawner;
        setup.ownershipUnit = spawner;
        setup.proxySourceAbility = Proxy("Test_CardAbility");
        setup.level = 0;
        // Stays open until the function returns, so it covers both the creation of the buff and
        // its Init. Init comes second because it hands the setup to the entity just created.
        World::RandModifiableScope simulating(server);
        Entity* buff = server.Entities().CreateEntity(AbilityUnitWorld::Def("Test_CardBuff"), nullptr);
        buff->IBuff()->Init(setup);
        return buff;
    }

    Strings Card(Entity* buff)
    {
        return Texts([buff](GameInfoCardRenderer& r) { GameInfoCardBuffRenderer(r, buff).Render(); });
    }

    // The index counts the texts of the latest card: 0 is the name, 1 the description, 2 the
    // source label and 3 the source, so it must be read before another card is drawn. An index
    // past the end throws through at(). Packed to 32 bits, the colours compare without float
    // noise.
    uint32_t ColorOf(size_t text) const
    {
        return Color::ToArgb32(card.recording.texts.at(text).style.textDefaultColor);
    }

    // Initialised before the constructor body, which copies both colours into the card definition.
    const Color kFriendly = Color(0.2f, 0.5f, 1.0f, 1.0f);
    const Color kEnemy = Color(0.9f, 0.2f, 0.2f, 1.0f);
    OutputCapture output;
};
} // namespace

// One buff serves all cases. The float values for "never" and "always" are chosen against the
// outcome, 1 hidden and 0 shown, so the mode must decide there; the last two cases pin the limit
// as strictly above 0.
TEST_F(GameInfoCardBuffRendererTest, TheDurationShowsOnlyWhileItsBarDoes)
{
    Entity* buff = MakeBuff(nullptr);
    struct Case
    {
        const char* name;
        DurationBarVisibility visibility;
        float floatValue;
        bool isShown;
    };
    const Case cases[] = {
        {"never", DurationBarVisibility::Never, 1.0f, false},
        {"always", DurationBarVisibility::Always, 0.0f, true},
        {"a float value of exactly 0", DurationBarVisibility::BuffFloatValueGreaterThanZero, 0.0f, false},
        {"a float value above 0", DurationBarVisibility::BuffFloatValueGreaterThanZero, 0.5f, true},
    };
    BuffUiDef& ui = Def().ui;
    // The same index that SetBuffFloatValue writes below; were they to differ, the last case would
    // test a value nobody set.
    ui.durationBarVisibilityBuffFloatValueIndex = 1;
    ui.durationBarAlgorithm = DurationBarAlgorithm::CalculateFromFinishConditions;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ui.durationBarVisibility = c.visibility;
        buff->IBuff()->SetBuffFloatValue(1, c.floatValue);
        // The time reads "0.0" even with a float value of 0.5, so that value opens the line but
        // does not supply its number.
        const Strings expected = c.isShown ? Strings{"Marked", "Takes more damage", "Time left:", "0.0"}
                                           : Strings{"Marked", "Takes more damage"};
        EXPECT_EQ(Card(buff), expected);
    }
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(GameInfoCardBuffRendererTest, TheSourceIsAPlayersNameInTheFriendColourOrAUnitKindInTheEnemyColour)
{
    // The first number after the name picks the player: -1 gives a unit without one, whose kind is
    // shown, and 0 in the next block gives a unit of the player named "Ada".
    Entity* neutral = CreateUnit("Test_TwoSets", -1, 1);
    EXPECT_EQ(Card(MakeBuff(neutral)), (Strings{"Marked", "Takes more damage", "From:", "Test_TwoSets"}));
    EXPECT_EQ(ColorOf(3), Color::ToArgb32(kEnemy));

    Entity* players = CreateUnit("Test_TwoSets", 0, 0);
    EXPECT_EQ(Card(MakeBuff(players)), (Strings{"Marked", "Takes more damage", "From:", "Ada"}));
    EXPECT_EQ(ColorOf(3), Color::ToArgb32(kFriendly));

    EXPECT_EQ(Card(MakeBuff(nullptr)), (Strings{"Marked", "Takes more damage"})) << "no source, no line";
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

// Each list holds one entry that yields a line and one that does not, with the silent one first,
// so the card has to skip it and go on.
TEST_F(GameInfoCardBuffRendererTest, ValueLinesComeFromTheSourceAbilityAndTagsOnlyFromTraitsWithAText)
{
    Def().ui.infoCardValues.PushBack(WorldActionValueType::Damage2);
    Def().ui.infoCardValues.PushBack(WorldActionValueType::Damage0);
    Def().buffTraits.PushBack(BuffTrait::Dispellable);
    Def().buffTraits.PushBack(BuffTrait::Positive);
    EXPECT_EQ(Card(MakeBuff(CreateUnit("Test_TwoSets", -1, 1))),
              (Strings{"Marked", "Takes more damage", "From:", "Test_TwoSets", "Damage:", "100", "Helpful"}))
        << "Damage2 is no line of the source's sections; Dispellable has no tag";

    // With both lists cleared and no spawner, the name and description are what is left.
    Def().ui.infoCardValues.Clear();
    Def().buffTraits.Clear();
    const Strings plain = Card(MakeBuff(nullptr));
    EXPECT_EQ(plain, (Strings{"Marked", "Takes more damage"}));
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];

    // A null buff reaches Render, which asserts and queues nothing. It stands last because the
    // check for empty reports must come before a failure made on purpose.
    EXPECT_EQ(Texts([](GameInfoCardRenderer& r) { GameInfoCardBuffRenderer(r, nullptr).Render(); }), Strings{});
    EXPECT_EQ(output.Asserts(), Strings{"_buff != NULL"});
}

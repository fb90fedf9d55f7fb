/*
 * Checks how a hero screen record is written to text and read back, and how its search traits are
 * queried. Helpers build a valid record from a list of traits and compare records through their
 * written text. The tests cover the short form of an invalid record, the key order of a full one,
 * lists longer than their capacity, and the choice of role traits. Valid input must read without
 * errors, while surplus entries and unknown names must be reported without stopping the read.
 */
#include "Game/Entity/Unit/UnitHeroScreenDef.h"

#include "Support/ArchiveRoundTrip.h"
#include "Support/TextArchiveLabels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
using Traits = std::vector<UnitSearchTrait>;

// Marks the record valid, because an invalid one writes nothing beyond that flag. The traits keep
// the order given, on which the role tests rely.
UnitHeroScreenDef WithTraits(const Traits& traits)
{
    UnitHeroScreenDef def;
    def.isValid = true;
    for (UnitSearchTrait trait : traits)
        def.searchTraits.PushBack(trait);
    return def;
}

// Copies the filled list into a vector, so that gtest can compare it with the expected roles.
Traits RolesOf(const UnitHeroScreenDef& def)
{
    UnitHeroScreenDef::SearchTraits roles;
    def.GetRoleSearchTraits(roles);
    return Traits(roles.Begin(), roles.End());
}

// The written text of def, read back into a fresh record and written again.
std::string RewrittenText(UnitHeroScreenDef& def, RoundTrip::ReadResult& result)
{
    // Equal text after a second write shows that each written value was read back. The read result
    // goes out through the parameter, so the caller can also check for errors and leftover input.
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
    UnitHeroScreenDef read;
    result = RoundTrip::Read(RoundTrip::Form::Text, text, read);
    return RoundTrip::Write(RoundTrip::Form::Text, read);
}
} // namespace

TEST(UnitHeroScreenDefTest, AnInvalidScreenIsTheSingleKeyIsValid)
{
    // A trait and a flag are set on purpose: they would show up in the text if the writer went on
    // after isValid false.
    UnitHeroScreenDef def = WithTraits({UnitSearchTrait::Tank});
    def.isValid = false;
    def.canHavePets = true;
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, def), RoundTrip::Lines({"isValid false"}));

    UnitHeroScreenDef read;
    const RoundTrip::ReadResult result =
        RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Lines({"isValid false", "title \"Hero_Title\""}), read);
    EXPECT_TRUE(result.IsClean());
    EXPECT_FALSE(result.consumedAll);
    EXPECT_FALSE(read.title.IsValid());
}

TEST(UnitHeroScreenDefTest, AValidScreenWritesEveryKeyInOrderAndReadsItBack)
{
    UnitHeroScreenDef def = WithTraits({UnitSearchTrait::Melee, UnitSearchTrait::Bruiser});
    def.title.SetId("Hero_Title");
    def.aiName.SetId("Hero_AiName");
    def.summaryIcon.SetName("Hero_Summary");
    def.pickerIcon.SetName("Hero_Picker");
    // Each rating gets a different value, 1 to 4 in the order of the keys, so swapped ratings
    // would be noticed. The third, DefenseRating, must read 3.
    for (int32_t type = 0; type < kUnitAttributeRatingTypeCount; ++type)
        def.ratings[type] = type + 1;
    def.ambientLightColor = Color(0.0f, 0.0f, 1.0f, 1.0f);
    def.shadowColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
    // Only the second viewport is changed. Its values have to appear under HeroSummaryDialog-Data,
    // which ties index 1 to that key.
    def.viewports[1].meshScale = 1.25f;
    def.viewports[1].yOffset = -0.5f;
    def.viewports[1].backdrop.SetName("Hero_Backdrop");
    def.canHavePets = true;
    def.factionTypes.PushBack(UnitFactionType::Underworld);
    def.factionTypes.PushBack(UnitFactionType::Shadow);

    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
    // List entries repeat their label after a count, so two traits give "trait" twice. The keys
    // inside a viewport are nested and don't appear among the top-level labels.
    EXPECT_EQ(TopLevelLabels(text), (Strings{"isValid",
                                             "title",
                                             "aiName",
                                             "summaryIcon",
                                             "pickerIcon",
                                             "AttackPowerRating",
                                             "SpecialPowerRating",
                                             "DefenseRating",
                                             "DifficultyRating",
                                             "searchTraitCount",
                                             "trait",
                                             "trait",
                                             "ambientLightColor",
                                             "diffuseLightColor",
                                             "shadowColor",
                                             "AvatarLobby-Data",
                                             "HeroSummaryDialog-Data",
                                             "canHavePets",
                                             "factionTypeCount",
                                             "factionType",
                                             "factionType"}));
    EXPECT_NE(text.find("DefenseRating 3\r\n"), std::string::npos);
    EXPECT_NE(text.find("trait \"Bruiser\"\r\n"), std::string::npos);
    EXPECT_NE(text.find("HeroSummaryDialog-Data\r\n\tmeshScale 1.25\r\n\tyOffset -0.5\r\n\tbackdrop \"Hero_Backdrop\""),
              std::string::npos)
        << text;

    RoundTrip::ReadResult result;
    EXPECT_EQ(RewrittenText(def, result), text);
    EXPECT_TRUE(result.IsClean());
    EXPECT_TRUE(result.consumedAll);
    // The comparison also goes through the written text, using copies of the const arguments, and
    // so covers the fields the writer puts out.
    ExpectRoundTrip(def, [](const UnitHeroScreenDef& a, const UnitHeroScreenDef& b) {
        UnitHeroScreenDef left = a;
        UnitHeroScreenDef right = b;
        return RoundTrip::Write(RoundTrip::Form::Text, left) == RoundTrip::Write(RoundTrip::Form::Text, right);
    });
}

TEST(UnitHeroScreenDefTest, LongerListsKeepTheirFirstEntriesAndUnknownNamesAreReported)
{
    // An empty record still writes both counts as 0, which gives the replacements below a line to
    // find.
    UnitHeroScreenDef def = WithTraits({});
    std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
    // One entry more than the list holds. The index wraps at 14, so entry 14 repeats the first
    // trait and is a valid name: it can be refused only for lack of room. Entry 1 is the unknown
    // name.
    std::string traits = "searchTraitCount 15\r\n";
    for (int32_t i = 0; i < 15; ++i)
        traits +=
            std::string("trait \"") + (i == 1 ? "Sneaky" : ToString(static_cast<UnitSearchTrait>(i % 14))) + "\"\r\n";
    text.replace(text.find("searchTraitCount 0\r\n"), std::string("searchTraitCount 0\r\n").size(), traits);
    // The same for factions: 12 entries with names wrapping at 11, so the last repeats the first.
    std::string factions = "factionTypeCount 12\r\n";
    for (int32_t i = 0; i < 12; ++i)
        factions += std::string("factionType \"") + ToString(static_cast<UnitFactionType>(i % 11)) + "\"\r\n";
    text.replace(text.find("factionTypeCount 0\r\n"), std::string("factionTypeCount 0\r\n").size(), factions);

    UnitHeroScreenDef read;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, read);
    // The errors come in reading order. A surplus is reported once, at its count, and the unknown
    // name where it is met.
    EXPECT_EQ(result.errors,
              (Strings{"searchTraitCount exceeds the maximum allowed. 15 requested but only 14 allowed.",
                       "Invalid Enum String found: Sneaky",
                       "factionTypeCount exceeds the maximum allowed. 12 requested but only 11 allowed."}));
    // The surplus entries are read past and not left in the input, otherwise the keys after them
    // couldn't be reached.
    EXPECT_TRUE(result.consumedAll);
    ASSERT_EQ(read.searchTraits.Count(), 14);
    EXPECT_EQ(read.searchTraits[0], UnitSearchTrait::Melee);
    // An unknown name takes its place as Invalid instead of being skipped, so later traits keep
    // their index and the fourteenth is still Magic.
    EXPECT_EQ(read.searchTraits[1], UnitSearchTrait::Invalid);
    EXPECT_EQ(read.searchTraits[13], UnitSearchTrait::Magic);
    ASSERT_EQ(read.factionTypes.Count(), 11);
    EXPECT_EQ(read.factionTypes[10], UnitFactionType::Fireboar);
    EXPECT_FALSE(read.HasSearchTrait(UnitSearchTrait::Ranged)) << "its place holds the unknown name";
}

TEST(UnitHeroScreenDefTest, RolesAreTheTraitsFromAssassinToTankInListOrder)
{
    struct Case
    {
        Traits traits;
        Traits roles;
    };
    // Tank stays ahead of Assassin in the first case, so the result follows the record's list and
    // not the enum. The second has no roles at all, the third loses only Sustained, and the last
    // shows that Invalid is not a role.
    const Case cases[] = {
        {{UnitSearchTrait::Melee, UnitSearchTrait::Tank, UnitSearchTrait::Magic, UnitSearchTrait::Assassin},
         {UnitSearchTrait::Tank, UnitSearchTrait::Assassin}},
        {{UnitSearchTrait::Ranged, UnitSearchTrait::Burst, UnitSearchTrait::Hybrid, UnitSearchTrait::Physical}, {}},
        {{UnitSearchTrait::Support, UnitSearchTrait::Bruiser, UnitSearchTrait::Carry, UnitSearchTrait::Jungler,
          UnitSearchTrait::Mage, UnitSearchTrait::Sustained},
         {UnitSearchTrait::Support, UnitSearchTrait::Bruiser, UnitSearchTrait::Carry, UnitSearchTrait::Jungler,
          UnitSearchTrait::Mage}},
        {{UnitSearchTrait::Invalid, UnitSearchTrait::Tank}, {UnitSearchTrait::Tank}},
    };
    for (const Case& c : cases)
    {
        const UnitHeroScreenDef def = WithTraits(c.traits);
        EXPECT_EQ(RolesOf(def), c.roles);
    }

    const UnitHeroScreenDef def = WithTraits({UnitSearchTrait::Melee, UnitSearchTrait::Tank});
    EXPECT_TRUE(def.HasSearchTrait(UnitSearchTrait::Tank));
    // Melee isn't a role, yet it is found: HasSearchTrait looks through the whole list and not
    // just the roles.
    EXPECT_TRUE(def.HasSearchTrait(UnitSearchTrait::Melee));
    EXPECT_FALSE(def.HasSearchTrait(UnitSearchTrait::Ranged));
    EXPECT_FALSE(WithTraits({}).HasSearchTrait(UnitSearchTrait::Tank));
}

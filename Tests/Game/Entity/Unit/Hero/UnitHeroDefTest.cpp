#include "Game/Entity/Unit/Hero/UnitHeroDef.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScopedWorldSystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

Strings ValidationErrors(const UnitHeroDef& def)
{
    OutputCapture capture;
    def.Validate("Hero_Test");
    Strings errors;
    for (const std::string& error : capture.Errors())
        errors.push_back(RoundTrip::WithoutLocation(error));
    return errors;
}

UnitHeroDef ValidHeroDef()
{
    UnitHeroDef def;
    def.attackType = HeroAttackType::MagicRanged;
    def.damageRating = 3;
    UnitHeroStrengthDef& strength = def.strengths.PushBack();
    strength.type = HeroStrengthType::Burst;
    strength.powerRating = 3;
    return def;
}

UnitHeroStrengthDef Strength(HeroStrengthType type, int32_t rating)
{
    UnitHeroStrengthDef strength;
    strength.type = type;
    strength.powerRating = rating;
    return strength;
}
} // namespace

TEST(UnitHeroDefTest, ValidationReportsEachFaultOnItsLine)
{
    struct Case
    {
        const char* what;
        void (*change)(UnitHeroDef&);
        Strings errors;
    };
    const std::vector<Case> cases = {
        {"sound", [](UnitHeroDef&) {}, {}},
        {"no attack type",
         [](UnitHeroDef& d) { d.attackType = HeroAttackType::Invalid; },
         {"Hero_Test heroDef has invalid attackType"}},
        {"damage rating 4",
         [](UnitHeroDef& d) { d.damageRating = 4; },
         {"Hero_Test heroDef has invalid damageRating of 4"}},
        {"damage rating -1",
         [](UnitHeroDef& d) { d.damageRating = -1; },
         {"Hero_Test heroDef has invalid damageRating of -1"}},
        {"strength without type",
         [](UnitHeroDef& d) { d.strengths.PushBack(Strength(HeroStrengthType::Invalid, 9)); },
         {"Hero_Test strengthDef index: 1 does not have a valid HeroStrengthType"}},
        {"power rating 4 and -1",
         [](UnitHeroDef& d) {
             d.strengths.PushBack(Strength(HeroStrengthType::Mobile, 4));
             d.strengths.PushBack(Strength(HeroStrengthType::Healer, -1));
         },
         {"Hero_Test strengthDef index: 1 type: Mobile has an invalid power rating of: 4",
          "Hero_Test strengthDef index: 2 type: Healer has an invalid power rating of: -1"}},
        {"power rating 0 and 3 pass",
         [](UnitHeroDef& d) {
             d.strengths.PushBack(Strength(HeroStrengthType::Durable, 0));
             d.strengths.PushBack(Strength(HeroStrengthType::Initiator, 3));
         },
         {}},
    };
    for (const Case& c : cases)
    {
        UnitHeroDef def = ValidHeroDef();
        c.change(def);
        EXPECT_EQ(ValidationErrors(def), c.errors) << c.what;
    }
}

TEST(UnitHeroDefTest, NineStrengthsAreRefusedWhole)
{
    std::vector<std::string> lines = {"attackType \"HybridRanged\"", "damageRating 1", "strengthCount 9"};
    for (int32_t i = 0; i < 9; ++i)
    {
        lines.push_back("strength");
        lines.push_back("\ttype \"Durable\"");
        lines.push_back("\tpowerRating 1");
    }
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    UnitHeroDef def;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, def);
    // The items are not read, so the fields after them meet the wrong lines: only the refusal matters.
    ASSERT_FALSE(result.errors.empty());
    EXPECT_EQ(result.errors.front(), "strengthCount exceeds the maximum allowed. 9 requested but only 8 allowed.");
    EXPECT_EQ(def.strengths.Count(), 0);
}

TEST(UnitHeroDefTest, AttackTypesGiveTheirRangeAndDamageGroup)
{
    using A = HeroAttackType;
    using R = HeroAttackRangeType;
    using D = HeroAttackDamageType;
    struct Case
    {
        A type;
        R range;
        D group;
    };
    const Case cases[] = {{A::PhysicalMelee, R::Melee, D::Physical}, {A::PhysicalRanged, R::Ranged, D::Physical},
                          {A::MagicMelee, R::Melee, D::Magic},       {A::MagicRanged, R::Ranged, D::Magic},
                          {A::HybridMelee, R::Melee, D::Hybrid},     {A::HybridRanged, R::Ranged, D::Hybrid}};
    for (const Case& c : cases)
    {
        UnitHeroDef def;
        def.attackType = c.type;
        EXPECT_TRUE(def.MatchesRangeType(c.range)) << ToString(c.type);
        EXPECT_FALSE(def.MatchesRangeType(c.range == R::Melee ? R::Ranged : R::Melee)) << ToString(c.type);
        EXPECT_EQ(UnitHeroDef::GetDamageGroup(c.type), c.group) << ToString(c.type);
    }
    OutputCapture capture;
    EXPECT_EQ(UnitHeroDef::GetDamageGroup(A::Invalid), D::Invalid);
    UnitHeroDef def = ValidHeroDef();
    EXPECT_FALSE(def.MatchesRangeType(R::Invalid));
    EXPECT_TRUE(def.HasStrength(HeroStrengthType::Burst));
    EXPECT_FALSE(def.HasStrength(HeroStrengthType::Healer));
    EXPECT_EQ(capture.Asserts(), (Strings{"false", "rangeType != HeroAttackRangeType::Invalid"}));
}

TEST(UnitHeroDefTest, ARecordRoundTripsWithItsTryHeroAndKit)
{
    UnitHeroDef def = ValidHeroDef();
    def.tryHero.worldName = "Highmoor";
    def.tryHero.hasAlly = true;
    def.tryHero.friendlyHeroDefId.SetName("Hero_Marrowind");
    def.tryHero.enemyHeroDefId.SetName("Hero_Sedgeborn");
    def.steamStats.winStatId = "Win_Test";
    def.aiHeroKit._attributePoints[3] = 12;
    def.aiHeroKit._gearDefIds[1].SetName("Item_IronBlade");
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
    UnitHeroDef read;
    EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, text, read).IsClean());
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, read), text);
    EXPECT_NE(text.find("\naiHeroKit\r\n\tattributePointCount 9\r\n"), std::string::npos) << text;

    // Without an ally the friendly hero is neither written nor read.
    def.tryHero.hasAlly = false;
    const std::string alone = RoundTrip::Write(RoundTrip::Form::Text, def);
    EXPECT_EQ(alone.find("friendlyHeroDefId"), std::string::npos);
}

// The shipped heroes with their hero records, item guides and the definitions those name.
class ShippedHeroDefTest : public testing::Test
{
protected:
    static const IUnitDef& DefOf(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return *id.GetProxyUnit()->IUnit()->Def();
    }

    ScopedWorldSystems systems;
    // The guides' names are texts of the string tables.
    ScopedStringSystem strings;
};

TEST_F(ShippedHeroDefTest, EveryHeroCarriesASoundRecordAndAGuideOfShippedItems)
{
    strings.System().LoadLanguage(StringLanguage::English);
    for (const char* name : {"Hero_Marrowind", "Hero_Sedgeborn"})
    {
        const IUnitDef& def = DefOf(name);
        EXPECT_NE(def.hero.attackType, HeroAttackType::Invalid) << name;
        EXPECT_TRUE(ValidationErrors(def.hero).empty()) << name;
        // The bot buys the guide a step at a time.
        ASSERT_GE(def.items.itemGuides.Count(), 2) << name;
        for (const UnitItemGuide& guide : def.items.itemGuides)
        {
            DynamicVector<DynamicString> texts;
            guide.ToStrings(texts);
            ASSERT_EQ(texts.Count(), guide.items.Count() + 1) << name;
            EXPECT_FALSE(texts[0].IsEmpty()) << "the guide's name has a text";
            for (int32_t i = 0; i < guide.items.Count(); ++i)
            {
                EXPECT_TRUE(guide.items[i].IsValid()) << name << " " << guide.items[i].GetName();
                EXPECT_STREQ(texts[i + 1].GetBuffer(), guide.items[i].GetName());
                EXPECT_EQ(guide.CountItem(*guide.items[i].GetProxyItem()), 1) << guide.items[i].GetName();
            }
        }
        // Highmoor tries a hero only beside an ally, which every shipped hero names.
        EXPECT_EQ(def.hero.tryHero.GetWorldModeName(), std::string("Highmoor_TryHero")) << name;
    }
    EXPECT_FALSE(DefOf("Minion_Fenguard").traits.HasStaticTrait(UnitTrait::Hero));
    EXPECT_EQ(DefOf("Minion_Fenguard").hero.attackType, HeroAttackType::Invalid) << "read only for heroes";
}

TEST_F(ShippedHeroDefTest, ATryHeroOpponentMustBeAHero)
{
    UnitHeroDef def = ValidHeroDef();
    def.tryHero.enemyHeroDefId.SetName("Minion_Fenguard");
    def.tryHero.hasAlly = true;
    def.tryHero.friendlyHeroDefId.SetName("Hero_Missing");
    OutputCapture capture;
    def.Validate("Hero_Test");
    Strings errors;
    for (const std::string& error : capture.Errors())
        errors.push_back(RoundTrip::WithoutLocation(error));
    EXPECT_EQ(errors, (Strings{"Hero_Test tryHero friendlyHeroDefId does not have the Hero UnitTrait",
                               "Hero_Test tryHero enemyHeroDefId does not have the Hero UnitTrait"}));
    EXPECT_EQ(capture.Asserts(), Strings{"friendlyHero != NULL"});
}

TEST_F(ShippedHeroDefTest, AGuideCountsStackableItemsByTheirStacks)
{
    UnitItemGuide guide;
    for (const char* name : {"Item_MarshTonic", "Item_IronBlade", "Item_MarshTonic"})
        guide.items.PushBack().SetName(name);
    EntityDefId tonic;
    tonic.SetName("Item_MarshTonic");
    Entity* proxy = tonic.GetProxyItem();
    ASSERT_NE(proxy, nullptr);
    const int32_t stacks = proxy->IItem()->StackCount();
    EXPECT_EQ(guide.CountItem(*proxy), 2 * stacks);

    std::string text = "guideName \"ItemGuide_Marrowind_Name\"\r\nitemCount 7\r\n";
    for (int32_t i = 0; i < 7; ++i)
        text += "item \"Item_IronBlade\"\r\n";
    UnitItemGuide read;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, read);
    EXPECT_EQ(result.errors, Strings{"itemCount exceeds the maximum allowed. 7 requested but only 6 allowed."});
    EXPECT_EQ(read.items.Count(), 0);
}

/*
 * Covers the goods library: the mapping between good names and entity definition names, lookups by
 * name and type, the search by display name, the archiving of each type's section, and the
 * consistency of the shipped goods. Name resolution runs against a scoped data folder whose two
 * units the fixture writes before the definitions are set up. The search test fills its string
 * table and constants by hand, while the last test reads the goods through ScopedWorldSystems.
 * Expected failures are matched by the text of the captured asserts and errors.
 */
#include "Game/World/Goods/GoodLibrary.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedEntitySystems.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/ShippedUnitBody.h"
#include "Support/TestPaths.h"
#include "Support/TextArchiveLabels.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A name of the longest length the definition loader takes.
const std::string kLongestHeroName = "Hero-" + std::string(EntityDefId::kMaxNameLength - 6, 'L');

// An empty uiName stands for a good without a display name of its own.
GoodDef MakeGood(Qor::GoodType goodType, const char* goodName, const char* uiName = "")
{
    GoodDef good;
    good.goodType = goodType;
    good.goodName = goodName;
    good.uiName.SetId(uiName);
    return good;
}

// The body of a section below the lines that name the good, each a label at one indentation.
Strings SectionLabels(GoodDef& good)
{
    Strings labels;
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, good);
    for (const std::string& label : TopLevelLabels(text))
    {
        // Keeps only the section names, in the order written, so the fields common to all goods do
        // not matter to the test. A new section has to be added here, or it would be dropped
        // unseen.
        if (label == "heroSkin" || label == "recipe" || label == "heroGear" || label == "bundle" || label == "chest" ||
            label == "lorePage" || label == "loreBook")
            labels.push_back(label);
    }
    return labels;
}

// Two units of the shipped kind: "Hero-Foo", and one whose name is the longest the loader takes.
class GoodLibraryEntityTest : public testing::Test
{
protected:
    // The files have to be in place before the definition system is set up, as that is when they
    // are read.
    GoodLibraryEntityTest()
    {
        const std::string header = "TXT\r\nversionNumber 0\r\n";
        const std::string body = ShippedUnitBody();
        // The manifest item "Goods" is what leads the loader to Entity/Goods.entity below.
        folder.Write("Entity/_EntityManifest.entityManifest",
                     header + "manifestItemCount 1\r\nmanifestItem \"Goods\"\r\n");
        // Both units share one body and differ only in name. The second name is the five
        // characters of "Hero-" plus kMaxNameLength - 6 letters, so kMaxNameLength - 1 in all.
        folder.Write("Entity/Goods.entity", header + "entityCount 2\r\nentityName \"Hero-Foo\"\r\n" + body +
                                                "entityName \"" + kLongestHeroName + "\"\r\n" + body);
        // Keeps the reports of the setup away from the captures the tests open later.
        OutputCapture capture;
        systems.Constants().Setup();
        systems.DefSystem().Setup();
    }

    // Declared before the systems, so the folder is destroyed after them.
    ScopedDataFolder folder;
    ScopedEntitySystems systems;
};
} // namespace

TEST(GoodLibraryTest, AGoodNameIsTheGoodPrefixWithWhatFollowsTheEntityPrefix)
{
    struct Case
    {
        Qor::GoodType goodType;
        const char* entityName;
        const char* goodName;
        // Null when the mapping must raise no assert.
        const char* assert;
    };
    // For a skin, "Hero" gives way to "HeroSkin" and "-Foo-Frost" is kept. Hero_Marrowind shows
    // that the separator is not part of the hero prefix. An empty name maps to an empty name
    // quietly, a name without the type's prefix asserts, and so does a bundle, which has no entity
    // prefix at all.
    const Case cases[] = {
        {Qor::GoodType::HeroGear, "Item-HeroGear-Bar", "HeroGear-Bar", nullptr},
        {Qor::GoodType::Hero, "Hero-Foo", "Hero-Foo", nullptr},
        {Qor::GoodType::HeroSkin, "Hero-Foo-Frost", "HeroSkin-Foo-Frost", nullptr},
        {Qor::GoodType::Hero, "Hero_Marrowind", "Hero_Marrowind", nullptr},
        {Qor::GoodType::Hero, "", "", nullptr},
        {Qor::GoodType::HeroGear, "Hero-Foo", "", "StringFind(entityName, entityNamePrefix) == entityName"},
        {Qor::GoodType::Bundle, "Hero-Foo", "", "entityNamePrefix != NULL && goodNamePrefix != NULL"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.entityName);
        OutputCapture capture;
        // Filled beforehand, so a failed mapping has to empty the output and not merely leave it
        // alone.
        GoodText goodName("stale");
        GoodLibrary::GetGoodName(each.goodType, each.entityName, goodName);
        EXPECT_STREQ(goodName, each.goodName);
        EXPECT_EQ(capture.Asserts(), each.assert != nullptr ? Strings{each.assert} : Strings{});
    }
}

TEST_F(GoodLibraryEntityTest, AGoodResolvesTheDefinitionItsNameMapsToWhenThatIsOfTheTypesKind)
{
    OutputCapture capture;
    Entity* hero = GoodLibrary::GetGoodProxyEntity("Hero-Foo", Qor::GoodType::Hero);
    ASSERT_NE(hero, nullptr);
    EXPECT_STREQ(hero->Def()->entityDefId.GetName(), "Hero-Foo");
    const EntityDefId heroId = GoodLibrary::GetGoodEntityDefId("Hero-Foo", Qor::GoodType::Hero);
    // The id comes back already resolved: its cached index is that of the definition.
    EXPECT_EQ(heroId.CachedIndex(), hero->Def()->entityDefId.Index());
    EXPECT_TRUE(capture.IsClean());

    // The skin good names the unit Hero-Foo: the wrong kind.
    EXPECT_EQ(GoodLibrary::GetGoodProxyEntity("HeroSkin-Foo", Qor::GoodType::HeroSkin), nullptr);
    // HeroSkin-Foo maps to the definition Hero-Foo, which does exist, so the refusal comes from
    // its kind and not from a missing name.
    EXPECT_EQ(capture.Errors(),
              Strings{"GoodType has a mismatched EntityType. GoodType=HeroSkin , GoodName=HeroSkin-Foo"});
    // The variant that returns an id answers the same mismatch with an empty id where the other
    // returns null.
    EXPECT_TRUE(GoodLibrary::GetGoodEntityDefId("HeroSkin-Foo", Qor::GoodType::HeroSkin).IsEmpty());

    GoodText goodName;
    GoodLibrary::GetGoodNameOfEntity(Qor::GoodType::Hero, *hero, goodName);
    EXPECT_STREQ(goodName, "Hero-Foo");
    // Drops the earlier reports, so the comparison below sees only the message of the next call.
    capture.Clear();
    // goodName still holds "Hero-Foo" from the call above, so the mismatch has to clear it.
    GoodLibrary::GetGoodNameOfEntity(Qor::GoodType::HeroGear, *hero, goodName);
    EXPECT_STREQ(goodName, "");
    EXPECT_EQ(capture.Errors(), Strings{"GoodType has a mismatched EntityType. GoodType=HeroGear , GoodName=Hero-Foo"});
}

TEST_F(GoodLibraryEntityTest, AGoodNameTooLongForAnIdResolvesToNothingRatherThanToTheCutName)
{
    OutputCapture capture;
    // The longest name must resolve first; otherwise the refusal below would not show that the
    // length is the cause.
    ASSERT_NE(GoodLibrary::GetGoodProxyEntity(kLongestHeroName.c_str(), Qor::GoodType::Hero), nullptr);
    // Longer than an id holds: it is refused as it is, never looked up cut to an id's length.
    const std::string longer = kLongestHeroName + "XY";
    // Two characters more make kMaxNameLength + 1. Cut to kMaxNameLength - 1 characters, the name
    // would equal the loaded one, so a lookup that shortens it would answer with the wrong hero.
    EXPECT_EQ(GoodLibrary::GetGoodProxyEntity(longer.c_str(), Qor::GoodType::Hero), nullptr);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("too long"), std::string::npos) << capture.Errors()[0];
    // The message has to carry the whole name, not a shortened one.
    EXPECT_NE(capture.Errors()[0].find(longer), std::string::npos) << capture.Errors()[0];
    EXPECT_TRUE(GoodLibrary::GetGoodEntityDefId(longer.c_str(), Qor::GoodType::Hero).IsEmpty());
}

TEST_F(GoodLibraryEntityTest, ANameWithoutItsPrefixOrOfATypeWithoutContentResolvesNothing)
{
    OutputCapture capture;
    // An empty name means no good: null, and nothing reported.
    EXPECT_EQ(GoodLibrary::GetGoodProxyEntity("", Qor::GoodType::Hero), nullptr);
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(GoodLibrary::GetGoodProxyEntity("Foo", Qor::GoodType::HeroGear), nullptr);
    EXPECT_EQ(GoodLibrary::GetGoodProxyEntity("Hero-Foo", Qor::GoodType::Chest), nullptr);
    // One assert from each of the two calls above, in call order: "Foo" lacks the gear prefix, and
    // a chest is a type that no entity stands for.
    EXPECT_EQ(capture.Asserts(), (Strings{"StringFind(goodName, goodNamePrefix) == goodName", "false"}));
    // A name that maps to no definition is reported by the definition lookup.
    EXPECT_EQ(GoodLibrary::GetGoodProxyEntity("Hero-Nobody", Qor::GoodType::Hero), nullptr);
    // Only the presence of a report is checked, as its wording belongs to the definition lookup.
    EXPECT_FALSE(capture.Errors().empty());
}

TEST(GoodLibraryTest, FindGoodAnswersTheFirstGoodOfTheNameAndTypeInListOrder)
{
    GoodLibrary library;
    // All three goods are added before any address is taken, since the comparisons below rely on
    // the elements staying where they are.
    library.good.PushBack(MakeGood(Qor::GoodType::HeroSkin, "Twin"));
    library.good.PushBack(MakeGood(Qor::GoodType::Bundle, "Twin"));
    library.good.PushBack(MakeGood(Qor::GoodType::Bundle, "Crate"));
    OutputCapture capture;
    // Invalid matches any type, so the first "Twin" wins, which is the skin. Asking for a bundle
    // passes over it to the second.
    EXPECT_EQ(library.FindGood(Qor::GoodType::Invalid, "Twin"), &library.good[0]);
    EXPECT_EQ(library.FindGood(Qor::GoodType::Bundle, "Twin"), &library.good[1]);
    EXPECT_TRUE(library.HasHeroSkin("Twin"));
    EXPECT_FALSE(library.HasHeroSkin("Crate"));
    EXPECT_TRUE(capture.IsClean()) << "HasHeroSkin reports nothing";

    // The name is compared exactly.
    EXPECT_EQ(library.FindGood(Qor::GoodType::Invalid, "twin"), nullptr);
    EXPECT_EQ(library.FindGood(Qor::GoodType::Chest, "Crate"), nullptr);
    // The type is blank in the first message, because Invalid was asked for and has no printed
    // name.
    EXPECT_EQ(capture.Errors(), (Strings{"Good not found { GoodType: , GoodName:twin }",
                                         "Good not found { GoodType:Chest , GoodName:Crate }"}));

    capture.Clear();
    // The finders for one type answer the address of that section inside the good itself, not a
    // copy.
    EXPECT_EQ(library.FindBundle("Crate"), &library.good[2].bundle);
    EXPECT_EQ(library.FindChest("Crate"), nullptr);
    EXPECT_EQ(library.FindHeroSkin("Twin"), &library.good[0].heroSkin);
    EXPECT_EQ(library.FindHeroGear("Twin"), nullptr);
    // One assert for each of the two failed finders; the two that succeed add none.
    EXPECT_EQ(capture.Asserts(), (Strings{"goodDef != NULL", "goodDef != NULL"}));
}

TEST(GoodLibraryTest, AGearGoodIsFoundByTheDefinitionItsNameMapsFrom)
{
    GoodLibrary library;
    // A decoy with the same name and another type, placed first: a search by name alone would stop
    // here.
    library.good.PushBack(MakeGood(Qor::GoodType::Hero, "HeroGear-Bar"));
    library.good.PushBack(MakeGood(Qor::GoodType::HeroGear, "HeroGear-Bar"));
    EntityDefId gear;
    gear.SetName("Item-HeroGear-Bar");
    OutputCapture capture;
    EXPECT_EQ(library.FindHeroGearOfEntityDef(gear), &library.good[1]);
    EntityDefId other;
    other.SetName("Item-HeroGear-Baz");
    EXPECT_EQ(library.FindHeroGearOfEntityDef(other), nullptr);
    // The message names the definition that was asked for, not the good name it maps to.
    EXPECT_EQ(capture.Errors(), Strings{"Good not found { GoodType:HeroGear , EntityDefId:Item-HeroGear-Baz }"});
}

TEST(GoodLibraryTest, ASearchMatchesTheDisplayNameOfTheGoodOrOfItsTypeWhateverTheCase)
{
    // Declared first, so it is destroyed after the strings and systems that follow it.
    PoolRegistryScope pools;
    ScopedStringSystem strings;
    strings.LoadTable({{"Good_LongSword", "Long Sword"}, {"Good_Type_Bundle", "Bundle of Goods"}});
    ScopedEntitySystems systems;
    // Gives the bundle type a display name. The table is indexed by the value of the type.
    systems.Constants().userInterface.goodTypeStrings[static_cast<int32_t>(Qor::GoodType::Bundle)].SetId(
        "Good_Type_Bundle");
    GoodLibrary library;
    library.good.PushBack(MakeGood(Qor::GoodType::HeroGear, "HeroGear-LongSword", "Good_LongSword"));
    // Has no display name of its own, so only its type's name, "Bundle of Goods", can match.
    library.good.PushBack(MakeGood(Qor::GoodType::Bundle, "Starter", ""));

    struct Case
    {
        Qor::GoodType goodType;
        const char* goodName;
        const char* text;
        bool matches;
    };
    // "LONG S" matches across the space whatever the case. "starter" fails because the internal
    // name is not searched. An empty text matches an existing good, but not an empty name or the
    // Invalid type.
    const Case cases[] = {
        {Qor::GoodType::HeroGear, "HeroGear-LongSword", "sword", true},
        {Qor::GoodType::HeroGear, "HeroGear-LongSword", "LONG S", true},
        {Qor::GoodType::HeroGear, "HeroGear-LongSword", "axe", false},
        {Qor::GoodType::HeroGear, "HeroGear-LongSword", "", true},
        {Qor::GoodType::Bundle, "Starter", "BUNDLE", true},
        {Qor::GoodType::Bundle, "Starter", "starter", false},
        {Qor::GoodType::Bundle, "", "", false},
        {Qor::GoodType::Invalid, "Starter", "", false},
    };
    OutputCapture capture;
    for (const Case& each : cases)
    {
        SCOPED_TRACE(std::string(each.goodName) + " / " + each.text);
        EXPECT_EQ(library.MatchesSearchText(each.goodType, each.goodName, each.text), each.matches);
    }
    EXPECT_STREQ(library.GetGoodUiName("HeroGear-LongSword"), "Long Sword");
    // Also shows that the cases answering false do so without a report.
    EXPECT_TRUE(capture.IsClean());
}

TEST(GoodLibraryTest, AGoodArchivesTheSectionOfItsTypeOnly)
{
    struct Case
    {
        Qor::GoodType goodType;
        Strings sections;
    };
    // Both recipe types share the "recipe" section. Hero, ChestKey and Invalid write none, so
    // their goods consist of the common fields alone.
    const Case cases[] = {
        {Qor::GoodType::Hero, {}},
        {Qor::GoodType::HeroSkin, {"heroSkin"}},
        {Qor::GoodType::HeroSkinRecipe, {"recipe"}},
        {Qor::GoodType::HeroGearRecipe, {"recipe"}},
        {Qor::GoodType::HeroGear, {"heroGear"}},
        {Qor::GoodType::Bundle, {"bundle"}},
        {Qor::GoodType::Chest, {"chest"}},
        {Qor::GoodType::ChestKey, {}},
        {Qor::GoodType::LorePage, {"lorePage"}},
        {Qor::GoodType::LoreBook, {"loreBook"}},
        {Qor::GoodType::Invalid, {}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(static_cast<int>(each.goodType));
        GoodDef good = MakeGood(each.goodType, "Any");
        EXPECT_EQ(SectionLabels(good), each.sections);
    }
}

TEST(GoodLibraryTest, EverySectionReadsBackWhatWasWrittenInEveryForm)
{
    // One good for each kind of section. Some values are set away from their defaults on purpose:
    // hideIfUnowned is false where the default is true, and lorePageIndex is 0 where it is -1, so
    // a field lost on reading changes the text.
    GoodLibrary library;
    GoodDef skin = MakeGood(Qor::GoodType::HeroSkin, "HeroSkin-Foo-Frost", "Skin_Name");
    skin.heroSkin.heroName = "Hero-Foo";
    skin.heroSkin.hideIfUnowned = false;
    skin.rarity = 4;
    skin.isTradable = true;
    library.good.PushBack(skin);
    GoodDef recipe = MakeGood(Qor::GoodType::HeroGearRecipe, "Recipe-Bar");
    recipe.recipe.productName = "HeroGear-Bar";
    recipe.recipe.experienceFromCrafting = 40;
    recipe.recipe.ingredient.PushBack().name = "Ember";
    recipe.recipe.ingredient[0].quantity = 3;
    library.good.PushBack(recipe);
    GoodDef gear = MakeGood(Qor::GoodType::HeroGear, "HeroGear-Bar");
    gear.heroGear.pointCost = 2;
    gear.heroGear.exclusiveHeroName = "Hero-Foo";
    gear.heroGear.constraint.PushBack(HeroGearConstraint::MustHaveMana);
    library.good.PushBack(gear);
    GoodDef bundle = MakeGood(Qor::GoodType::Bundle, "Starter");
    GoodBundleItem& bundleItem = bundle.bundle.item.PushBack();
    bundleItem.goodType = Qor::GoodType::Hero;
    bundleItem.goodName = "Hero-Foo";
    bundleItem.quantity = 1;
    library.good.PushBack(bundle);
    GoodDef chest = MakeGood(Qor::GoodType::Chest, "Coffer");
    chest.chest.chestKeyName = "CofferKey";
    GoodChestItem& chestItem = chest.chest.item.PushBack();
    chestItem.goodType = Qor::GoodType::Ingredient;
    chestItem.goodName = "Ember";
    chestItem.minQuantity = 1;
    chestItem.maxQuantity = 5;
    library.good.PushBack(chest);
    GoodDef page = MakeGood(Qor::GoodType::LorePage, "Page-1");
    page.lorePage.loreBookName = "Highmoor";
    page.lorePage.lorePageIndex = 0;
    library.good.PushBack(page);
    GoodDef book = MakeGood(Qor::GoodType::LoreBook, "Book");
    book.loreBook.lorePageName.PushBack("Page-1");
    library.good.PushBack(book);

    // The common measure for all forms: whatever form a library was read from, it is written as
    // text again and compared with this.
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, library);
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        GoodLibrary read;
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, library), read);
        EXPECT_TRUE(result.IsClean());
        // Bytes left over would mean that reading took less than writing produced, even if the
        // values happen to agree.
        EXPECT_TRUE(result.consumedAll);
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, read), text);
    }
    // The indices follow the order of adding: 1 is the recipe, 3 the bundle and 4 the chest.
    EXPECT_TRUE(library.good[1].recipe.IsComplete());
    EXPECT_TRUE(library.good[1].recipe.ingredient[0].IsComplete());
    EXPECT_TRUE(library.good[3].bundle.IsComplete());
    EXPECT_TRUE(library.good[4].chest.HasKey());
    EXPECT_TRUE(library.good[4].chest.HasContents());
    // Default objects give the opposite answers, which shows that the results above come from the
    // values set.
    EXPECT_FALSE(GoodRecipe().IsComplete());
    EXPECT_FALSE(GoodBundle().IsComplete());
    EXPECT_FALSE(GoodChest().HasKey());
    EXPECT_EQ(GoodLorePage().lorePageIndex, -1);
    EXPECT_TRUE(GoodHeroSkin().hideIfUnowned);
}

TEST(GoodLibraryTest, AGearPieceHoldsAtMostOneConstraint)
{
    GoodDef gear = MakeGood(Qor::GoodType::HeroGear, "HeroGear-Bar");
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, gear);
    // Keeps the text up to the constraint count and puts a count of 2 with two entries in place of
    // the rest.
    const std::string twoConstraints =
        text.substr(0, text.find("\tconstraintCount")) +
        "\tconstraintCount 2\r\n\tconstraint \"MustHaveMana\"\r\n\tconstraint \"MustHaveMana\"\r\n";
    // Confirms that the label was there to cut at. Had the search found nothing, substr would have
    // returned the whole text and the addition would have landed at its end.
    ASSERT_NE(text.find("\tconstraintCount 0\r\n"), std::string::npos) << text;
    GoodDef read;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, twoConstraints, read);
    ASSERT_FALSE(result.errors.empty());
    EXPECT_NE(result.errors[0].find("constraintCount"), std::string::npos) << result.errors[0];
    // The count is refused as a whole: not even the first constraint is kept.
    EXPECT_EQ(read.heroGear.constraint.Count(), 0);
}

TEST(GoodLibraryTest, TheShippedGoodsNameTheirHeroesBooksAndPages)
{
    ScopedWorldSystems systems;
    const WorldConst& constants = systems.EntitySystems().Constants();
    const GoodLibrary& goods = constants.goods;
    // Without goods the loop below would pass without checking anything.
    ASSERT_GT(goods.good.Count(), 0);
    OutputCapture capture;
    int32_t heroCount = 0;
    for (const GoodDef& good : goods.good)
    {
        SCOPED_TRACE(good.goodName.GetBuffer());
        if (good.goodType == Qor::GoodType::Hero)
            ++heroCount;
        // Every good of content wears the definition its name maps to: a skin a skin, gear an item.
        if (good.goodType == Qor::GoodType::Hero || good.goodType == Qor::GoodType::HeroSkin ||
            good.goodType == Qor::GoodType::HeroGear)
        {
            EXPECT_NE(GoodLibrary::GetGoodProxyEntity(good.goodName, good.goodType), nullptr);
        }
        if (good.goodType == Qor::GoodType::LorePage)
        {
            const int32_t book = constants.loreBooks.FindLoreBookIndex(good.lorePage.loreBookName);
            // Stops the test on an unknown book, as its index is used on the next line.
            ASSERT_GE(book, 0);
            EXPECT_TRUE(constants.loreBooks.loreBook[book].page.IsIndexValid(good.lorePage.lorePageIndex));
        }
        // Needs no test of the type: a good archives only its own section, so the page list of any
        // other type is empty.
        for (const GoodText& page : good.loreBook.lorePageName)
            EXPECT_NE(goods.FindGood(Qor::GoodType::LorePage, page), nullptr);
    }
    // Every hero unit of the shipped definitions has its good.
    const EntityDefSystem& defs = systems.EntitySystems().DefSystem();
    int32_t heroUnitCount = 0;
    for (int32_t i = 0; i < defs.GetDefCount(); ++i)
    {
        const EntityDef* def = defs.GetDef(i);
        const char* name = def->entityDefId.GetName();
        // Keeps units whose name begins with "Hero"; searching backwards from position 0 can match
        // only at the start. IUnit() is null for a definition that is not a unit.
        if (def->proxyEntity->IUnit() == nullptr || std::string(name).rfind("Hero", 0) != 0)
            continue;
        ++heroUnitCount;
        GoodText goodName;
        GoodLibrary::GetGoodName(Qor::GoodType::Hero, name, goodName);
        // Looks in the opposite direction to the loop above, from the definition to its good.
        EXPECT_NE(goods.FindGood(Qor::GoodType::Hero, goodName), nullptr) << name;
    }
    EXPECT_GT(heroUnitCount, 0);
    // Each hero unit found its good above, so equal counts also rule out a hero good without a
    // unit.
    EXPECT_EQ(heroCount, heroUnitCount);
    // Covers both loops, so a lookup that reports an error fails the test even if its result was
    // accepted.
    EXPECT_TRUE(capture.IsClean()) << (capture.Errors().empty() ? "" : capture.Errors()[0]);
}

/*
 * Checks the shop's text search and the grouping of item traits. The search tests load a small
 * string table in the fixture and match items against their displayed names, trait names and group
 * names. The grouping test needs no world and maps traits straight to a group index.
 */
#include "Game/Entity/Item/ItemSearch.h"

#include "Game/Entity/Item/ItemTraitCategory.h"
#include "Support/ItemMatch.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedStringSystem.h"

#include <gtest/gtest.h>

namespace
{
class ItemSearchTest : public ItemMatch
{
protected:
    ItemSearchTest()
    {
        strings.LoadTable({{"Item_IronBlade_Name", "Iron Blade"},
                           {"Item_Group_Attack", "Attack"},
                           {"Item_Trait_AttackPower", "Attack Power"},
                           {"Item_Group_Defense", "Defense"},
                           {"Item_Trait_MaxHealth", "Health"}});
    }

    ScopedStringSystem strings;
};
}

TEST_F(ItemSearchTest, AnItemMatchesByItsNameOrTheGroupsAndNamesOfItsTraitsWhateverTheCase)
{
    Entity* blade = Item("Item_IronBlade");
    EXPECT_TRUE(ItemSearch::MatchesSearchText(blade, ""));
    EXPECT_TRUE(ItemSearch::MatchesSearchText(blade, "iRON"));
    EXPECT_TRUE(ItemSearch::MatchesSearchText(blade, "attack"));
    // Only the trait name Attack Power contains this word, so the match has to come from a trait
    // and not from the item's name or its group.
    EXPECT_TRUE(ItemSearch::MatchesSearchText(blade, "power"));
    // Health is in the string table but does not belong to this item's traits, which shows that
    // the search stays with the item's own strings.
    EXPECT_FALSE(ItemSearch::MatchesSearchText(blade, "health"));
    EXPECT_TRUE(ItemSearch::MatchesSearchText(Item("Item_ThornGuard"), "Defense"));
    EXPECT_FALSE(ItemSearch::MatchesSearchText(nullptr, "iron"));
    // An empty text matches even without an item, whereas the line above needs one to compare
    // with.
    EXPECT_TRUE(ItemSearch::MatchesSearchText(nullptr, ""));
}

TEST(ItemTraitCategoryTest, EachTraitBelongsToItsShopGroup)
{
    EXPECT_EQ(ItemTraitCategory(ItemTrait::AttackPower), 0);
    EXPECT_EQ(ItemTraitCategory(ItemTrait::PhysicalArmorPenetration), 0);
    EXPECT_EQ(ItemTraitCategory(ItemTrait::SpecialPower), 1);
    EXPECT_EQ(ItemTraitCategory(ItemTrait::AbilityDamageVamp), 1);
    EXPECT_EQ(ItemTraitCategory(ItemTrait::MaxHealth), 2);
    EXPECT_EQ(ItemTraitCategory(ItemTrait::Tenacity), 2);
    EXPECT_EQ(ItemTraitCategory(ItemTrait::Consumable), 3);
    EXPECT_EQ(ItemTraitCategory(ItemTrait::Debug), 3);
    // The capture starts after the valid traits, so the single assert counted below belongs to
    // Invalid.
    OutputCapture capture;
    EXPECT_EQ(ItemTraitCategory(ItemTrait::Invalid), -1);
    EXPECT_EQ(capture.Asserts().size(), 1u);
}

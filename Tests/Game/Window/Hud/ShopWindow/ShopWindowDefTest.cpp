// The shop's definition file "ShopWindow.window" as shipped: read whole without a report into the
// definitions of every window of both places, written back label for label in the shipped order in
// the text form and through the binary form; a wrong count of the fixed button lists or too many
// placements of the recipe tree are reported by the archive, and what was read before stays.
#include "Game/Window/Hud/ShopWindow/ShopWindowDef.h"

#include "Support/ArchiveRoundTrip.h"
#include "Support/DetachedShopWindowDef.h"
#include "Support/ReadWholeFile.h"
#include "Support/TestPaths.h"
#include "Support/TextArchiveLabels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// The shipped file's body, after its "TXT" and version lines.
std::string ShippedBody()
{
    const std::string text = ReadWholeFile(std::string(TestPaths::DataDir()) + "/Window/ShopWindow.window");
    // The cut is made at the end of the line holding "versionNumber", so the returned text begins
    // with the first labelled entry and can be compared directly with what RoundTrip::Write gives.
    // A file without that line yields an empty string, which the first test stops on before it
    // reads anything.
    const size_t version = text.find("versionNumber");
    if (version == std::string::npos)
        return std::string();
    return text.substr(text.find('\n', version) + 1);
}

// Works on its own copy and changes just the first match. When the text to replace is absent the
// copy comes back unchanged, so a caller has to compare the result with the input to know that the
// change took place.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}
} // namespace

TEST(ShopWindowDefTest, TheShippedFileReadsWholeAndWritesBackTheSameLabelsInTheSameOrder)
{
    const std::string shipped = ShippedBody();
    ASSERT_FALSE(shipped.empty());
    DetachedShopWindowDef read;
    // A clean result alone does not show that the reader reached the end of the text, so the
    // failure flag and consumedAll are checked separately below.
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, shipped, read.def);
    EXPECT_TRUE(result.IsClean()) << testing::PrintToString(result.errors) << testing::PrintToString(result.asserts);
    EXPECT_FALSE(result.failed);
    EXPECT_TRUE(result.consumedAll);

    // The expected order is put together from a fixed head, two generated runs and a fixed tail.
    // The entries must stay in the order in which the definition archives them, because the
    // comparison is of whole vectors.
    std::vector<std::string> expected = {"style",
                                         "titleText",
                                         "dialogFrameLayouts",
                                         "itemCommonDef",
                                         "ownedItemButtonCommonDef",
                                         "traitSectionTitlePanelCommonDef",
                                         "itemSectionTitlePanelCommonDef",
                                         "navPanel"};
    // Each group gives one label, so "Attack" becomes "AttackTitlePanel"; the four title panels
    // stand together ahead of the trait buttons.
    for (const char* group : {"Attack", "Magic", "Defense", "Utility"})
        expected.push_back(std::string(group) + "TitlePanel");
    // Trait labels follow the numeric order of ItemTrait, so reordering that enum or changing a
    // ToString name changes the labels expected here.
    for (int32_t trait = 0; trait < kItemTraitCount; ++trait)
        expected.push_back(std::string(ToString(static_cast<ItemTrait>(trait))) + "ItemTraitButton");
    for (const char* label : {"mainContentPanel",
                              "leftPanel",
                              "searchFilterTextEntry",
                              "toggleSortOrderButton",
                              "toggleItemListViewButton",
                              "hudItemListPanel",
                              "frontEndItemListPanel",
                              "shopItemListBox",
                              "shopItemGridBox",
                              "purchaseItemButton",
                              "undoTransactionButton",
                              "rightPanel",
                              "upgradePanel",
                              "upgradeTitle",
                              "futureItemsWindow",
                              "itemPrerequisitesWindow",
                              "guidePanel",
                              "guideTitle",
                              "itemHintsWindow",
                              "inventoryPanel",
                              "inventoryTitle",
                              "ownedItemsPanel",
                              "goldSummaryWindow",
                              "sellItemButton",
                              "itemGuidesEditWindow",
                              "itemGuideItemDragIconSize"})
        expected.push_back(label);
    const std::string written = RoundTrip::Write(RoundTrip::Form::Text, read.def);
    // The labels are compared before the full text: a moved or missing entry then shows up as a
    // short list difference instead of only as two long unequal strings.
    EXPECT_EQ(TopLevelLabels(written), expected);
    EXPECT_EQ(written, shipped) << "every label and value, nested ones too";

    // Through the binary form and back, the text is still the shipped one.
    const std::string binary = RoundTrip::Write(RoundTrip::Form::Binary, read.def);
    // The binary form is read into a fresh definition. Reading it back into the first one would
    // let values left from the text read hide a field that the binary form drops.
    DetachedShopWindowDef again;
    const RoundTrip::ReadResult binaryResult = RoundTrip::Read(RoundTrip::Form::Binary, binary, again.def);
    EXPECT_TRUE(binaryResult.IsClean() && binaryResult.consumedAll && !binaryResult.failed);
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, again.def), shipped);
    // The same bytes are read once more, this time into a definition that is already filled. Equal
    // checksums show that what the target held before the read does not enter the sum.
    EXPECT_EQ(binaryResult.checksum, RoundTrip::Read(RoundTrip::Form::Binary, binary, read.def).checksum);
}

TEST(ShopWindowDefTest, TheTwoPlacesFrameLayoutsAndTheGuideTitleWithoutTextComeFromTheirOwnKeys)
{
    DetachedShopWindowDef read;
    ASSERT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, ShippedBody(), read.def).IsClean());
    for (int32_t context = 0; context < kShopWindowContextCount; ++context)
    {
        // The index is the shop's context, so a layout written under the wrong key would leave one
        // of the two entries invalid or with another size.
        EXPECT_TRUE(read.def.dialogFrameLayouts[context].isValid) << context;
        EXPECT_EQ(read.def.dialogFrameLayouts[context].size, Point(1200, 760)) << context;
    }
    EXPECT_FALSE(read.dialog.dialogFrameLayout.isValid) << "the dialog's single frame layout is not the shop's";
    EXPECT_STREQ(read.guideTitle.titleText.GetId(), "") << "its text comes from the item hints' guide";
    EXPECT_STREQ(read.upgradeTitle.titleText.GetId(), "Shop_Upgrades");
    // Four placements are also the most the archive accepts for this level, as the report in the
    // last test says, so index 3 below is the last entry of a full list.
    EXPECT_EQ(read.itemPrerequisitesWindow.layoutOffsets[1].Count(), 4);
    EXPECT_EQ(read.itemPrerequisitesWindow.layoutOffsets[1][3].horizontalStride, 72);
    EXPECT_EQ(read.def.itemGuideItemDragIconSize, Point(48, 48));
}

TEST(ShopWindowDefTest, AWrongButtonCountOrTooManyPlacementsIsReportedAndWhatWasReadBeforeStays)
{
    const std::string shipped = ShippedBody();
    struct Case
    {
        const char* from;
        const char* to;
        const char* report;
    };
    // The first two cases change counts that must match exactly, one too low and one too high; the
    // third exceeds an upper limit by one. The leading tab makes a match begin at the start of a
    // label and not inside a longer one.
    const Case cases[] = {
        {"\tfutureItemButtonCount 7", "\tfutureItemButtonCount 6",
         "futureItemButtonCount does not have correct count. 6 specified but 7 required."},
        {"\titemHintButtonCount 6", "\titemHintButtonCount 7",
         "itemHintButtonCount does not have correct count. 7 specified but 6 required."},
        {"\tLevel1ItemLayoutOffsetCount 4", "\tLevel1ItemLayoutOffsetCount 5",
         "Level1ItemLayoutOffsetCount exceeds the maximum allowed. 5 requested but only 4 allowed."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.to);
        const std::string damaged = Replaced(shipped, c.from, c.to);
        // Guards against a case whose text no longer occurs in the shipped file: Replaced would
        // return the file unchanged, and the case would test an undamaged read.
        ASSERT_NE(damaged, shipped);
        DetachedShopWindowDef def;
        // The intact file is read first so that the definition holds real values. The damaged text
        // then goes into the same object, and its written form before and after shows whether the
        // refused read altered anything.
        ASSERT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, shipped, def.def).IsClean());
        const std::string before = RoundTrip::Write(RoundTrip::Form::Text, def.def);
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, damaged, def.def);
        // This must be a fatal check, because the next line indexes the first error. That first
        // error has to be the count report; the later ones are examined in the loop.
        ASSERT_FALSE(result.errors.empty());
        EXPECT_NE(result.errors[0].find(c.report), std::string::npos) << result.errors[0];
        // The entries under the refused count are passed over, each named.
        for (size_t i = 1; i < result.errors.size(); ++i)
            EXPECT_NE(result.errors[i].find("Unknown label skipped"), std::string::npos) << result.errors[i];
        // A wrong count is a fault in the data, so it is expected among the errors and must not
        // raise an assert.
        EXPECT_TRUE(result.asserts.empty());
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, def.def), before)
            << "the buttons, the placements and everything after them keep the earlier definition";
    }
}

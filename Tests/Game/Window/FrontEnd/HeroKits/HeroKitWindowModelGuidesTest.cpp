// The hero kit model's item guides on the shipped heroes: the selection stepping with wrap (and
// staying with no guide), names of items out of range, a write into slot 5 padding the guide, swaps
// within and between guides, renames and the change marking that stores the edit in the kit list,
// the hero's defaults, the JSON text written and read back exactly (empty names included), and
// through the SDL clipboard a copy and a paste with a table of clipboard texts that are refused or cut.
#include "Core/Input/Clipboard.h"
#include "Core/Input/PlatformClipboard.h"
#include "CorePlatform/Sdl/SdlClipboard.h"
#include "Game/Window/FrontEnd/HeroKits/HeroKitWindowModel.h"
#include "Game/Window/Hud/ShopWindow/ItemGuidesClipboard.h"
#include "Support/ItemGuideRecord.h"
#include "Support/JsonErrorLines.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSdlVideo.h"
#include "Support/ScopedWorldSystems.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Each test starts with page 0 selected and three guides in it: a named one with two items, an
// unnamed one whose first item is empty, and a named one with no items. Between them they cover
// the empty name, the empty slot and the empty list. Tests act on the model and compare the
// flattened text from Guides().
class HeroKitWindowModelGuidesTest : public testing::Test
{
protected:
    HeroKitWindowModelGuidesTest()
    {
        Qor::HeroKit kit;
        kit.heroName.Append("Hero_Marrowind");
        kit.itemGuides.PushBack(ItemGuideRecord("Start", {"Item_IronBlade", "Item_MarshTonic"}));
        kit.itemGuides.PushBack(ItemGuideRecord("", {"", "Item_WayfarerBoots"}));
        kit.itemGuides.PushBack(ItemGuideRecord("Late", {}));
        DynamicVector<Qor::HeroKit> kits;
        kits.PushBack(kit);
        // The same kit goes in twice, so a test can tell an edit stored in page 0 from one that
        // leaks into page 1.
        kits.PushBack(kit);
        model.SetHeroKits("Hero_Marrowind", kits);
        model.SelectPage(0, true);
    }

    // Each guide as "name:item,item" joined by "|".
    std::string Guides() const
    {
        std::string text;
        for (const Qor::ItemGuide& guide : model.GetSelectedHeroKit().itemGuides)
        {
            // The "|" depends on the text being empty, which holds only for the first guide, since
            // even a guide with no name and no items adds ":". Empty items show as nothing between
            // commas: {"", "Item_WayfarerBoots"} gives ":,Item_WayfarerBoots". One empty item
            // prints the same as no items, so this text alone can't tell those two apart.
            text += (text.empty() ? "" : "|") + std::string(guide.guideName.GetBuffer()) + ":";
            for (int32_t i = 0; i < guide.itemNames.Count(); ++i)
                text += (i == 0 ? "" : ",") + std::string(guide.itemNames[i].GetBuffer());
        }
        return text;
    }

    // Declared before the model, so it is built first and destroyed last.
    ScopedWorldSystems systems;
    HeroKitWindowModel model{HeroKitWindowModelDataSource::CurrentQorAccount};
};
} // namespace

TEST_F(HeroKitWindowModelGuidesTest, TheGuideSelectionWrapsBothWaysAndStaysWithoutGuides)
{
    OutputCapture capture;
    EXPECT_EQ(model.GetSelectedItemGuideIndex(), 0);
    std::string visited;
    // Three steps over three guides from index 0: 1, 2, then the wrap to 0.
    for (int32_t i = 0; i < 3; ++i)
    {
        model.SelectNextItemGuide();
        visited += std::to_string(model.GetSelectedItemGuideIndex());
    }
    EXPECT_EQ(visited, "120");
    visited.clear();
    // The first step back from 0 wraps to 2, and the third ends on 0 again, so the name checks
    // below find "Start" selected.
    for (int32_t i = 0; i < 3; ++i)
    {
        model.SelectPreviousItemGuide();
        visited += std::to_string(model.GetSelectedItemGuideIndex());
    }
    EXPECT_EQ(visited, "210");
    ASSERT_NE(model.GetSelectedItemGuide(), nullptr);
    EXPECT_STREQ(model.GetSelectedItemGuide()->guideName.GetBuffer(), "Start");
    EXPECT_STREQ(model.GetItemGuideItemName(0, 1), "Item_MarshTonic");
    // Index 2 is one past the two items, 5 is past the three guides and -1 is before them. Each
    // gives an empty string, and the capture shows that none of them reports anything.
    EXPECT_STREQ(model.GetItemGuideItemName(0, 2), "");
    EXPECT_STREQ(model.GetItemGuideItemName(5, 0), "");
    EXPECT_STREQ(model.GetItemGuideItemName(-1, 0), "");
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());

    // An empty array is valid input: the read succeeds and leaves the kit with no guides.
    ASSERT_TRUE(model.ReadItemGuidesJson("[]"));
    model.SelectNextItemGuide();
    EXPECT_EQ(model.GetSelectedItemGuideIndex(), 0) << "no guide: the selection stays";
    EXPECT_EQ(capture.Asserts(), (Strings{"range > 0"}));
}

TEST_F(HeroKitWindowModelGuidesTest, EditsPadSwapAndRenameAndAreStoredInTheKitList)
{
    OutputCapture capture;
    EXPECT_FALSE(model.HasPendingUpload());
    // Guide 2 has no items, so a write to slot 5 has to create slots 0 to 4 as empty names first.
    // The count goes from 0 to 6, which prints as five commas before the name.
    model.SetItemGuideItem(2, 5, "Item_Warblade");
    EXPECT_EQ(Guides(), "Start:Item_IronBlade,Item_MarshTonic|:,Item_WayfarerBoots|Late:,,,,,Item_Warblade");
    EXPECT_TRUE(model.HasPendingUpload());
    EXPECT_EQ(model.GetHeroKits()[0].itemGuides[2].itemNames.Count(), 6) << "stored in its page";
    EXPECT_EQ(model.GetHeroKits()[1].itemGuides[2].itemNames.Count(), 0) << "the other page untouched";

    // The first swap turns guide 0 into MarshTonic, IronBlade. The second trades its slot 1 with
    // slot 5 of guide 2, so IronBlade goes to "Late" and Warblade comes back. The third swaps a
    // slot with itself and must change nothing.
    model.SwapItemGuideItems(0, 0, 1);
    model.SwapItemGuideItems(0, 1, 2, 5);
    model.SwapItemGuideItems(1, 1, 1, 1);
    model.RenameItemGuide(1, "Boots");
    EXPECT_EQ(Guides(), "Start:Item_MarshTonic,Item_Warblade|Boots:,Item_WayfarerBoots|Late:,,,,,Item_IronBlade");
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());

    // Slot 6 is the first index past the allowed slots and guide 3 the first past the three
    // guides. Each of the three calls raises one assertion, in call order, and leaves the guides
    // as they were.
    model.SetItemGuideItem(0, 6, "Item_Warblade");
    model.SetItemGuideItem(3, 0, "Item_Warblade");
    model.RenameItemGuide(7, "None");
    EXPECT_EQ(Guides(), "Start:Item_MarshTonic,Item_Warblade|Boots:,Item_WayfarerBoots|Late:,,,,,Item_IronBlade");
    EXPECT_EQ(capture.Asserts(), (Strings{"itemIndex >= 0 && itemIndex < MaxHeroItemGuideItemCount",
                                          "_selectedHeroKit.itemGuides.IsIndexValid(guideIndex)",
                                          "_selectedHeroKit.itemGuides.IsIndexValid(guideIndex)"}));
}

TEST_F(HeroKitWindowModelGuidesTest, TheDefaultsAreTheHerosGuidesAndAnotherAccountsKitIsNotStored)
{
    OutputCapture capture;
    // Loading the defaults replaces the three guides of the kit with four, and as with other edits
    // the list entry of page 0 follows.
    model.LoadDefaultItemGuides();
    ASSERT_EQ(model.GetSelectedHeroKit().itemGuides.Count(), 4);
    EXPECT_STREQ(model.GetItemGuideItemName(1, 0), "Item_WayfarerBoots");
    EXPECT_EQ(model.GetHeroKits()[0].itemGuides.Count(), 4);

    HeroKitWindowModel other(HeroKitWindowModelDataSource::OtherQorAccount);
    Qor::HeroKit kit;
    kit.heroName.Append("Hero_Marrowind");
    DynamicVector<Qor::HeroKit> kits;
    kits.PushBack(kit);
    other.SetHeroKits("Hero_Marrowind", kits);
    other.SelectPage(0, true);
    EXPECT_EQ(other.GetSelectedHeroKit().itemGuides.Count(), 4) << "a kit without guides takes the defaults";
    EXPECT_EQ(other.GetSelectedItemGuideIndex(), 0);
    EXPECT_EQ(other.GetHeroKits()[0].itemGuides.Count(), 0) << "only the selected copy";
    EXPECT_FALSE(other.HasPendingUpload());
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(HeroKitWindowModelGuidesTest, TheJsonTextIsIndentedByFourAndReadsBackExactly)
{
    OutputCapture capture;
    DynamicString json;
    model.WriteItemGuidesJson(json);
    const std::string text = json.GetBuffer();
    // rfind with position 0 can match only at the very start, so this is a "begins with" check.
    EXPECT_EQ(text.rfind("[\n    {\n        \"guideName\": \"Start\",\n        \"itemNames\": [\n            "
                         "\"Item_IronBlade\",",
                         0),
              0u)
        << text;
    const std::string before = Guides();
    // Both edits come after the text was written, so the read has to undo them; on an unchanged
    // model a read that did nothing would pass too.
    model.SetItemGuideItem(0, 0, "Item_Warblade");
    model.RenameItemGuide(2, "Changed");
    ASSERT_TRUE(model.ReadItemGuidesJson(text.c_str()));
    EXPECT_EQ(Guides(), before);
    EXPECT_EQ(Guides(), "Start:Item_IronBlade,Item_MarshTonic|:,Item_WayfarerBoots|Late:");
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());

    // Values of the wrong type don't fail the read. The 4 leaves an empty slot, the 7 an empty
    // name, and the second guide's absent item list an empty one, with one error line for each.
    ASSERT_TRUE(model.ReadItemGuidesJson("[{\"guideName\": \"Mixed\", \"itemNames\": [\"Item_IronBlade\", 4]}, "
                                         "{\"guideName\": 7}]"));
    EXPECT_EQ(Guides(), "Mixed:Item_IronBlade,|:");
    EXPECT_EQ(JsonErrorLines(capture.PrintedLines(), "heroItemGuides"),
              (Strings{"array element is not a String", "'guideName' is not a String", "value is not an Array"}));
}

namespace
{
// Puts a working SDL clipboard under the guide fixture. The member order matters: SDL's clipboard
// needs its video subsystem running, and the global must let go of the clipboard object before
// that object is destroyed.
class HeroKitWindowModelClipboardTest : public HeroKitWindowModelGuidesTest
{
protected:
    // Sets the text through SDL itself, as another program would, not through the code under test.
    // A failed ASSERT_EQ leaves only this helper; the calling test goes on.
    static void Paste(const std::string& utf8) { ASSERT_EQ(0, SDL_SetClipboardText(utf8.c_str())); }

    ScopedSdlVideo video;
    SdlClipboard clipboard;
    ScopedGlobal<PlatformClipboard> clipboardGlobal{g_platformClipboard, &clipboard};
};
} // namespace

TEST_F(HeroKitWindowModelClipboardTest, CopyAndPasteGoThroughTheSystemClipboard)
{
    OutputCapture capture;
    ItemGuidesClipboard::Copy(model);
    // SDL hands over memory that the caller owns, so it is compared first and then given back with
    // SDL_free.
    char* copied = SDL_GetClipboardText();
    ASSERT_NE(copied, nullptr);
    DynamicString json;
    model.WriteItemGuidesJson(json);
    EXPECT_STREQ(copied, json.GetBuffer());
    SDL_free(copied);

    // The two bytes c3 a9 are one accented letter in UTF-8; the name must come through the paste
    // unchanged.
    Paste("[{\"guideName\": \"Pasted \xc3\xa9\", \"itemNames\": [\"Item_Warblade\"]}]");
    ASSERT_TRUE(ItemGuidesClipboard::Paste(model));
    EXPECT_EQ(Guides(), "Pasted \xc3\xa9:Item_Warblade");
    EXPECT_TRUE(model.GetHeroKits()[0].itemGuides.Count() == 1) << "marked and stored";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(HeroKitWindowModelClipboardTest, BadClipboardTextsLeaveTheGuidesOrAreCutToWhatTheEditorsHold)
{
    const std::string before = Guides();
    const std::string name40(40, 'n');
    const std::string name32(32, 'n');
    // The name alone is as long as the limit, so the JSON around it takes the text over.
    const std::string longText = "[{\"guideName\": \"" + std::string(ItemGuidesClipboard::kMaxTextLength, 'x') + "\"}]";
    // A text of two-byte characters that fits in UTF-16 characters but not in UTF-8 bytes.
    std::string wideText = "[{\"guideName\": \"";
    // 6,000 letters of two bytes each, with 19 characters of JSON around them, make 6,019 UTF-16
    // units but 12,019 bytes.
    for (int32_t i = 0; i < 6000; ++i)
        wideText += "\xc3\xa9";
    wideText += "\"}]";
    struct Case
    {
        const char* title;
        std::string text;
        bool isPasted;
        std::string guides;
        size_t logLines;
    };
    // A refused text keeps the guides in "before"; an accepted one replaces them all, cut to six
    // items, three guides or 32 characters of name. Refusals and cuts both have to leave lines in
    // the log.
    const Case cases[] = {
        {"not JSON", "guides, please", false, before, 1},
        {"an object", "{\"guideName\": \"One\"}", false, before, 1},
        {"an array of numbers", "[1, 2]", false, before, 1},
        {"non-string items", "[{\"guideName\": \"G\", \"itemNames\": [1, \"Item_Warblade\"]}]", true,
         "G:,Item_Warblade", 1},
        {"seven items", "[{\"guideName\": \"G\", \"itemNames\": [\"a\", \"b\", \"c\", \"d\", \"e\", \"f\", \"g\"]}]",
         true, "G:a,b,c,d,e,f", 1},
        {"four guides",
         "[{\"guideName\": \"1\"}, {\"guideName\": \"2\"}, {\"guideName\": \"3\"}, {\"guideName\": \"4\"}]", true,
         "1:|2:|3:", 4},
        {"a 40-character name", "[{\"guideName\": \"" + name40 + "\", \"itemNames\": []}]", true, name32 + ":", 1},
        {"longer than the buffer", longText, false, before, 1},
        {"too long as UTF-8", wideText, false, before, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.title);
        // Puts the constructor's guides back before each case, so an accepted paste can't affect
        // the next one and "before" stays the right expectation.
        ASSERT_TRUE(model.ReadItemGuidesJson(
            "[{\"guideName\": \"Start\", \"itemNames\": [\"Item_IronBlade\", \"Item_MarshTonic\"]}, {\"guideName\": "
            "\"\", \"itemNames\": [\"\", \"Item_WayfarerBoots\"]}, {\"guideName\": \"Late\", \"itemNames\": []}]"));
        // Opened after the reset, so only lines printed by the paste are counted.
        OutputCapture capture;
        Paste(c.text);
        EXPECT_EQ(ItemGuidesClipboard::Paste(model), c.isPasted);
        EXPECT_EQ(Guides(), c.guides);
        EXPECT_EQ(capture.Prints().size(), c.logLines) << testing::PrintToString(capture.Prints());
        EXPECT_TRUE(capture.Reports().empty()) << testing::PrintToString(capture.Reports());
    }
}

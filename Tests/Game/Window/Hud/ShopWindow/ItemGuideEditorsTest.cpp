// The front end's item guide editors in the front end's shop over the shipped items: drags that
// swap within and between guides (onto an empty slot too), a guide item let go outside every slot
// cleared and a catalogue item let go there changing nothing, a catalogue item written into slot 5
// of a guide of two, clicks that select or clear, the name entry renaming at every edit, the reset
// to the hero's defaults, the drag started only beyond the start distance with its icon drawn, and
// the copy and paste keys with a model and without.
#include "Core/Input/KeyboardKey.h"
#include "Core/Input/PlatformClipboard.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowKeyEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "CorePlatform/Sdl/SdlClipboard.h"
#include "Game/Window/FrontEnd/HeroKits/HeroKitWindowModel.h"
#include "Game/Window/Hud/ShopWindow/ItemGuidesEditWindow.h"
#include "Game/Window/Hud/ShopWindow/ShopWindow.h"
#include "Game/World/WorldConst.h"
#include "Support/ItemGuideRecord.h"
#include "Support/ItemMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPainter.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSdlVideo.h"
#include "Support/ShippedScreenLibrary.h"
#include "Support/ShippedShopDefinition.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <string>
#include <vector>

namespace
{
// Opens a front end shop on a hero kit with three guides and edits them through the shop's own
// handlers. A drag runs in three steps: a press on a slot fills the shop's drag context, a
// rendered frame turns it into a drag once the cursor is far enough away, and the left release
// drops the item and empties the context. The edits end up in the model, which Guides() turns into
// one string for comparison. The model has to be filled before the shop is opened, because opening
// copies the guide names into the name entries.
class ItemGuideEditorsTest : public ItemMatch
{
protected:
    ItemGuideEditorsTest()
    {
        library.Load(systems.Data());
        EXPECT_TRUE(ReadShippedShopDefinition(shop));
        Qor::HeroKit kit;
        kit.heroName.Append("Hero_Marrowind");
        // Guides of three, two and no items. Guides() gives them as
        // "Start:T_A,T_B,T_C|Second:T_Target,T_Potion|Third:", the starting point of the tests.
        kit.itemGuides.PushBack(ItemGuideRecord("Start", {"T_A", "T_B", "T_C"}));
        kit.itemGuides.PushBack(ItemGuideRecord("Second", {"T_Target", "T_Potion"}));
        kit.itemGuides.PushBack(ItemGuideRecord("Third", {}));
        DynamicVector<Qor::HeroKit> kits;
        kits.PushBack(kit);
        model.SetHeroKits("Hero_Marrowind", kits);
        model.SelectPage(0, true);

        ItemGuidesEditWindowDef& def = editor.GetEditDef();
        def.sharedDef.nameEntryLayout = WholeAreaLayout();
        def.sharedDef.nameEntryLayout.margins.bottom = 40;
        // Slots are 40 wide and start 30 below the guide's top, and guides are 100 apart. Slot 5
        // of guide 1 therefore has its centre at (5 * 40 + 20, 100 + 50) = (220, 150), which is
        // what Slot() computes.
        def.sharedDef.itemButtonStartTopLeft = Point(0, 30);
        def.sharedDef.itemButtonSize = Point(40, 40);
        for (int32_t i = 0; i < ItemGuidesEditWindow::kGuideCount; ++i)
            editor.GetGuide(i).SetArea(Rect(0, i * 100, 300, i * 100 + 80));
        // The distance is a global setting, so it is pinned to 6 for the numbers below and the old
        // value is kept for the destructor.
        previousDistance = std::exchange(g_worldConst->userInterface.draggableItemGuideButtonDragStartDistance, 6.0f);
        editor.GetResetButton().SetPressedSoundEnabled(false);
        shop.Open(&model);
    }
    ~ItemGuideEditorsTest() override
    {
        // The shop is closed while the model and the library are still there. A test may have
        // closed it already, so a second OnClosed has to be harmless.
        shop.OnClosed();
        library.Teardown();
        g_worldConst->userInterface.draggableItemGuideButtonDragStartDistance = previousDistance;
    }

    // The slot's centre.
    static Point Slot(int32_t guide, int32_t slot) { return Point(slot * 40 + 20, guide * 100 + 50); }
    static MouseButtonEvent Mouse(MouseButton button, const Point& cursor)
    {
        MouseButtonEvent event;
        event.button = button;
        event.cursorX = cursor.x;
        event.cursorY = cursor.y;
        return event;
    }
    // A frame of the shop with the cursor there: the drag starts once it has gone far enough.
    void Frame(const Point& cursor)
    {
        // Recording starts anew with each frame, so BrushesOf tells about the latest frame alone.
        recording.Start();
        WindowRenderContext context;
        context.painter = &recording.painter;
        context.cursorX = cursor.x;
        context.cursorY = cursor.y;
        shop.OnRenderAfterChildren(context);
        recording.Finish();
    }
    // A left press on the slot, the cursor moved to target over two frames, and the release there.
    void DragSlot(int32_t guide, int32_t slot, const Point& target)
    {
        editor.GetGuide(guide).GetItemButton(slot).OnMouseButtonPressed(Mouse(MouseButton::Left, Slot(guide, slot)));
        // Without this frame the release would come before any drag had started. One is enough, as
        // the distance is measured from the press position and not from the previous frame.
        Frame(target);
        EXPECT_TRUE(shop.PreviewMouseButtonReleased(Mouse(MouseButton::Left, target)));
    }
    std::string Guides() const
    {
        std::string text;
        for (const Qor::ItemGuide& guide : model.GetSelectedHeroKit().itemGuides)
        {
            // Guides are parted by "|" and items by ",". An empty slot leaves nothing between its
            // commas, so "T_A,,T_C" is a guide of three with slot 1 empty.
            text += (text.empty() ? "" : "|") + std::string(guide.guideName.GetBuffer()) + ":";
            for (int32_t i = 0; i < guide.itemNames.Count(); ++i)
                text += (i == 0 ? "" : ",") + std::string(guide.itemNames[i].GetBuffer());
        }
        return text;
    }

    ShippedScreenLibrary library;
    // Declared before the shop and so destroyed after it, since the shop is opened with a pointer
    // to this model.
    HeroKitWindowModel model{HeroKitWindowModelDataSource::CurrentQorAccount};
    ShopWindow shop{nullptr, ShopWindowContext::FrontEnd};
    // Refers into the shop, so it must stay declared after it.
    ItemGuidesEditWindow& editor = shop.GetItemGuidesEditWindow();
    RecordingPainter recording{{"Icon"}};
    float previousDistance = 0.0f;
};
} // namespace

TEST_F(ItemGuideEditorsTest, DragsSwapWithinAndBetweenGuidesAndAGuideItemLetGoOutsideLeavesIt)
{
    OutputCapture capture;
    // The second guide has two names, so slots 2 to 4 are filled with empty ones to reach slot 5.
    // The source slot takes the target's emptiness but stays in the list, hence the comma after
    // T_B.
    DragSlot(0, 2, Slot(1, 5));
    EXPECT_EQ(Guides(), "Start:T_A,T_B,|Second:T_Target,T_Potion,,,,T_C|Third:") << "onto an empty slot";
    DragSlot(0, 0, Slot(0, 1));
    EXPECT_EQ(Guides(), "Start:T_B,T_A,|Second:T_Target,T_Potion,,,,T_C|Third:");
    // At x = 900 the cursor is right of the guides, which end at 300. The slot is emptied rather
    // than removed, so T_C keeps its place in slot 5.
    DragSlot(1, 1, Point(900, 900));
    EXPECT_EQ(Guides(), "Start:T_B,T_A,|Second:T_Target,,,,,T_C|Third:") << "let go outside, cleared";
    // Ten to the right is beyond the start distance of 6, so a drag does start, yet x = 30 still
    // lies in slot 0, which ends at 40. Dropping an item on itself must not clear it.
    DragSlot(0, 0, Point(Slot(0, 0).x + 10, Slot(0, 0).y));
    EXPECT_EQ(Guides(), "Start:T_B,T_A,|Second:T_Target,,,,,T_C|Third:") << "onto its own slot";
    EXPECT_TRUE(model.HasPendingUpload());
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ItemGuideEditorsTest, ACatalogueItemFillsASlotPaddingTheGuideAndChangesNothingOutside)
{
    OutputCapture capture;
    ItemGuideItemDragContext& drag = shop.DragContext();
    // Fills the drag context by hand, with an item and a press position but no source slot. That
    // is what sets a catalogue item apart from a guide's item: let go outside, there is no slot to
    // clear.
    const auto dropCatalogueItem = [&](const Point& target) {
        drag._item = Item("T_Sword");
        drag.pressPosition = Point(500, 500);
        Frame(target);
        EXPECT_TRUE(drag.isDragging);
        shop.PreviewMouseButtonReleased(Mouse(MouseButton::Left, target));
        EXPECT_EQ(drag._item, nullptr);
    };
    dropCatalogueItem(Point(900, 10));
    EXPECT_EQ(Guides(), "Start:T_A,T_B,T_C|Second:T_Target,T_Potion|Third:");
    dropCatalogueItem(Slot(1, 5));
    EXPECT_EQ(Guides(), "Start:T_A,T_B,T_C|Second:T_Target,T_Potion,,,,T_Sword|Third:");
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ItemGuideEditorsTest, TheDragStartsOnlyBeyondTheDistanceAndDrawsTheItemsIconOnTheCursor)
{
    // The definition is reached as const; the cast allows its icon to be given the name the
    // recorder looks for.
    const_cast<IItemDef*>(Item("T_A")->IItem()->Def())->icon.SetName("Icon");
    shop.GetShopDef().itemGuideItemDragIconSize = Point(30, 20);
    ItemGuideItemDragContext& drag = shop.DragContext();
    editor.GetGuide(0).GetItemButton(0).OnMouseButtonPressed(Mouse(MouseButton::Left, Slot(0, 0)));
    EXPECT_EQ(drag._item, Item("T_A"));
    EXPECT_EQ(drag.sourceGuide, 0);
    EXPECT_EQ(drag.sourceSlot, 0);
    // Exactly 6 away does not count as beyond. One more pixel down gives the square root of 37,
    // about 6.08, and the drag starts.
    Frame(Point(Slot(0, 0).x + 6, Slot(0, 0).y));
    EXPECT_FALSE(drag.isDragging) << "exactly the distance away";
    EXPECT_TRUE(recording.BrushesOf("Icon").empty());
    Frame(Point(Slot(0, 0).x + 6, Slot(0, 0).y + 1));
    EXPECT_TRUE(drag.isDragging);
    ASSERT_EQ(recording.BrushesOf("Icon").size(), 1u);
    // The icon is centred on the cursor at (26, 51): 26 - 15 = 11 and 51 - 10 = 41 for the corner,
    // then 30 by 20 in size.
    EXPECT_EQ(recording.BrushesOf("Icon")[0].rect, Rect(11, 41, 41, 61));

    EXPECT_FALSE(shop.PreviewMouseButtonReleased(Mouse(MouseButton::Right, Point(0, 0))));
    EXPECT_TRUE(drag.isDragging) << "another button's release keeps the drag";
    EXPECT_TRUE(shop.PreviewMouseButtonReleased(Mouse(MouseButton::Left, Point(900, 900))));
    EXPECT_EQ(drag._item, nullptr);
}

TEST_F(ItemGuideEditorsTest, ClicksSelectOrClearTheNameEntryRenamesAndTheResetRestoresTheDefaults)
{
    OutputCapture capture;
    ItemGuideEditWindowItemButton& button = editor.GetGuide(0).GetItemButton(1);
    // The click takes effect on the release, and with no drag under way it goes to the button:
    // left selects the item, right empties the slot.
    EXPECT_TRUE(button.OnMouseButtonReleased(Mouse(MouseButton::Left, Slot(0, 1))));
    EXPECT_EQ(shop.GetSelectedProxyItem(), Item("T_B"));
    EXPECT_TRUE(button.OnMouseButtonReleased(Mouse(MouseButton::Right, Slot(0, 1))));
    EXPECT_EQ(Guides(), "Start:T_A,,T_C|Second:T_Target,T_Potion|Third:");

    ScreenTextEntry& name = editor.GetGuide(2).GetNameEntry();
    char shown[TextEntry::kUtf8BufferSize] = {};
    name.GetTextUtf8(shown, static_cast<int32_t>(sizeof(shown)));
    EXPECT_STREQ(shown, "Third") << "the names shown as the shop opened";
    EXPECT_EQ(name.MaxLength(), ItemGuideEditWindow::kMaxNameLength);
    name.SetTextUtf8("Renamed");
    EXPECT_EQ(Guides(), "Start:T_A,,T_C|Second:T_Target,T_Potion|Third:") << "setting the text is no edit";
    // The guide editor is itself the entry's callback. Calling it by hand stands for a typed edit,
    // and only then does the model take over the entry's text.
    TextEntryCallback& edited = editor.GetGuide(2);
    edited.OnTextChanged(name);
    EXPECT_EQ(Guides(), "Start:T_A,,T_C|Second:T_Target,T_Potion|Renamed:");

    editor.GetResetButton().PressButton(ButtonPressType::Left);
    // Three guides become four, so the reset replaces the list, the renamed guide included. The
    // assertion stops the test before guide 1 is read from a list of the wrong length.
    ASSERT_EQ(model.GetSelectedHeroKit().itemGuides.Count(), 4) << "the hero's four defaults";
    EXPECT_STREQ(model.GetItemGuideItemName(1, 0), "Item_WayfarerBoots");
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

namespace
{
// Runs the copy and paste keys against the SDL clipboard, which needs SDL's video subsystem. The
// members depend on their order: video comes up first, then the clipboard, then the global that
// points to it, and they go away in reverse.
class ItemGuideEditorsClipboardTest : public ItemGuideEditorsTest
{
protected:
    static WindowKeyEvent Key(KeyboardKey key, InputModifiers modifiers)
    {
        WindowKeyEvent event;
        event.keyEvent.key = key;
        event.keyEvent.isDown = true;
        event.modifiers = modifiers;
        return event;
    }

    ScopedSdlVideo video;
    SdlClipboard clipboard;
    ScopedGlobal<PlatformClipboard> clipboardGlobal{g_platformClipboard, &clipboard};
};
} // namespace

TEST_F(ItemGuideEditorsClipboardTest, TheCopyAndPasteKeysExchangeTheGuidesOnlyWithAModel)
{
    OutputCapture capture;
    // Known text goes in first, so a guide name found afterwards must have come from the copy.
    ASSERT_EQ(0, SDL_SetClipboardText("untouched"));
    // Shift alone is not enough. Further modifiers beside Ctrl do no harm, as Ctrl+Shift copies
    // and Ctrl+Shift+Alt pastes.
    EXPECT_FALSE(shop.OnKeyPressedAnywhere(Key(KeyboardKey::C, InputModifiers::Shift)));
    EXPECT_TRUE(shop.OnKeyPressedAnywhere(Key(KeyboardKey::C, InputModifiers::CtrlShift)));
    char* copied = SDL_GetClipboardText();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(std::string(copied).find("\"guideName\": \"Second\""), std::string::npos) << copied;
    // SDL hands out its own allocation, which must go back through SDL_free.
    SDL_free(copied);

    ASSERT_EQ(0, SDL_SetClipboardText("[{\"guideName\": \"Pasted\", \"itemNames\": [\"T_A\"]}]"));
    EXPECT_TRUE(shop.OnKeyPressedAnywhere(Key(KeyboardKey::V, InputModifiers::CtrlShiftAlt)));
    // Pasting replaces the whole list: three guides become the single one in the text.
    EXPECT_EQ(Guides(), "Pasted:T_A");
    char shown[TextEntry::kUtf8BufferSize] = {};
    editor.GetGuide(0).GetNameEntry().GetTextUtf8(shown, static_cast<int32_t>(sizeof(shown)));
    EXPECT_STREQ(shown, "Pasted");
    // The same buffer still holds "Pasted", so this also needs the entry to write an empty string
    // into it.
    editor.GetGuide(1).GetNameEntry().GetTextUtf8(shown, static_cast<int32_t>(sizeof(shown)));
    EXPECT_STREQ(shown, "") << "no such guide any more";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());

    // Closing lets go of the model, and the key is then left for others to handle.
    shop.OnClosed();
    EXPECT_EQ(shop.ItemGuidesModel(), nullptr);
    EXPECT_FALSE(shop.OnKeyPressedAnywhere(Key(KeyboardKey::C, InputModifiers::Ctrl))) << "no model, not handled";
}

// The shop's owned items over the item match's client: the underlays and overlays by slot kind,
// selection and drag, the stack count from 2, a press held past the drag delay moving the item of
// button 2 to button 5 (and nothing dropped back or outside), also with the presses and releases
// pushed as SDL events through the game's input listeners, the glow of an arrival started and
// restarted by the inventory signal and ended after its loop, a stale selection cleared, clicks, and
// on a client playing a recording back no drag.
#include "Game/Window/Hud/ShopWindow/OwnedItemsPanel.h"

#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSignal.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/WorldConst.h"
#include "Support/FakeMatchClient.h"
#include "Support/FakeShopItemViewHost.h"
#include "Support/FenPlaybackWatcher.h"
#include "Support/ItemMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPainter.h"
#include "Support/ScopedSdlVideo.h"
#include "Support/ScopedTestClock.h"
#include "Support/SdlEventPump.h"
#include "Support/SdlListeningGame.h"
#include "Support/SdlTestEvents.h"
#include "Support/WholeAreaLayout.h"
#include "Support/WindowTestBed.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Puts the panel over a real match, with a client that records commands instead of sending them
// and a shop that records requests. The items and slots are those of the match, so what a button
// draws follows from what the player has been given.
class OwnedItemsPanelTest : public ItemMatch
{
protected:
    static constexpr const char* kBrushes[] = {"NormalSlot", "ConsumableSlot", "Frame", "ConsumableFrame",
                                               "Empty",      "Selected",       "Icon",  "Glow"};

    OwnedItemsPanelTest()
    {
        client.world = &world;
        client.isGameStarted = true;
        client.heroUnit = Hero();
        client.SetActivePlayer(2, false);
        shop.worldClient = &client;
        shop.activePlayer = player;
        OwnedItemButtonCommonDef& looks = shop.ownedItemButtonLooks;
        // Normal and active slots share their names, as do both empty overlays and both selected
        // overlays. Only the underlay and frame of a consumable slot can be told apart in the
        // recordings.
        looks.normalSlotUnderlay.SetName("NormalSlot");
        looks.activeItemSlotUnderlay.SetName("NormalSlot");
        looks.consumableSlotUnderlay.SetName("ConsumableSlot");
        looks.normalSlotOverlay.SetName("Frame");
        looks.activeItemSlotOverlay.SetName("Frame");
        looks.consumableSlotOverlay.SetName("ConsumableFrame");
        looks.emptySlotOverlay.SetName("Empty");
        looks.emptyConsumableSlotOverlay.SetName("Empty");
        looks.selectedItemOverlay.SetName("Selected");
        looks.selectedConsumableItemOverlay.SetName("Selected");
        looks.stackCountLayout = WholeAreaLayout();
        looks.purchaseGlowLayout = WholeAreaLayout();
        for (int32_t i = 0; i < OwnedItemsPanel::kButtonCount; ++i)
        {
            // Buttons are 48 wide and start every 50, which leaves a gap of 2. Button 2 covers 100
            // to 148, and its centre is at x = 124.
            panel.GetButton(i).SetArea(Rect(i * 50, 100, i * 50 + 48, 148));
            panel.GetButton(i).SetPressedSoundEnabled(false);
        }
        for (const char* name : {"T_A", "T_Triple", "T_Potion"})
            const_cast<IItemDef*>(Item(name)->IItem()->Def())->icon.SetName("Icon");
        // The delay is a global constant, so the old value is kept for the destructor. With 0.25
        // seconds, the tests' step of 300 milliseconds is long enough for a drag and the step of
        // 100 is still a click.
        previousDelay = std::exchange(g_worldConst->userInterface.draggableHudButtonDragStartDelay, 0.25f);
    }
    ~OwnedItemsPanelTest() override
    {
        g_worldConst->userInterface.draggableHudButtonDragStartDelay = previousDelay;
        // A test that stops in the middle of a drag would leave the cursor action active. It is
        // cancelled while the client still has its player.
        client.GetCursorAction().CancelToDefaultState();
        client.SetActivePlayer(-1, false);
    }

    // The slot brushes each button drew, in order, with the texts.
    std::string Drawn()
    {
        recording.Start();
        WindowRenderContext context;
        context.painter = &recording.painter;
        for (int32_t i = 0; i < OwnedItemsPanel::kButtonCount; ++i)
            panel.GetButton(i).OnRender(context);
        recording.Finish();
        std::string drawn;
        // The recorder identifies brushes by number, so each one is looked up again by name, and
        // brushes outside the list are skipped. All brushes come first and the texts follow, so
        // the result does not show which text belongs to which button.
        for (const RecordingPainter::DrawnBrush& each : recording.drawnBrushes)
            for (const char* name : kBrushes)
                if (each.brush == recording.FindBrush(name))
                    drawn += std::string(name) + " ";
        for (const std::string& text : recording.TextStrings())
            drawn += "'" + text + "' ";
        return drawn;
    }
    // Only the three listed fields are written, so other fields of a command do not affect the
    // comparison. The fields keep their recorded order, and each command ends with a semicolon.
    std::string Sent() const
    {
        std::string text;
        for (const FakeMatchClient::SentCommand& command : client.sentCommands)
        {
            text += std::string(ToString(command.id));
            for (const RecordingArchive::Entry& entry : command.fields)
                if (entry.label == "itemType" || entry.label == "sourceButton" || entry.label == "destinationButton")
                    text += " " + entry.label + "=" + entry.value;
            text += ";";
        }
        return text;
    }
    static MouseButtonEvent LeftAt(const Point& point)
    {
        MouseButtonEvent event;
        event.button = MouseButton::Left;
        event.cursorX = point.x;
        event.cursorY = point.y;
        return event;
    }
    static Point Centre(int32_t button) { return Point(button * 50 + 24, 124); }
    // Slots and buttons are numbered separately. The inventory works with slots, while the panel
    // and the commands it sends count buttons.
    int32_t ButtonOfSlot(int32_t slot) { return Items().inventoryItems.FindButtonOfSlot(slot); }
    // The reverse of the lookup above, found by trying each slot in turn. The result is -1 when no
    // inventory slot belongs to the button.
    int32_t SlotOfButton(int32_t button)
    {
        for (int32_t slot = 0; slot < PlayerItems::kInventorySlotCount; ++slot)
            if (ButtonOfSlot(slot) == button)
                return slot;
        return -1;
    }

    FakeMatchClient client;
    FakeShopItemViewHost shop;
    // The panel is built from the shop, so it is declared after the shop and the client and
    // destroyed before them.
    OwnedItemsPanel panel{shop};
    RecordingPainter recording{std::vector<std::string>(std::begin(kBrushes), std::end(kBrushes))};
    float previousDelay = 0.0f;
};
} // namespace

TEST_F(OwnedItemsPanelTest, SlotsDrawTheLooksOfTheirKindSelectionAndStack)
{
    OutputCapture capture;
    // Finds the first button flagged as consumable, or -1 when there is none. The check for a
    // consumable underlay further down would mean nothing without such a button.
    const int32_t consumableButton = [&] {
        for (int32_t i = 0; i < OwnedItemsPanel::kButtonCount; ++i)
            if (Items().inventoryItems.GetButtonFlag(i))
                return i;
        return -1;
    }();
    ASSERT_NE(consumableButton, -1) << "the slot map has a consumable button";
    Entity* sword = Give("T_A");
    ASSERT_NE(sword, nullptr);
    const int32_t swordButton = Items().inventoryItems.FindButtonOfSlot(Items().FindItemSlot(sword));
    Entity* stack = Give("T_Triple");
    ASSERT_NE(stack, nullptr);
    const int32_t stackButton = Items().inventoryItems.FindButtonOfSlot(Items().FindItemSlot(stack));
    // Despite its name, this call takes the button's index and not the inventory slot.
    panel.SetSelectedSlot(swordButton);

    recording.Start();
    WindowRenderContext context;
    context.painter = &recording.painter;
    panel.GetButton(swordButton).OnRender(context);
    recording.Finish();
    EXPECT_EQ(recording.BrushesOf("Selected").size(), 1u);
    EXPECT_EQ(recording.BrushesOf("Icon").size(), 1u);
    EXPECT_TRUE(recording.TextStrings().empty()) << "a single item shows no count";

    recording.Start();
    panel.GetButton(stackButton).OnRender(context);
    recording.Finish();
    EXPECT_EQ(recording.TextStrings(), (std::vector<std::string>{"3"}));
    // Which kind of slot the stack landed in is left open, so the two frames are counted together
    // and exactly one must have been drawn.
    EXPECT_EQ(recording.BrushesOf("ConsumableFrame").size() + recording.BrushesOf("Frame").size(), 1u);

    // Drawing the whole panel also brings in the buttons without an item, which is where the empty
    // look comes from.
    const std::string all = Drawn();
    EXPECT_NE(all.find("ConsumableSlot"), std::string::npos) << all;
    EXPECT_NE(all.find("Empty"), std::string::npos) << all;
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(OwnedItemsPanelTest, AnItemHeldPastTheDelayMovesToAnotherButtonAndNowhereElse)
{
    ScopedTestClock clock;
    // Giving an item takes an inventory slot, so button 2 is translated first.
    ASSERT_NE(Give("T_A", SlotOfButton(2)), nullptr);
    OwnedItemButton& button = panel.GetButton(2);
    ASSERT_NE(button.GetItem(), nullptr);
    CursorAction& action = client.GetCursorAction();
    WindowRenderContext context;
    context.painter = &recording.painter;
    // Goes through a whole drag from button 2. The press and the elapsed time are not enough by
    // themselves, because the drag begins when the button is next drawn. The preview of the
    // release ends it and returns true, so the release counts as used up.
    const auto dragTo = [&](const Point& point) {
        EXPECT_TRUE(button.OnMouseButtonPressed(LeftAt(Centre(2))));
        clock.Advance(300);
        recording.Start();
        button.OnRender(context);
        recording.Finish();
        EXPECT_TRUE(button.IsDragging());
        EXPECT_EQ(action.GetCurrentState(), &action.GetItemDragState());
        EXPECT_EQ(recording.BrushesOf("Icon").size(), 0u) << "a dragged slot shows its empty look";
        EXPECT_TRUE(button.PreviewMouseButtonReleased(LeftAt(point)));
        EXPECT_TRUE(action.IsInDefaultState());
    };
    dragTo(Centre(5));
    EXPECT_EQ(Sent(), "ChangeItemSlotButton itemType=1 sourceButton=2 destinationButton=5;");
    // The client only recorded the command, so the item still lies under button 2 and the next
    // drags can start there. Clearing the list keeps the move to button 5 out of the next check.
    client.sentCommands.clear();
    dragTo(Centre(2));
    dragTo(Point(900, 900));
    EXPECT_EQ(Sent(), "") << "dropped back or outside";

    // Released before the delay it is a click: the item selected with its button.
    EXPECT_TRUE(button.OnMouseButtonPressed(LeftAt(Centre(2))));
    clock.Advance(100);
    // Without a drag the preview does not take the release. The ordinary release handler has to
    // run after it, and that is what selects the item.
    EXPECT_FALSE(button.PreviewMouseButtonReleased(LeftAt(Centre(2))));
    button.OnMouseButtonReleased(LeftAt(Centre(2)));
    ASSERT_EQ(shop.selections.size(), 1u);
    // The field holds the button's number, which is 2 here, and not the inventory slot.
    EXPECT_EQ(shop.selections[0].ownedSlot, 2);
    button.PressButton(ButtonPressType::Right);
    EXPECT_EQ(shop.purchases, (std::vector<Entity*>{Item("T_A")}));
}

namespace
{
// The panel under the root window, its presses and releases pushed as SDL events on the dummy
// driver and handed through the game's input listeners, as the program feeds them.
class OwnedItemsPanelSdlTest : public OwnedItemsPanelTest
{
protected:
    // The button areas are set again after the panel is attached and has its own area, so that the
    // centres used by the tests still hold.
    OwnedItemsPanelSdlTest()
    {
        bed.Attach(panel);
        panel.SetArea(Rect(0, 0, 1024, 768));
        for (int32_t i = 0; i < OwnedItemsPanel::kButtonCount; ++i)
            panel.GetButton(i).SetArea(Rect(i * 50, 100, i * 50 + 48, 148));
    }
    // The queue is emptied right after each push, so an event has reached the game's listeners
    // before the next line of a test runs.
    void Push(const SDL_Event& event)
    {
        PushSdlEvent(event);
        PumpSdlEvents(listening.input);
    }
    // The button events are built without a position, so the cursor has to be moved first for a
    // press or a release to land on the intended place.
    void MoveTo(const Point& point)
    {
        SDL_Event event = {};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = point.x;
        event.motion.y = point.y;
        Push(event);
    }

    // The video system comes first among these members, so it is running before the window bed and
    // the listening game are made and is shut down after them.
    ScopedSdlVideo video;
    WindowTestBed bed;
    SdlListeningGame listening;
};
} // namespace

TEST_F(OwnedItemsPanelSdlTest, AnItemDraggedWithSdlEventsMovesToAnotherButtonAndNowhereElse)
{
    ScopedTestClock clock;
    OutputCapture capture;
    ASSERT_NE(Give("T_A", SlotOfButton(2)), nullptr);
    OwnedItemButton& button = panel.GetButton(2);
    CursorAction& action = client.GetCursorAction();
    WindowRenderContext context;
    context.painter = &recording.painter;
    const auto dragTo = [&](const Point& point) {
        // The cursor is placed on button 2 before the press and on the target before the release,
        // as a real mouse would do it. The frame drawn in between starts the drag.
        MoveTo(Centre(2));
        Push(SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
        clock.Advance(300);
        // The frame after the delay starts the drag.
        recording.Start();
        button.OnRender(context);
        recording.Finish();
        EXPECT_TRUE(button.IsDragging());
        EXPECT_EQ(action.GetCurrentState(), &action.GetItemDragState());
        MoveTo(point);
        Push(SdlTestButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
        // Nothing is returned to the test along this path, so the end of the drag is read from the
        // button and the cursor action.
        EXPECT_FALSE(button.IsDragging());
        EXPECT_TRUE(action.IsInDefaultState());
    };
    dragTo(Centre(5));
    EXPECT_EQ(Sent(), "ChangeItemSlotButton itemType=1 sourceButton=2 destinationButton=5;");
    client.sentCommands.clear();
    dragTo(Centre(2));
    // This point is inside the panel's 1024 by 768 but far below the row of buttons, which ends at
    // y = 148.
    dragTo(Point(900, 600));
    EXPECT_EQ(Sent(), "") << "dropped back or outside";
    EXPECT_TRUE(shop.selections.empty()) << "a drag is no click";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(OwnedItemsPanelTest, TheInventorySignalStartsAndRestartsTheGlowAndClearsAStaleSelection)
{
    ScopedTestClock clock;
    // The glow starts at a time after the program's start.
    clock.Advance(1000);
    OutputCapture capture;
    Entity* item = Give("T_A");
    ASSERT_NE(item, nullptr);
    const int32_t slot = Items().FindItemSlot(item);
    // The signal names an inventory slot, while the glow belongs to a button, so the slot is
    // translated here.
    OwnedItemButton& glowing = panel.GetButton(ButtonOfSlot(slot));
    GameSignal signal(GameSignalType::PlayerItemsChanged);
    signal.itemsChangedKind = 2;
    signal.slotIndex = slot;
    panel.OnSignal(signal);
    // A start time of -1 stands for no glow, and a change of kind 2 leaves it that way even though
    // the slot matches.
    EXPECT_EQ(glowing.GlowStartTime(), -1.0f) << "a glyph's change";
    signal.itemsChangedKind = 1;
    panel.OnSignal(signal);
    const float first = glowing.GlowStartTime();
    EXPECT_GT(first, 0.0f);
    // The clock has to move between the two signals, otherwise a restarted glow would have the
    // same start time as the first one.
    clock.Advance(50);
    panel.OnSignal(signal);
    EXPECT_GT(glowing.GlowStartTime(), first) << "restarted";

    panel.SetSelectedSlot(ButtonOfSlot(slot));
    // The signal now names no slot, which leaves only the check of the selection to be seen. The
    // selected item still exists, so the shop is asked for nothing.
    signal.slotIndex = -1;
    panel.OnSignal(signal);
    EXPECT_TRUE(shop.selections.empty()) << "the item is still there";
    {
        // The item is released in a scope of its own, which is closed before the panel hears of
        // the change.
        World::RandModifiableScope simulating(world);
        Items().ReleaseInventoryItem(item);
    }
    panel.OnSignal(signal);
    ASSERT_EQ(shop.selections.size(), 1u);
    // The panel clears the selection by asking the shop to select no item and no slot.
    EXPECT_EQ(shop.selections[0].item, nullptr);
    EXPECT_EQ(shop.selections[0].ownedSlot, -1);

    // A signal type the panel does not handle raises one assertion, and it is the only report of
    // the whole test.
    panel.OnSignal(GameSignal(GameSignalType::GameStarted));
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"false"}));
}

namespace
{
// Adds nothing to the playback fixture. The test makes its own shop and panel as locals, so both
// are gone before the fixture takes the client down.
class OwnedItemsPanelPlaybackTest : public FenPlaybackWatcher
{
};
} // namespace

TEST_F(OwnedItemsPanelPlaybackTest, DuringAPlaybackNoButtonStartsADrag)
{
    StartWatching();
    // A fatal failure inside StartWatching returns only from that function, so the test has to
    // look for it and stop by itself.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(watcher.GetRecordPlaybacker().IsPlaybacking());
    // The capture begins once the playback is running, so reports made while starting it are not
    // counted.
    OutputCapture capture;
    watcher.isGameStarted = true;
    watcher.world = &server;
    watcher.activePlayerIndex = 0;
    watcher.SetActivePlayer(0, false);
    FakeShopItemViewHost shop;
    shop.worldClient = &watcher;
    shop.activePlayer = watcher.GetActivePlayer().GetPlayer();
    ASSERT_NE(shop.activePlayer, nullptr);
    OwnedItemsPanel panel(shop);
    EXPECT_FALSE(panel.GetButton(0).CanStartDragging());
    // Only the playback is ended between the two checks, so it alone accounts for the different
    // answers of the same button.
    watcher.GetRecordPlaybacker().Reset();
    EXPECT_TRUE(panel.GetButton(0).CanStartDragging());
    // The player and the world were swapped for this test and are put back before the fixture is
    // torn down.
    watcher.SetActivePlayer(-1, false);
    watcher.world = &client;
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

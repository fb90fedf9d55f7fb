// The item bar on a client of the Highmoor match: the slot brushes of empty, normal and
// consumable slots, the stack count from 2, a press released before and after the drag delay, a
// drop on another slot, on the same slot, outside and without a hero, a spectator's bar, and the
// card of a slot: its item's or the empty slot's of its kind, each with the slot's key; on a
// client playing a recording back, slots that start no drag.
#include "Game/Window/Hud/ItemBar.h"

#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputStrings.h"
#include "Game/Input/GameInputs.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/WorldConst.h"
#include "Support/FenPlaybackWatcher.h"
#include "Support/HighmoorHeroInputs.h"
#include "Support/InfoCardTestBed.h"
#include "Support/RecordingPainter.h"
#include "Support/ScopedTestClock.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using SentCommand = FakeMatchClient::SentCommand;

// The fixture seats a player with a hero, points the client at that player and lays out the bar's
// eight buttons by hand. Tests then call the buttons directly and read the results from the
// painter's recording, the cursor action or the commands the client was asked to send.
class ItemBarTest : public HighmoorHeroInputs
{
protected:
    static void SetUpTestSuite()
    {
        // This function hides the base's static one, so the base's has to be called by hand, and
        // first, because the extra player is added to the shared world.
        HighmoorHeroInputs::SetUpTestSuite();
        // A seat on the same team whose player has no hero.
        heroless = AddHeroPlayer(SharedHighmoorWorld::Get(), 5, 0, "");
    }

    ItemBarTest()
    {
        // Index 3 is the seat of `player`, and index 5 that of `heroless`. The bar finds its
        // player through the client, so changing the active player is enough to change whose slots
        // it shows.
        SeatHero();
        client.SetActivePlayer(3, false);
        bar.SetWorldClient(&client);
        for (int32_t i = 0; i < ItemBar::kButtonCount; ++i)
        {
            // Button i covers x from 40i to 40i + 36 and y from 400 to 436, which leaves a gap of
            // 4 between neighbours. Button 3, for example, starts at 120 and ends at 156.
            bar.GetButton(i).SetArea(Rect(i * 40, 400, i * 40 + 36, 436));
            // The styles, with their sounds, are the HUD's definitions'; these buttons have none.
            bar.GetButton(i).SetPressedSoundEnabled(false);
        }
        UseItemButtonCommonDef& common = bar.GetDef().useItemButtonCommon;
        // The names let the recording tell the underlays apart. The enabled and disabled
        // consumable brushes share one name on purpose, so the expected lists don't depend on
        // whether the item can be used at that moment.
        common.emptySlotBrushes.underlay.SetName("Empty");
        common.emptyConsumableSlotBrushes.underlay.SetName("EmptyConsumable");
        common.normalSlotBrushes.underlay.SetName("Normal");
        common.enabledConsumableSlotBrushes.underlay.SetName("Consumable");
        common.disabledConsumableSlotBrushes.underlay.SetName("Consumable");
        common.stackCountLayout = WholeAreaLayout();
        for (HotkeyPanelDef* panel : {&common.enabledHotkeyPanel, &common.disabledHotkeyPanel})
        {
            panel->layout = WholeAreaLayout();
            panel->textLayout = WholeAreaLayout();
        }
        // The delay is a global setting, so the old value is kept for the destructor. With 0.25 s,
        // a press of 200 ms is too short to drag and one of 300 ms is long enough.
        previousDelay = std::exchange(g_worldConst->userInterface.draggableHudButtonDragStartDelay, 0.25f);
    }

    // The world, its player and the global settings outlive the test, so whatever it changed there
    // is undone here. The members still exist while this body runs, so a drag left open by a
    // failed assertion is cancelled before its button is destroyed.
    ~ItemBarTest() override
    {
        World::RandModifiableScope simulating(SharedHighmoorWorld::Get());
        for (Entity* item : given)
            player->IPlayer()->items.ReleaseInventoryItem(item);
        g_worldConst->userInterface.draggableHudButtonDragStartDelay = previousDelay;
        client.GetCursorAction().CancelToDefaultState();
        client.SetActivePlayer(-1, false);
    }

    // Creates the item in the given slot of the seated player, whoever the client's active player
    // is. Only items that were really created are remembered for release; on failure the caller
    // gets null and has to check it.
    Entity* Give(const char* name, int32_t slot)
    {
        EntityDefId id;
        id.SetName(name);
        World::RandModifiableScope simulating(SharedHighmoorWorld::Get());
        Entity* item = player->IPlayer()->items.CreateItem(IItemDef::ProxyItemOf(id), slot, -1.0f);
        if (item != nullptr)
            given.push_back(item);
        return item;
    }

    // The slot underlay each button drew, in button order.
    std::vector<std::string> Underlays()
    {
        // Draws the buttons one after another into a fresh recording, then keeps the drawn brushes
        // that match one of the four names. A button that draws no underlay adds nothing, so the
        // list gets shorter instead of holding a blank. The recording stays readable afterwards
        // for other checks.
        recording.Start();
        WindowRenderContext context;
        context.painter = &recording.painter;
        for (int32_t i = 0; i < ItemBar::kButtonCount; ++i)
            bar.GetButton(i).OnRender(context);
        recording.Finish();
        std::vector<std::string> names;
        for (const RecordingPainter::DrawnBrush& each : recording.drawnBrushes)
            for (const char* name : {"Empty", "EmptyConsumable", "Normal", "Consumable"})
                if (each.brush == recording.FindBrush(name))
                    names.push_back(name);
        return names;
    }

    // Writes the sent commands as one string, with only the item type and the two button fields,
    // in the order they were recorded. Each command ends with a semicolon, so one sent twice shows
    // up as two, and an empty string means nothing was sent.
    std::string Sent() const
    {
        std::string text;
        for (const SentCommand& command : client.sentCommands)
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
    // Half of a button's 36 is 18, so button 3 has its centre at 3 * 40 + 18 = 138, and y is 400 +
    // 18 = 418.
    static Point Centre(int32_t button) { return Point(button * 40 + 18, 418); }

    // The bar is built with a reference to its owner, so the owner has to be declared before it.
    Window owner{"Inventory"};
    ItemBar bar{owner};
    RecordingPainter recording{{"Empty", "EmptyConsumable", "Normal", "Consumable"}};
    std::vector<Entity*> given;
    float previousDelay = 0.0f;
    // Static because the player is added once for the suite, while a fixture object is made for
    // each test.
    static inline Entity* heroless = nullptr;
};
} // namespace

TEST_F(ItemBarTest, EachSlotDrawsTheBrushesOfItsKindAndItsItem)
{
    OutputCapture capture;
    // The expected lists rest on this count: with 2 of the 8 slots consumable, indices 6 and 7 are
    // the consumable ones.
    ASSERT_EQ(g_worldConst->userInterface.consumableItemSlotCount, 2);
    EXPECT_EQ(Underlays(), (std::vector<std::string>{"Empty", "Empty", "Empty", "Empty", "Empty", "Empty",
                                                     "EmptyConsumable", "EmptyConsumable"}))
        << "the last two slots are the consumable ones";
    ASSERT_NE(Give("Item_IronBlade", 0), nullptr);
    Entity* tonic = Give("Item_MarshTonic", 6);
    ASSERT_NE(tonic, nullptr);
    EXPECT_EQ(Underlays(), (std::vector<std::string>{"Normal", "Empty", "Empty", "Empty", "Empty", "Empty",
                                                     "Consumable", "EmptyConsumable"}));
    EXPECT_EQ(bar.ItemAtPoint(Centre(6)), tonic);
    // The right edge doesn't belong to a button: button 0 ends before x = 36 and button 1 starts
    // at 40, so 36 is the first point of the gap.
    EXPECT_EQ(bar.ItemAtPoint(Point(36, 418)), nullptr) << "the gap between buttons 0 and 1";
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(ItemBarTest, AStackShowsItsCountFromTwo)
{
    Entity* tonic = Give("Item_MarshTonic", 6);
    ASSERT_NE(tonic, nullptr);
    // A count above 1 only makes sense for a stackable item, so this is checked before the counts
    // are set.
    ASSERT_TRUE(tonic->IItem()->Def()->isStackable);
    // The keys' texts are empty here: no input strings are given.
    const auto counts = [&] {
        // Called for the recording it leaves behind; the underlay names it returns aren't needed
        // here.
        Underlays();
        std::vector<std::string> shown;
        for (const std::string& text : recording.TextStrings())
            if (!text.empty())
                shown.push_back(text);
        return shown;
    };
    tonic->IItem()->SetStackCount(1);
    EXPECT_TRUE(counts().empty());
    tonic->IItem()->SetStackCount(2);
    EXPECT_EQ(counts(), std::vector<std::string>{"2"});
}

TEST_F(ItemBarTest, ADropMovesTheItemOnlyToAnotherSlotOfAPlayerWithAHero)
{
    struct Case
    {
        const char* name;
        Point point;
        bool hasHero;
        std::string sent;
    };
    const Case cases[] = {
        {"onto slot 3", Centre(3), true, "ChangeItemSlotButton itemType=1 sourceButton=0 destinationButton=3;"},
        {"onto its own slot", Centre(0), true, ""},
        {"outside every button", Point(600, 100), true, ""},
        {"without a hero", Centre(3), false, ""},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // The client keeps adding to this list, so without clearing it the first case's command
        // would show up in the later ones.
        client.sentCommands.clear();
        client.SetActivePlayer(each.hasHero ? 3 : 5, false);
        client.heroUnit = each.hasHero ? player->IPlayer()->avatar.Hero() : nullptr;
        ASSERT_EQ(client.GetActivePlayer().GetPlayer(), each.hasHero ? player : heroless);
        // The second argument is the source button. No item was given in this test, so the command
        // follows from the two buttons and the player's hero, not from what slot 0 holds.
        bar.DropItemAt(each.point, 0);
        EXPECT_EQ(Sent(), each.sent);
    }
    // The comparison inside the loop would also hold if both sides were null. These two checks
    // make sure the last case ran with a real player who has no hero.
    ASSERT_NE(heroless, nullptr);
    EXPECT_EQ(heroless->IPlayer()->avatar.Hero(), nullptr);
}

TEST_F(ItemBarTest, APressHeldPastTheDelayDragsTheItemAndItsReleaseIsNoClick)
{
    ScopedTestClock clock;
    ASSERT_NE(Give("Item_IronBlade", 0), nullptr);
    UseItemButton& button = bar.GetButton(0);
    CursorAction& action = client.GetCursorAction();
    WindowRenderContext context;
    context.painter = &recording.painter;
    // No mouse event comes between the press and the start of a drag, so time alone isn't enough:
    // after the clock advances, a frame is drawn to let the button act on the time that has
    // passed.
    const auto frame = [&] {
        recording.Start();
        button.OnRender(context);
        recording.Finish();
    };

    // Released before the delay: an ordinary click, no drag.
    EXPECT_TRUE(button.OnMouseButtonPressed(LeftAt(Centre(0))));
    clock.Advance(200);
    frame();
    EXPECT_FALSE(button.IsDragging());
    // False leaves the release to the ordinary handler, which is why the test calls that one next.
    EXPECT_FALSE(button.PreviewMouseButtonReleased(LeftAt(Centre(0))));
    button.OnMouseButtonReleased(LeftAt(Centre(0)));
    EXPECT_TRUE(action.IsInDefaultState());

    // Held past it: the cursor action drags the item, the slot shows none, and the release over
    // slot 3 moves it there without a click.
    client.sentCommands.clear();
    // The press is off centre but still inside button 0, which ends at x 36 and y 436.
    EXPECT_TRUE(button.OnMouseButtonPressed(LeftAt(Point(10, 410))));
    clock.Advance(300);
    frame();
    ASSERT_TRUE(button.IsDragging());
    EXPECT_EQ(action.GetCurrentState(), &action.GetItemDragState());
    EXPECT_EQ(button.ShownItem(), nullptr) << "a dragged slot shows no item";
    // The event goes to button 0, where the drag began, although the cursor is over button 3. True
    // means the drag has taken the release, and by the time the call returns the drag is over and
    // the cursor action is back in its default state.
    EXPECT_TRUE(button.PreviewMouseButtonReleased(LeftAt(Centre(3))));
    EXPECT_FALSE(button.IsDragging());
    EXPECT_TRUE(action.IsInDefaultState());
    EXPECT_FALSE(button.OnMouseButtonReleasedAnywhere(LeftAt(Centre(3)))) << "the drag's release presses nothing";
    EXPECT_EQ(Sent(), "ChangeItemSlotButton itemType=1 sourceButton=0 destinationButton=3;");

    // A drop outside sends nothing and still ends the drag.
    client.sentCommands.clear();
    button.OnMouseButtonPressed(LeftAt(Centre(0)));
    clock.Advance(300);
    frame();
    ASSERT_TRUE(button.IsDragging());
    button.PreviewMouseButtonReleased(LeftAt(Point(600, 100)));
    EXPECT_TRUE(action.IsInDefaultState());
    EXPECT_EQ(Sent(), "");
}

TEST_F(ItemBarTest, ASpectatorsBarDrawsNothingAndStartsNoDrag)
{
    // The slot is filled first, so the empty results below come from having no active player and
    // not from an empty bar.
    ASSERT_NE(Give("Item_IronBlade", 0), nullptr);
    client.SetActivePlayer(-1, false);
    client.activePlayerIndex = -1;
    EXPECT_TRUE(Underlays().empty());
    EXPECT_TRUE(recording.drawnBrushes.empty());
    EXPECT_EQ(bar.ItemAtPoint(Centre(0)), nullptr);
    EXPECT_FALSE(bar.GetButton(0).CanStartDragging());
}

TEST_F(ItemBarTest, ASlotsCardIsItsItemsOrTheEmptySlotsOfItsKindEndingWithTheSlotsKey)
{
    InfoCardTestBed bed;
    // The formats shape the expected texts: "{0}:" turns the label "Key" into "Key:", and "{0}"
    // leaves the key name "A" as it is.
    bed.strings.LoadTable({{"LabelFormat", "{0}:"},
                           {"Primary", "Key"},
                           {"Plain", "{0}"},
                           {"KeyA", "A"},
                           {"Item_IronBlade_Name", "Iron Blade"},
                           {"EmptyNormal", "Empty slot"},
                           {"EmptyNormalDesc", "Holds any item"},
                           {"EmptyConsumable", "Consumable slot"},
                           {"EmptyConsumableDesc", "Holds a consumable"}});
    UseItemButtonCommonDef& common = bar.GetDef().useItemButtonCommon;
    common.infoCardEmptySlotWhenNotConsumable.name = StringId("EmptyNormal");
    common.infoCardEmptySlotWhenNotConsumable.desc = StringId("EmptyNormalDesc");
    common.infoCardEmptySlotWhenConsumable.name = StringId("EmptyConsumable");
    common.infoCardEmptySlotWhenConsumable.desc = StringId("EmptyConsumableDesc");
    GameInputStrings keys;
    keys.inputModifierFormats[static_cast<int32_t>(InputModifiers::None)] = StringId("Plain");
    keys.keyboardKeyStrings[static_cast<int32_t>(KeyboardKey::A)] = StringId("KeyA");
    GameInfoCard card;
    card.GetDef().rendererDef.labelFormat = StringId("LabelFormat");
    card.GetDef().rendererDef.inputMappingRendererDef.primaryMappingLabel = StringId("Primary");
    card.SetInputs(g_gameInputs, &keys);
    // The inputs are global, so the mappings of all eight slots are copied in slot order, and the
    // last loop puts them back by the same index.
    std::vector<InputMappingList> savedMappings;
    for (int32_t slot = 0; slot < ItemBar::kButtonCount; ++slot)
    {
        GameInput* input = g_gameInputs->GetInput(GameInputIdUseItemAbility(slot));
        ASSERT_NE(input, nullptr);
        savedMappings.push_back(input->Mappings());
        // Clearing first leaves a single mapping per slot, so the card ends with one label and one
        // key.
        input->Mappings().Clear();
        input->Mappings().SetMapping(0, InputMapping(KeyboardKey::A, InputModifiers::None));
    }
    ASSERT_NE(Give("Item_IronBlade", 0), nullptr);
    // Fills the card for one slot between the renderer's begin and end calls and returns the texts
    // drawn. The anchor is checked while the card is still being rendered, and it has to be the
    // area of the slot's own button, so the card follows the slot it describes.
    const auto texts = [&](int32_t slot) {
        bed.recording.Start(bed.bed.Root().Area());
        WindowRenderContext context;
        context.painter = &bed.recording.painter;
        GameInfoCardRenderer& renderer = card.GetRenderer();
        renderer.BeginRenderToWindow(1.0f, 1.0f, Rect(0, 0, 600, 800), context);
        bar.GetButton(slot).FillGameInfoCard(card, Centre(slot));
        EXPECT_EQ(renderer.GetAnchorType(), GameInfoCardAnchorType::MainViewBottomLeft);
        EXPECT_EQ(renderer.GetAnchorArea(), bar.GetButton(slot).Area());
        renderer.EndRenderToWindow();
        bed.recording.Finish();
        return bed.recording.TextStrings();
    };
    using Strings = std::vector<std::string>;
    const Strings item = texts(0);
    // The name and the two key lines need at least three texts; with fewer, stepping back two from
    // the end could reach the name or run past the start.
    ASSERT_GE(item.size(), 3u);
    EXPECT_EQ(item.front(), "Iron Blade");
    EXPECT_EQ(Strings(item.end() - 2, item.end()), (Strings{"Key:", "A"}));
    for (const std::string& text : item)
        EXPECT_EQ(text.find("Buy"), std::string::npos) << "no price lines: " << text;
    // Slot 1 is an ordinary slot and slot 7 a consumable one, so the two calls cover both empty
    // cards.
    EXPECT_EQ(texts(1), (Strings{"Empty slot", "Holds any item", "Key:", "A"}));
    EXPECT_EQ(texts(7), (Strings{"Consumable slot", "Holds a consumable", "Key:", "A"}));
    // Without an active player slot 7 loses its consumable card but keeps its key lines, since
    // those come from the input mappings and not from the player.
    client.SetActivePlayer(-1, false);
    client.activePlayerIndex = -1;
    EXPECT_EQ(texts(7), (Strings{"Empty slot", "Holds any item", "Key:", "A"})) << "a spectator's slots are plain";
    for (int32_t slot = 0; slot < ItemBar::kButtonCount; ++slot)
        g_gameInputs->GetInput(GameInputIdUseItemAbility(slot))->Mappings() = savedMappings[static_cast<size_t>(slot)];
}

namespace
{
// The bar on a client that plays a recording of the Fen match back.
class ItemBarPlaybackTest : public FenPlaybackWatcher
{
};
} // namespace

TEST_F(ItemBarPlaybackTest, DuringAPlaybackNoSlotStartsADrag)
{
    StartWatching();
    // An assertion that fails inside a helper only returns from that helper, so the test has to
    // stop itself here.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(watcher.GetRecordPlaybacker().IsPlaybacking());
    OutputCapture capture;
    watcher.isGameStarted = true;
    // The recorded match's first player, as the host's world holds it, watched.
    watcher.world = &server;
    watcher.activePlayerIndex = 0;
    watcher.SetActivePlayer(0, false);
    ASSERT_NE(watcher.GetActivePlayer().GetPlayer(), nullptr);
    Window owner("Inventory");
    ItemBar bar(owner);
    bar.SetWorldClient(&watcher);
    EXPECT_FALSE(bar.GetButton(0).CanStartDragging());
    // Ending the playback is the only change between the two checks, so it is the playback that
    // kept the slot from being dragged.
    watcher.GetRecordPlaybacker().Reset();
    EXPECT_TRUE(bar.GetButton(0).CanStartDragging()) << "the same slot once the playback is over";
    // The active player is dropped while the server's world is still set, so the watcher isn't
    // left with a player from a world it no longer uses.
    watcher.SetActivePlayer(-1, false);
    watcher.world = &client;
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

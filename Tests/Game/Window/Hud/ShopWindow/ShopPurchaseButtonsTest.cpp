// The shop's purchase, undo and sell buttons and its section titles on the item match, with a
// world client that records the commands it is asked to send and the sounds it plays, a recording
// sound system for the buttons' own sounds and a recording painter: the purchase button's price
// after owned components, free, waived and with nothing selected, its states and its press; a
// refused purchase; the undo button's rule out of shop range and the undo action's; the sell
// button's slot, value, sound and command; the section title's states and text.
#include "Core/Render/Brush/BrushState.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Input/Feedback/InputFeedbackSystem.h"
#include "Game/Window/Hud/ShopWindow/ShopPurchaseItemButton.h"
#include "Game/Window/Hud/ShopWindow/ShopSectionTitlePanel.h"
#include "Game/Window/Hud/ShopWindow/ShopSellItemButton.h"
#include "Game/Window/Hud/ShopWindow/ShopTransactions.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/Screen/ScreenTextCallback.h"
#include "Game/World/WorldConst.h"
#include "Support/FakeMatchClient.h"
#include "Support/FakeShopItemViewHost.h"
#include "Support/ItemMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPainter.h"
#include "Support/RecordingSoundSystem.h"
#include "Support/RecordingWindow.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ShippedScreenLibrary.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The fake shop whose purchases go to the world as the shop's do.
class TransactingShop : public FakeShopItemViewHost
{
public:
    // The base class notes the request before the transactions decide on it, so `purchases` counts
    // what the button asked for and the client's commands show what was let through.
    void PurchaseItem(Entity* proxyItem) override
    {
        FakeShopItemViewHost::PurchaseItem(proxyItem);
        transactions.PurchaseItem(proxyItem);
    }

    // Has no client at first; the fixture puts in one bound to its fake client before any test
    // buys.
    ShopTransactions transactions{nullptr};
};

class ShopPurchaseButtonsTest : public ItemMatch
{
protected:
    // Joins three parts: the client knows the world, the hero and the active player; the shop
    // knows the player and the client; the shop's transactions work on the same client. A test can
    // then take one away, such as the player or the gold, and see which gate closes.
    ShopPurchaseButtonsTest()
    {
        sounds.AddSoundDefs(
            {{"ui_confirm", SoundType::UserInterface, false}, {"ui_click", SoundType::UserInterface, false}});
        library.Load(systems.Data());
        strings.LoadTable({{"V_Free", "Free"},
                           {"V_NoItem", "Pick one"},
                           {"V_BuyFor", "Buy"},
                           {"V_Title", "Upgrades"},
                           {"T_Triple_Name", "Triple"}});
        UserInterfaceConstData& userInterface = g_worldConst->userInterface;
        userInterface.noCostPriceText.SetId("V_Free");
        userInterface.noItemSelectedPriceText.SetId("V_NoItem");
        // The definitions are handed out as const and changed in place, so that buying one of
        // these items has two sounds to play.
        for (const char* name : {"T_A", "T_Target", "T_Triple"})
        {
            IItemDef* def = const_cast<IItemDef*>(Item(name)->IItem()->Def());
            def->purchaseSound = SoundId("buy");
            def->purchaseVocal = SoundId("vocal");
        }

        client.world = &world;
        client.isGameStarted = true;
        client.activeTeamIndex = 0;
        client.heroUnit = Hero();
        client.SetActivePlayer(2, false);
        // The client and the feedback system point at each other from here on; the destructor
        // undoes this side.
        client.SetInputFeedbackSystem(&feedback);
        shop.activePlayer = player;
        shop.worldClient = &client;
        shop.transactions = ShopTransactions(&client);

        // Both buttons share a style, an icon and a text. The casts give the two different types
        // the common one that the list in braces needs.
        for (ScreenButton* button : {static_cast<ScreenButton*>(&purchase), static_cast<ScreenButton*>(&sell)})
        {
            button->GetDef().style.SetName("Hud_Button");
            button->GetDef().icon.SetName("Icon");
            button->GetDef().text.SetId("V_BuyFor");
        }
        ShopPurchaseItemButtonDef& def = purchase.GetPurchaseDef();
        for (WindowLayout* layout : {&def.buyForTextLayout, &def.goldIconLayout, &def.itemPriceLayout})
            *layout = WholeAreaLayout();
        def.goldIcon.SetName("Gold");
        purchase.SetArea(Rect(0, 0, 200, 40));
        sell.GetSellDef().sellItemSound = SoundId("sell");
        // Enough for the dearest price the tests use, 1100, so that a refusal for want of gold
        // comes only where a test lowers it.
        SetGold(5000.0f);
    }
    // The feedback system is declared after the client and destroyed before it, so the client has
    // to let go of it here, while it still exists.
    ~ShopPurchaseButtonsTest() override
    {
        client.SetInputFeedbackSystem(nullptr);
        client.SetActivePlayer(-1, false);
        library.Teardown();
    }

    // Changes only the position and keeps the rest of the hero's basis, so nothing but the
    // distance to the shop differs afterwards. There is no way back: later checks in the same test
    // run with the hero away.
    void MoveHeroAway()
    {
        Basis basis = Hero()->IUnit()->basis.Basis();
        basis.position = Vector3(500.0f, 0.0f, 500.0f);
        Hero()->IUnit()->basis.SetBasis(basis, true);
    }
    // The cursor stays outside the window's area, so no brush state comes from hovering. Each call
    // records anew, and the checks that follow see this drawing only.
    void Render(Window& window)
    {
        recording.Start();
        WindowRenderContext context;
        context.painter = &recording.painter;
        context.cursorX = -100;
        window.OnRender(context);
        recording.Finish();
    }
    // Asks the button for its text without drawing it, with a buffer of the capacity a button
    // itself works with.
    std::string Price() const
    {
        char text[ScreenButton::kTextCapacity];
        purchase.GetPriceText(text, ScreenButton::kTextCapacity);
        return text;
    }
    // Each command sent as its kind and its fields, "label=value" after it.
    std::string Sent() const
    {
        // Commands are joined in the order they were sent, each closed by a semicolon, so one
        // comparison checks their kind, fields, order and number. An undo reads as
        // "UndoLastShopTransaction playerId=" with the id and ";". Nothing sent gives an empty
        // string.
        std::string text;
        for (const FakeMatchClient::SentCommand& command : client.sentCommands)
        {
            text += std::string(ToString(command.id));
            for (const RecordingArchive::Entry& entry : command.fields)
                text += " " + entry.label + "=" + entry.value;
            text += ";";
        }
        return text;
    }
    std::string PlayerField() const { return "playerId=" + std::to_string(player->GetId()); }
    // Gives the state of the first drawing of the brush, or -1 if it was not drawn, so a missing
    // brush fails the comparison instead of reading an empty list.
    int32_t StateOf(const char* brush) const
    {
        const std::vector<RecordingPainter::DrawnBrush> drawn = recording.BrushesOf(brush);
        return drawn.empty() ? -1 : drawn.front().state;
    }
    void Select(const char* name) { shop.selected = name != nullptr ? Item(name) : nullptr; }

    RecordingSoundSystem sounds;
    // Declared after the recorder it points to, so the global is given back before the recorder is
    // destroyed.
    ScopedGlobal<SoundSystem> soundGlobal{g_soundSystem, &sounds};
    ShippedScreenLibrary library;
    ScopedStringSystem strings;
    RecordingPainter recording{{"FrontEnd_ButtonQuiet", "Icon", "Gold", "Underlay"}, &systems.Data()};
    FakeMatchClient client;
    InputFeedbackSystem feedback{&client};
    TransactingShop shop;
    ShopPurchaseItemButton purchase{shop};
    ShopSellItemButton sell{shop};
    // The last member, but still built before the constructor's body runs, so reports made during
    // that set-up count in the tests' checks too.
    OutputCapture capture;
};
} // namespace

TEST_F(ShopPurchaseButtonsTest, ThePriceIsTheCostAfterOwnedComponentsElseTheFreeOrNothingSelectedText)
{
    struct Case
    {
        const char* selected;
        // Given to the player before the price is read; null gives nothing.
        const char* owned;
        bool waived;
        const char* price;
    };
    // In order: an owned component stays owned for the cases after it.
    const Case cases[] = {
        {nullptr, nullptr, false, "Pick one"}, {"T_Target", nullptr, false, "1100"},
        {"T_Target", "T_A", false, "800"},     {"T_Target", nullptr, true, "Free"},
        {nullptr, nullptr, true, "Free"},      {"T_Sword", nullptr, false, "Free"}, // its price is made 0 below
    };
    // Made free through its definition, so the last case reaches "Free" by a price of 0 and not by
    // a waiver.
    const_cast<IItemDef*>(Item("T_Sword")->IItem()->Def())->price = Assets(0.0f);
    // The target costs 1100; with T_A owned, that component's 300 comes off and 800 is left. A
    // waiver shows "Free" even with nothing selected, so it goes before the text for no selection.
    for (const Case& each : cases)
    {
        SCOPED_TRACE(std::string(each.selected != nullptr ? each.selected : "none") + " " +
                     (each.owned != nullptr ? each.owned : "-") + (each.waived ? " waived" : ""));
        if (each.owned != nullptr)
            Give(each.owned);
        // Set on each pass, not just when waived, so that a waiver ends with its case.
        script->ignoreCosts = each.waived;
        shop.areCostsWaived = each.waived; // as the shop answers from the script
        Select(each.selected);
        EXPECT_EQ(Price(), each.price);
        Render(purchase);
        // The drawn price must match the one asked for directly, with the button's own text in
        // front of it.
        EXPECT_EQ(recording.TextStrings(), (std::vector<std::string>{"Buy", each.price}));
    }
    // T_Sword is still selected from the last case, with no waiver, so only its price changes
    // here.
    const_cast<IItemDef*>(Item("T_Sword")->IItem()->Def())->price = Assets(12.7f);
    EXPECT_EQ(Price(), "13") << "the whole gold, rounded";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ShopPurchaseButtonsTest, ThePurchaseButtonIsEnabledOnlyForAnItemThePlayerCanBuyNow)
{
    EXPECT_FALSE(purchase.IsEnabled()) << "nothing selected";
    Render(purchase);
    EXPECT_EQ(StateOf("FrontEnd_ButtonQuiet"), static_cast<int32_t>(BrushState::Disabled));
    // The gold icon takes the button's state, so a price that cannot be paid is greyed together
    // with the button.
    EXPECT_EQ(StateOf("Gold"), static_cast<int32_t>(BrushState::Disabled));

    Select("T_Target");
    EXPECT_TRUE(purchase.IsEnabled());
    Render(purchase);
    EXPECT_EQ(StateOf("FrontEnd_ButtonQuiet"), static_cast<int32_t>(BrushState::Normal));
    EXPECT_EQ(StateOf("Icon"), static_cast<int32_t>(BrushState::Normal));
    EXPECT_EQ(StateOf("Gold"), static_cast<int32_t>(BrushState::Normal));

    // 100 is less than the target's 1100.
    SetGold(100.0f);
    EXPECT_FALSE(purchase.IsEnabled()) << "too dear";
    // The gold is put back before the hero moves, so the distance alone disables the button.
    SetGold(5000.0f);
    MoveHeroAway();
    EXPECT_FALSE(purchase.IsEnabled()) << "out of the shop's range";
    // The hero is still away: a waiver takes away the need for gold, not the need to be at the
    // shop.
    script->ignoreCosts = true;
    EXPECT_FALSE(purchase.IsEnabled()) << "waived costs still need the shop";
    // A missing player must give a plain no, without a report, which the last check confirms.
    shop.activePlayer = nullptr;
    EXPECT_FALSE(purchase.IsEnabled());
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ShopPurchaseButtonsTest, APressPlaysThePressSoundAndBuysTheSelectedItemWithItsSoundsAndCommand)
{
    Select("T_Target");
    purchase.OnPressed(ButtonPressType::Left);
    // Two recorders are at work: the button's own press sound reaches the global sound system,
    // while the item's purchase sounds go through the client.
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_STREQ(sounds.PlayedName(0), "ui_confirm");
    EXPECT_EQ(shop.purchases, std::vector<Entity*>{Item("T_Target")});
    EXPECT_EQ(client.sounds2d, (std::vector<std::string>{"buy", "vocal"}));
    // The command names the item by its definition's index, not by the proxy entity that the shop
    // shows.
    const std::string itemDefId = "itemDefId=" + std::to_string(Item("T_Target")->Def()->entityDefId.Index());
    EXPECT_EQ(Sent(), "PurchaseItem " + PlayerField() + " " + itemDefId + " itemSlotIndex=-1;");
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());

    Select(nullptr);
    // Cleared so that the check for no commands below speaks of the second press alone.
    client.sentCommands.clear();
    purchase.OnPressed(ButtonPressType::Left);
    // With nothing selected the press stops at the assert: the shop is not asked, and its count
    // stays at the 1 of the first press.
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"shopWindow->GetSelectedProxyItem() != NULL"});
    EXPECT_EQ(shop.purchases.size(), 1u);
    EXPECT_TRUE(client.sentCommands.empty());
}

TEST_F(ShopPurchaseButtonsTest, ARefusedPurchaseSendsNothingAndGivesTheFeedback)
{
    SetGold(10.0f);
    // Goes past the button, which would be disabled at 10 gold, to show that the transactions make
    // their own test.
    shop.transactions.PurchaseItem(Item("T_Target"));
    EXPECT_TRUE(client.sentCommands.empty());
    EXPECT_TRUE(client.sounds2d.empty());
    // The player gets a reason in place of the purchase; which one is left open here.
    EXPECT_NE(feedback.GetLastId(), InputFeedbackId::Invalid);

    client.SetActivePlayer(-1, false);
    // The gold is restored, so the missing player is the only thing left to stop the purchase.
    SetGold(5000.0f);
    shop.transactions.PurchaseItem(Item("T_Target"));
    EXPECT_TRUE(client.sentCommands.empty()) << "no player";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ShopPurchaseButtonsTest, UndoIsEnabledInRangeWithAnUndoableTransactionAndTheActionTestsTheHistoryAlone)
{
    const ShopTransactions& transactions = shop.transactions;
    EXPECT_FALSE(transactions.CanUndoLastShopTransaction()) << "no transaction";
    // Without a history the action sends no command and gives feedback instead.
    transactions.UndoLastShopTransaction();
    EXPECT_TRUE(client.sentCommands.empty());
    EXPECT_EQ(feedback.GetLastId(), InputFeedbackId::UndoLastShopTransactionFailed);

    // Bought directly in the world and not through the client: this leaves a transaction to undo
    // but no command, so Sent() below holds the undo alone.
    ASSERT_TRUE(Items().PurchaseItem(Item("T_A"), Items().FindFreeSlot(Item("T_A"))));
    EXPECT_TRUE(transactions.CanUndoLastShopTransaction());
    MoveHeroAway();
    EXPECT_FALSE(transactions.CanUndoLastShopTransaction()) << "away from the shop";
    // CanUndoLastShopTransaction also asks for the shop's range, while the action does not.
    // Whoever wants the range respected has to ask the first before calling the second.
    transactions.UndoLastShopTransaction();
    EXPECT_EQ(Sent(), "UndoLastShopTransaction " + PlayerField() + ";") << "the history alone decides";

    client.sentCommands.clear();
    // The transaction is still in the history, so here it is the missing player that stops both.
    client.SetActivePlayer(-1, false);
    EXPECT_FALSE(transactions.CanUndoLastShopTransaction());
    transactions.UndoLastShopTransaction();
    EXPECT_TRUE(client.sentCommands.empty());
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ShopPurchaseButtonsTest, TheSellButtonSellsItsSlotsItemWithItsOwnSoundAndValue)
{
    Entity* triple = Give("T_Triple", 2);
    EXPECT_FALSE(sell.IsEnabled()) << "no slot";
    EXPECT_EQ(sell.SellValue(), 0.0f);
    // A press with no slot set is harmless: it sends nothing and, as the later check shows,
    // reports nothing.
    sell.OnPressed(ButtonPressType::Left);
    EXPECT_TRUE(client.sentCommands.empty());

    // The button takes the index of an inventory button, not the slot's number, so slot 2 is first
    // turned into its button.
    sell.SetSelectedSlot(Items().inventoryItems.FindButtonOfSlot(2));
    EXPECT_TRUE(sell.IsEnabled());
    // 90 for three is 30 for one, and half of that is 15.
    EXPECT_EQ(sell.SellValue(), 15.0f) << "half of one of three for 90";
    {
        // Its card is the owned item's own, anchored on the button.
        GameInfoCard card;
        recording.Start();
        WindowRenderContext context;
        context.painter = &recording.painter;
        GameInfoCardRenderer& renderer = card.GetRenderer();
        // The card is filled between the begin and end calls, and the anchor is read before the
        // end.
        renderer.BeginRenderToWindow(1.0f, 1.0f, Rect(0, 0, 600, 800), context);
        sell.FillGameInfoCard(card, Point());
        EXPECT_EQ(renderer.GetAnchorType(), GameInfoCardAnchorType::TopRight);
        EXPECT_EQ(renderer.GetAnchorArea(), sell.Area());
        renderer.EndRenderToWindow();
        recording.Finish();
        const std::vector<std::string> texts = recording.TextStrings();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), "Triple") << "the card's title";
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
    }
    sell.OnPressed(ButtonPressType::Left);
    // The sale's sound comes from the sell button's definition and goes through the client, in
    // place of the press sound that the purchase button plays.
    EXPECT_EQ(client.sounds2d, std::vector<std::string>{"sell"});
    EXPECT_TRUE(sounds.played.empty()) << "not the button's own press sound";
    // A sale names the owned entity by its id, where a purchase names a definition. The command is
    // only recorded, so the item stays in its slot for the checks below.
    EXPECT_EQ(Sent(), "SellItem " + PlayerField() + " itemId=" + std::to_string(triple->GetId()) + ";");

    // Out of range the world would refuse the sale: the button is the client's only gate.
    MoveHeroAway();
    EXPECT_FALSE(sell.IsEnabled());
    // The value does not depend on the range, so the button can still show it while disabled.
    EXPECT_EQ(sell.SellValue(), 15.0f);

    // A catalogue selection leaves no owned slot.
    sell.SetSelectedSlot(-1);
    EXPECT_FALSE(sell.IsEnabled());
    // A slot that is set is not enough; it has to hold an item.
    sell.SetSelectedSlot(0);
    EXPECT_FALSE(sell.IsEnabled()) << "an empty slot";
    // Without a player there is no inventory to look in, so the value falls back to 0.
    shop.activePlayer = nullptr;
    EXPECT_EQ(sell.SellValue(), 0.0f);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

namespace
{
// Writes the same text for any window, so a title that shows it can have taken it only from the
// callback.
class FixedTitle : public ScreenTextCallback
{
public:
    void FillText(const Window&, char* buffer, int32_t capacity) const override
    {
        // Bounded by the capacity the caller gives, as any FillText has to be.
        StringCopy(buffer, static_cast<size_t>(capacity), "Given");
    }
};
} // namespace

TEST_F(ShopPurchaseButtonsTest, ASectionTitlePaintsUnderlayAndIconNormalWhenEnabledAndDisabledOtherwise)
{
    // The underlay and the layouts are in the common definition, while the icon and the text are
    // in the panel's own.
    ShopSectionTitlePanel title;
    title.commonDef.underlay.SetName("Underlay");
    title.commonDef.iconLayout = WholeAreaLayout();
    title.commonDef.titleLayout = WholeAreaLayout();
    title.GetDef().icon.SetName("Icon");
    title.GetDef().titleText.SetId("V_Title");
    title.SetArea(Rect(0, 0, 300, 30));
    // With no enabled callback set the panel counts as enabled, so both brushes are Normal.
    Render(title);
    EXPECT_EQ(StateOf("Underlay"), static_cast<int32_t>(BrushState::Normal));
    EXPECT_EQ(StateOf("Icon"), static_cast<int32_t>(BrushState::Normal));
    EXPECT_EQ(recording.TextStrings(), std::vector<std::string>{"Upgrades"});

    TestFlagCallback disabled{false};
    title.SetEnabledCallback(&disabled);
    FixedTitle given;
    title.SetTitleTextCallback(&given);
    // Setting the callback also raises a flag in the definition, so the text id set above is no
    // longer used.
    EXPECT_TRUE(title.GetDef().hasTitleTextCallback) << "its definition no longer reads the title";
    Render(title);
    EXPECT_EQ(StateOf("Underlay"), static_cast<int32_t>(BrushState::Disabled));
    EXPECT_EQ(StateOf("Icon"), static_cast<int32_t>(BrushState::Disabled));
    EXPECT_EQ(recording.TextStrings(), std::vector<std::string>{"Given"});
    // The flag callback is declared after the panel and destroyed before it, so the panel gives up
    // its pointer first.
    title.SetEnabledCallback(nullptr);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

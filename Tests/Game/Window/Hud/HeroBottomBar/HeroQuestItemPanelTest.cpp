// The quest item panels on a world of the shipped items under each game mode's script: which panel
// has its items in which mode and what it draws without them, the drop button that follows the
// cursor over the quest item panel while a quest item is held, the pick-up glow on the panel of the
// picked-up kind only, the tips the quest item panel answers and the cards of an empty slot.
#include "Game/Window/Hud/HeroBottomBar/HeroQuestItemPanel.h"

#include "Core/Render/Brush/BrushAnimationSystem.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/Window/Hud/HeroBottomBar/QuestItemButtonSharedDef.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/World/Script/DuelWorldScript.h"
#include "Game/World/Script/LastHitChallengeWorldScript.h"
#include "Game/World/Script/SkirmishWorldScript.h"
#include "Game/World/Script/TryHeroWorldScript.h"
#include "Game/World/WorldConst.h"
#include "Support/FakeCursor.h"
#include "Support/FakeMatchClient.h"
#include "Support/FenUnitWorld.h"
#include "Support/ItemMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPainter.h"
#include "Support/ScopedTestClock.h"
#include "Support/ShippedWorldConst.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using SentCommand = FakeMatchClient::SentCommand;

class HeroQuestItemPanelTest : public FenUnitWorld
{
protected:
    HeroQuestItemPanelTest()
    {
        LoadShippedWorldConst(systems);
        player = AddPlayer(2, 0);
        ItemMatch::GiveHero(world, player);
        // After the hero is placed, which the skirmish's unread spawn places would refuse.
        world.ReplaceScript(new SkirmishWorldScript);
        client.world = &world;
        client.isGameStarted = true;
        client.activeTeamIndex = 0;
        client.heroUnit = player->IPlayer()->avatar.Hero();
        client.SetActivePlayer(2, false);
        questPanel.SetArea(Rect(300, 900, 348, 948));
        rewardPanel.SetArea(Rect(356, 900, 404, 948));
        for (HeroQuestItemPanel* panel : {&questPanel, &rewardPanel})
        {
            panel->GetUseItemButton().SetArea(panel->Area());
            panel->GetDropQuestItemButton().SetArea(Rect(330, 900, 348, 918));
        }
    }

    ~HeroQuestItemPanelTest() override { client.SetActivePlayer(-1, false); }

    Entity* Give(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return player->IPlayer()->items.CreateItem(IItemDef::ProxyItemOf(id), 0, -1.0f);
    }

    ScopedTestClock clock;
    OutputCapture capture;
    FakeCursor cursor;
    Entity* player = nullptr;
    FakeMatchClient client;
    QuestItemButtonSharedDef shared;
    HeroQuestItemPanel questPanel{&client, shared, false};
    HeroQuestItemPanel rewardPanel{&client, shared, true};
};

// The brushes one button paints, by name.
std::vector<std::string> PaintedLayers(RecordingPainter& recording, UseQuestItemButton& button)
{
    WindowRenderContext context;
    context.painter = &recording.painter;
    recording.Start(Rect(0, 0, 1920, 1080));
    button.OnRender(context);
    recording.Finish();
    std::vector<std::string> names;
    for (const RecordingPainter::DrawnBrush& each : recording.drawnBrushes)
    {
        for (const char* name : {"Disabled", "Empty", "Frame", "Key"})
            if (each.brush == recording.FindBrush(name))
                names.push_back(name);
    }
    return names;
}
} // namespace

TEST_F(HeroQuestItemPanelTest, EachModesScriptDecidesWhichPanelHasItems)
{
    EXPECT_STREQ(questPanel.Name(), "HeroQuestItemPanel");
    EXPECT_STREQ(questPanel.GetUseItemButton().Name(), "UseQuestItemButton");
    EXPECT_STREQ(questPanel.GetDropQuestItemButton().Name(), "dropQuestItemButton");
    EXPECT_EQ(questPanel.GetUseItemButton().InputId(), static_cast<int32_t>(GameInputId::UseQuestItemAbility));
    EXPECT_EQ(rewardPanel.GetUseItemButton().InputId(), static_cast<int32_t>(GameInputId::UseQuestRewardItemAbility));

    RecordingPainter recording({"Disabled", "Empty", "Frame", "Key"});
    g_worldConst->userInterface.disabledByScriptGlyphSlotOverlay.SetName("Disabled");
    shared.emptyUnderlay.SetName("Empty");
    shared.passiveItemOverlay.SetName("Frame");
    shared.hotKeyRenderData.underlay.SetName("Key");
    WindowLayout filled;
    filled.isValid = true;
    filled.anchors = WindowAnchors(WindowAnchors::Sides::All);
    for (WindowLayout* layout :
         {&shared.durationBarLayout, &shared.cooldownRenderData.layout, &shared.cooldownRenderData.textLayout,
          &shared.stackCountRenderData.layout, &shared.abilityChargeRenderData.layout, &shared.hotKeyRenderData.layout,
          &shared.hotKeyRenderData.textLayout})
        *layout = filled;

    struct Case
    {
        const char* name;
        std::function<WorldScript*()> script;
        bool questEnabled;
        bool rewardEnabled;
    };
    const Case cases[] = {
        {"a duel", [] { return new DuelWorldScript; }, false, false},
        {"a try-hero match", [] { return new TryHeroWorldScript; }, false, false},
        {"a skirmish", [] { return new SkirmishWorldScript; }, true, true},
        {"the last-hit challenge", [] { return new LastHitChallengeWorldScript; }, false, true},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        world.ReplaceScript(each.script());
        EXPECT_EQ(questPanel.AreItemsEnabled(), each.questEnabled);
        EXPECT_EQ(rewardPanel.AreItemsEnabled(), each.rewardEnabled);
        for (HeroQuestItemPanel* panel : {&questPanel, &rewardPanel})
        {
            const bool enabled = panel->AreItemsEnabled();
            // Without items the slot is covered by the disabled overlay, else an empty slot shows
            // its underlay; neither draws a frame or a key plate.
            EXPECT_EQ(PaintedLayers(recording, panel->GetUseItemButton()),
                      std::vector<std::string>{enabled ? "Empty" : "Disabled"});
            // Only a slot with items has a card, at the main view's lower left.
            GameInfoCard card;
            card.GetRenderer().BeginRenderToNull(1.0f, 1.0f);
            panel->GetUseItemButton().FillGameInfoCard(card, Point());
            EXPECT_EQ(card.GetRenderer().GetAnchorType(),
                      enabled ? GameInfoCardAnchorType::MainViewBottomLeft : GameInfoCardAnchorType::Invalid);
            card.GetRenderer().EndRenderToNull();
        }
        EXPECT_EQ(questPanel.IsLastHitChallenge(), std::string(each.name) == "the last-hit challenge");
    }

    // A held quest item with an active ability draws its frame and its key plate.
    world.ReplaceScript(new SkirmishWorldScript);
    Entity* kit = Give("Item_SiegeKit");
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(questPanel.Item(), kit);
    EXPECT_EQ(rewardPanel.Item(), nullptr);
    EXPECT_EQ(PaintedLayers(recording, questPanel.GetUseItemButton()), (std::vector<std::string>{"Key", "Frame"}));
    // A reward, whose ability is passive, has no key plate, and its lifetime is a bar.
    Entity* crown = Give("Item_HillCrown");
    ASSERT_NE(crown, nullptr);
    EXPECT_EQ(rewardPanel.Item(), crown);
    EXPECT_EQ(PaintedLayers(recording, rewardPanel.GetUseItemButton()), std::vector<std::string>{"Frame"});
    EXPECT_EQ(recording.drawnRects.size(), 1u) << "the reward's lifetime";
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(HeroQuestItemPanelTest, TheDropButtonFollowsTheCursorOverAHeldQuestItem)
{
    ScreenButton& drop = questPanel.GetDropQuestItemButton();
    // No button styles here to sound a press with.
    drop.SetPressedSoundEnabled(false);
    cursor.SetPosition(310, 910);
    EXPECT_FALSE(drop.IsVisible()) << "no quest item held";
    ASSERT_NE(Give("Item_SiegeKit"), nullptr);
    EXPECT_TRUE(drop.IsVisible());
    cursor.SetPosition(348, 910);
    EXPECT_FALSE(drop.IsVisible()) << "the right edge lies outside";
    cursor.SetPosition(300, 900);
    EXPECT_TRUE(drop.IsVisible()) << "the top left lies inside";
    cursor.SetPosition(370, 910);
    EXPECT_FALSE(rewardPanel.GetDropQuestItemButton().IsVisible()) << "the reward panel has none";

    drop.PressButton(ButtonPressType::Left);
    ASSERT_EQ(client.sentCommands.size(), 1u);
    EXPECT_EQ(client.sentCommands[0].id, CommandId::DropQuestItems);
    client.SetActivePlayer(-1, false);
    drop.PressButton(ButtonPressType::Left);
    EXPECT_EQ(client.sentCommands.size(), 1u) << "nothing without an active player";
    EXPECT_FALSE(drop.IsVisible());
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(HeroQuestItemPanelTest, APickUpGlowsOnThePanelOfItsKindOnly)
{
    for (HeroQuestItemPanel* panel : {&questPanel, &rewardPanel})
        panel->GetPanelDef().itemPickUpGlowAnimation.SetName("Glow");
    clock.Advance(2000);
    GameSignal signal(GameSignalType::PlayerItemsChanged);
    signal.itemsChangedKind = static_cast<int32_t>(ItemType::QuestReward);
    signal.slotIndex = -1;
    rewardPanel.OnSignal(signal);
    EXPECT_LT(rewardPanel.PickUpGlowStart(), 0.0f) << "an item gone starts no glow";
    signal.slotIndex = 0;
    questPanel.OnSignal(signal);
    rewardPanel.OnSignal(signal);
    EXPECT_LT(questPanel.PickUpGlowStart(), 0.0f);
    EXPECT_FLOAT_EQ(rewardPanel.PickUpGlowStart(), 2.0f);
    signal.itemsChangedKind = static_cast<int32_t>(ItemType::Inventory);
    questPanel.OnSignal(signal);
    EXPECT_LT(questPanel.PickUpGlowStart(), 0.0f) << "an inventory item";

    // A glow whose animation has no frame left is over at the next draw.
    WindowRenderContext context;
    rewardPanel.OnRenderAfterChildren(context);
    EXPECT_LT(rewardPanel.PickUpGlowStart(), 0.0f);

    GameSignal other(GameSignalType::GameStarted);
    questPanel.OnSignal(other);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"false"}));
}

TEST_F(HeroQuestItemPanelTest, TheQuestItemPanelAnswersTheQuestTips)
{
    for (UiTipType tip : {UiTipType::HudSiegeQuestItemIcon, UiTipType::HudSiegeQuestRewardItemIcon})
    {
        UiTipHighlightAreaQuery query(tip);
        rewardPanel.FillUiTipHighlightArea(query);
        EXPECT_FALSE(query.HasHighlightArea());
        questPanel.FillUiTipHighlightArea(query);
        ASSERT_TRUE(query.HasHighlightArea());
        EXPECT_EQ(query.HighlightArea(), questPanel.GetUseItemButton().Area());
    }
    UiTipHighlightAreaQuery other(UiTipType::HudGlyphAbilities);
    questPanel.FillUiTipHighlightArea(other);
    EXPECT_FALSE(other.HasHighlightArea());
}

TEST_F(HeroQuestItemPanelTest, APressUsesTheQuestItemsAbilityAsTheAbilityButtonsDo)
{
    UseQuestItemButton& button = questPanel.GetUseItemButton();
    // No button styles here to sound a press with.
    button.SetPressedSoundEnabled(false);
    button.OnPressed(ButtonPressType::Left);
    EXPECT_TRUE(client.sentCommands.empty()) << "nothing held, nothing used";
    Entity* kit = Give("Item_SiegeKit");
    ASSERT_NE(kit, nullptr);
    Entity* deploy = kit->IItem()->Ability();
    ASSERT_NE(deploy, nullptr);
    // The kit's deployment needs no target picked with the cursor: it is used at once.
    ASSERT_FALSE(deploy->IAbility()->IsActiveActionCursorTargetted());
    button.OnPressed(ButtonPressType::Left);
    ASSERT_EQ(client.sentCommands.size(), 1u);
    EXPECT_EQ(client.sentCommands[0].id, CommandId::HeroUseAbility);
    CursorAction& action = client.GetCursorAction();
    EXPECT_TRUE(action.IsInDefaultState());
    if (!action.IsInDefaultState())
        action.CancelToDefaultState();
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

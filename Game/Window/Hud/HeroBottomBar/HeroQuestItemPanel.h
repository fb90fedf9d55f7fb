// One of the hero ability bar's two quest item panels ("HeroQuestItemPanel"): the first shows the
// active player's quest item, the second its quest reward, each on a button that uses the item's
// ability. While the mouse is over the quest item panel and a quest item is held, its drop button
// shows, which drops the quest items. A glow plays over a panel as its kind of item is picked up.
// The panels answer the tips that point at the quest item. Made by the hero ability bar with the
// client, for the life of the HUD.
#pragma once

#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Core/GameSlot.h"
#include "Game/Window/Hud/HeroBottomBar/HeroQuestItemPanelDef.h"
#include "Game/Window/Hud/HeroBottomBar/UseQuestItemButton.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenPanel.h"

class Entity;
class QuestItemButtonSharedDef;
class UiTipHighlightAreaQuery;
class WorldClient;

class HeroQuestItemPanel : public ScreenPanel, public GameSlot
{
public:
    static constexpr const char* kWindowName = "HeroQuestItemPanel";

    // client: not owned, may be null; sharedDef outlives the panel. The reward panel shows the
    // quest reward, the other the quest item.
    HeroQuestItemPanel(WorldClient* client, QuestItemButtonSharedDef& sharedDef, bool isRewardPanel);
    ~HeroQuestItemPanel() override;
    HeroQuestItemPanel(const HeroQuestItemPanel&) = delete;
    HeroQuestItemPanel& operator=(const HeroQuestItemPanel&) = delete;

    // The items-changed signal starts the glow of a picked-up item of the panel's kind.
    void ConnectSlots();
    void DisconnectSlots();
    void OnSignal(const GameSignal& signal) override;

    // The active player's quest item (quest reward on the reward panel), or null.
    Entity* Item() const;
    Entity* ActivePlayer() const;
    // Whether the game mode has the panel's items: quest items in a skirmish, quest rewards in a
    // skirmish or the last-hit challenge; none without a world script.
    bool AreItemsEnabled() const;
    bool IsLastHitChallenge() const;

    // The quest item panel points the quest item and quest reward tips at its button; the reward
    // panel answers none.
    void FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const;

    // The pick-up glow over the children, played once.
    void OnRenderAfterChildren(const WindowRenderContext& context) override;

    bool IsRewardPanel() const { return isRewardPanel; }
    // Real-time seconds of the last pick-up; -1 while no glow plays.
    float PickUpGlowStart() const { return pickUpGlowStart; }
    // Not owned, may be null.
    void SetWorldClient(WorldClient* client) { worldClient = client; }
    WorldClient* GetWorldClient() const { return worldClient; }
    QuestItemButtonSharedDef& GetSharedDef() const { return sharedDef; }
    HeroQuestItemPanelDef& GetPanelDef() { return def; }
    UseQuestItemButton& GetUseItemButton() { return useItemButton; }
    ScreenButton& GetDropQuestItemButton() { return dropQuestItemButton; }

private:
    // The drop button's: DropQuestItems for the active player; asked of another button it reports.
    void OnDropButtonPressed(Button& button, ButtonPressType pressType);
    // The drop button's: shown while the cursor is over the quest item panel and a quest item is
    // held; asked of another window it reports.
    bool IsDropButtonVisible(const Window& window) const;

    WorldClient* worldClient;
    QuestItemButtonSharedDef& sharedDef;
    bool isRewardPanel;
    float pickUpGlowStart = -1.0f;
    UseQuestItemButton useItemButton;
    ScreenButton dropQuestItemButton{"dropQuestItemButton"};
    ButtonPressedMethod<&HeroQuestItemPanel::OnDropButtonPressed> dropPressed{*this};
    WindowFlagMethod<&HeroQuestItemPanel::IsDropButtonVisible> isDropButtonVisible{*this};
    HeroQuestItemPanelDef def;
};

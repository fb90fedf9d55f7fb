// The row of the active player's hero's abilities in the hero bottom bar ("HeroAbilityBar"): the
// four hero ability buttons with their level bars, the level-up row, the two glyph buttons with the
// glyph upgrade row and their level bars, the quest item and quest reward panels and the passive
// ability button, all on one panel over the bar's underlay. Every ability button draws with the one look the bar is
// given and asks the bar whether it is enabled and shown. The bar answers which ability a button under a point shows
// (the HUD draws its range, the resource bars its cost), takes the drops of the glyph buttons'
// drags, which swap the two glyph slots by the ChangeItemSlotButton command, and answers the UI
// tips that point at its buttons. Made by the hero bottom bar, for the life of the HUD.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Window/Window.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Window/Hud/HeroBottomBar/AbilityButtonLocator.h"
#include "Game/Window/Hud/HeroBottomBar/GlyphDropTarget.h"
#include "Game/Window/Hud/HeroBottomBar/GlyphLevelBar.h"
#include "Game/Window/Hud/HeroBottomBar/HeroAbilityBarDef.h"
#include "Game/Window/Hud/HeroBottomBar/HeroAbilityLevelBar.h"
#include "Game/Window/Hud/HeroBottomBar/HeroQuestItemPanel.h"
#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelsPanel.h"
#include "Game/Window/Hud/HeroBottomBar/QuestItemButtonSharedDef.h"
#include "Game/Window/Hud/HeroBottomBar/UpgradeGlyphButtonsPanel.h"
#include "Game/Window/Hud/HeroBottomBar/UseGlyphAbilityButton.h"
#include "Game/Window/Hud/HeroBottomBar/UseHeroAbilityButton.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class Entity;
class Hud;
class UiTipHighlightAreaQuery;
class UseAbilityButtonSharedDef;
class WorldClient;

class HeroAbilityBar : public Window, public GlyphDropTarget, public AbilityButtonLocator
{
public:
    static constexpr const char* kWindowName = "HeroAbilityBar";
    static constexpr int32_t kHeroButtonCount = HeroAbilityBarDef::kHeroButtonCount;
    static constexpr int32_t kGlyphButtonCount = HeroAbilityBarDef::kGlyphButtonCount;
    // The passive ability is the hero's special ability after the four on buttons.
    static constexpr int32_t kPassiveSlot = kHeroButtonCount;

    // hud and sharedDef outlive the bar. The level-up rows show the HUD's client of now.
    HeroAbilityBar(Hud& hud, UseAbilityButtonSharedDef& sharedDef);
    ~HeroAbilityBar() override;
    HeroAbilityBar(const HeroAbilityBar&) = delete;
    HeroAbilityBar& operator=(const HeroAbilityBar&) = delete;

    // The client the level bars show; not owned, may be null.
    void SetWorldClient(WorldClient* client);

    // The active player's hero's ability of the source: the attack, the special or emote of the
    // index, the recall, the spawn ability; null without an active player or hero. Item, capture,
    // quest and world script abilities are no hero button's: reported, null.
    Entity* GetSourceAbility(AbilityContext context, int32_t index) const;
    // The hero's ability of a proxy ability, or null.
    Entity* FindHeroAbility(const Entity* proxy) const;

    // AbilityButtonLocator: the item ability of the quest item or quest reward panel holding the
    // point, else the passive button's ability, else the first hero button's holding the point,
    // else the first glyph button's holding it (left and top inside, right and bottom outside); a
    // button without an ability lets the search go on.
    Entity* AbilityButtonUnderPoint(const Point& point) const override;
    // GlyphDropTarget: the glyph of glyphSlot moved to the glyph slot under the point, when that
    // is the other one and the active player has a hero.
    void DropGlyphOnPoint(const Point& point, int32_t glyphSlot) override;

    // The quest item panels hear of picked-up items; DisconnectSlots stops them.
    void ConnectSlots();
    void DisconnectSlots();

    // Both level-up rows hidden at once, without a closing slide (a client's teardown).
    void HideUpgradePanels();
    // Once a frame with its real-time seconds: the level-up rows open or close.
    void UpdatePanels(float elapsedSeconds);
    // The purchase panel the glyph upgrade row opens; not owned, may be null.
    void SetQuickGlyphPurchasePanel(QuickGlyphPurchasePanel* panel);

    // The areas of the tips that point at the bar's buttons: the quest item panels' first, then the
    // first three hero buttons together, the fourth, the passive one and the two glyph buttons
    // together.
    void FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const;

    // The buttons' callbacks: enabled with an active player's hero, shown once the game has started
    // and the active player has a hero.
    bool IsButtonEnabled() const;
    bool IsButtonVisible() const;

    void OnParentAreaChanged() override;
    void OnRender(const WindowRenderContext& context) override;

    // The ability batches the seven buttons have painted, for the program's figures.
    int32_t PaintedButtonBatchCount() const;

    HeroAbilityBarDef& GetDef() { return def; }
    ScreenPanel& GetActiveAbilityAndGlyphPanel() { return activeAbilityAndGlyphPanel; }
    UseHeroAbilityButton& GetHeroButton(int32_t index) { return heroButtons[index]; }
    HeroAbilityLevelBar& GetHeroLevelBar(int32_t index) { return heroLevelBars[index]; }
    UseGlyphAbilityButton& GetGlyphButton(int32_t index) { return glyphButtons[index]; }
    GlyphLevelBar& GetGlyphLevelBar(int32_t index) { return glyphLevelBars[index]; }
    UseHeroAbilityButton& GetPassiveButton() { return passiveButton; }
    IncreaseAbilityLevelsPanel& GetIncreaseAbilityLevelsPanel() { return increaseAbilityLevelsPanel; }
    UpgradeGlyphButtonsPanel& GetUpgradeGlyphButtonsPanel() { return upgradeGlyphButtonsPanel; }
    HeroQuestItemPanel& GetQuestItemPanel() { return questItemPanel; }
    HeroQuestItemPanel& GetQuestRewardItemPanel() { return questRewardItemPanel; }
    QuestItemButtonSharedDef& GetQuestItemButtonSharedDef() { return questItemButtonSharedDef; }

private:
    static HeroAbilityBarDef::Children ChildDefs(HeroAbilityBar& bar);
    WorldClient* GetWorldClient() const;
    // The active player's hero, or null.
    Entity* Hero() const;
    void BindAbilityButton(UseAbilityButton& button);
    // The bar's callbacks go with the bar, before its buttons.
    static void UnbindAbilityButton(UseAbilityButton& button);

    Hud& hud;
    UseAbilityButtonSharedDef& sharedDef;
    ScreenPanel activeAbilityAndGlyphPanel{"activeAbilityAndGlyphPanel"};
    FixedArray<UseHeroAbilityButton, kHeroButtonCount> heroButtons;
    FixedArray<HeroAbilityLevelBar, kHeroButtonCount> heroLevelBars;
    IncreaseAbilityLevelsPanel increaseAbilityLevelsPanel;
    FixedArray<UseGlyphAbilityButton, kGlyphButtonCount> glyphButtons;
    UpgradeGlyphButtonsPanel upgradeGlyphButtonsPanel;
    FixedArray<GlyphLevelBar, kGlyphButtonCount> glyphLevelBars;
    QuestItemButtonSharedDef questItemButtonSharedDef;
    HeroQuestItemPanel questItemPanel;
    HeroQuestItemPanel questRewardItemPanel;
    UseHeroAbilityButton passiveButton;
    WindowFlagMethod<&HeroAbilityBar::IsButtonEnabled> isButtonEnabled{*this};
    WindowFlagMethod<&HeroAbilityBar::IsButtonVisible> isButtonVisible{*this};
    HeroAbilityBarDef def;
};

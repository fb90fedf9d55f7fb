/*
 * Builds the hero's ability buttons, level bars and panels as members, hangs them all on one inner
 * panel and binds the ability buttons to the bar's shared look and callbacks. The client has two
 * routes: the bar asks the HUD for it on each use, while the level bars and panels keep the one
 * handed on by SetWorldClient, which must therefore be called again when the client changes.
 * Hero() is the common gate for enabling, showing, ability lookup and glyph drops. The destructor
 * undoes the bindings and the window tree before the members go.
 */
#include "Game/Window/Hud/HeroBottomBar/HeroAbilityBar.h"

#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Command/Type/ChangeItemSlotButtonCommand.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/WorldClient/WorldClient.h"

namespace
{
// Takes the left top corner of one and the right bottom corner of the other, so it is no general
// union: first must lie left of and not below last. (10, 5, 50, 45) and (110, 5, 150, 45) give
// (10, 5, 150, 45).
Rect Spanning(const Rect& first, const Rect& last)
{
    return Rect(first.left, first.top, last.right, last.bottom);
}
} // namespace

// Gathers the addresses of the children's definitions for the bar's own definition. It runs while
// def is being initialized; def is declared after the children, so they are already constructed.
// Moving def up in the class would break this.
HeroAbilityBarDef::Children HeroAbilityBar::ChildDefs(HeroAbilityBar& bar)
{
    HeroAbilityBarDef::Children children;
    children.activeAbilityAndGlyphPanel = &bar.activeAbilityAndGlyphPanel.GetDef();
    for (int32_t i = 0; i < kHeroButtonCount; ++i)
    {
        children.heroButtons[i] = &bar.heroButtons[i].GetDef();
        children.heroLevelBars[i] = &bar.heroLevelBars[i].GetDef();
    }
    for (int32_t i = 0; i < kGlyphButtonCount; ++i)
    {
        children.glyphButtons[i] = &bar.glyphButtons[i].GetDef();
        children.glyphLevelBars[i] = &bar.glyphLevelBars[i].GetDef();
    }
    children.increaseAbilityLevelsPanel = &bar.increaseAbilityLevelsPanel.GetPanelDef();
    children.upgradeGlyphButtonsPanel = &bar.upgradeGlyphButtonsPanel.GetPanelDef();
    children.questItemButtonSharedDef = &bar.questItemButtonSharedDef;
    children.questItemPanel = &bar.questItemPanel.GetPanelDef();
    children.questRewardItemPanel = &bar.questRewardItemPanel.GetPanelDef();
    children.passiveAbilityButton = &bar.passiveButton.GetDef();
    return children;
}

// Members are initialized in the order of their declaration, so questItemButtonSharedDef exists
// before the two quest panels that take it. A new member that others need must be declared ahead
// of them.
HeroAbilityBar::HeroAbilityBar(Hud& hud_, UseAbilityButtonSharedDef& sharedDef_)
    : Window(kWindowName)
    , hud(hud_)
    , sharedDef(sharedDef_)
    , increaseAbilityLevelsPanel(hud_.GetWorldClient())
    , upgradeGlyphButtonsPanel(hud_.GetWorldClient())
    , questItemPanel(hud_.GetWorldClient(), questItemButtonSharedDef, false)
    , questRewardItemPanel(hud_.GetWorldClient(), questItemButtonSharedDef, true)
    , def(ChildDefs(*this))
{
    AddChild(activeAbilityAndGlyphPanel);
    for (int32_t i = 0; i < kHeroButtonCount; ++i)
    {
        BindAbilityButton(heroButtons[i]);
        heroButtons[i].SetAbilitySource(AbilityContext::Special, i);
        activeAbilityAndGlyphPanel.AddChild(heroButtons[i]);
    }
    for (int32_t i = 0; i < kHeroButtonCount; ++i)
    {
        heroLevelBars[i].SetIndex(i);
        activeAbilityAndGlyphPanel.AddChild(heroLevelBars[i]);
    }
    activeAbilityAndGlyphPanel.AddChild(increaseAbilityLevelsPanel);
    for (int32_t i = 0; i < kGlyphButtonCount; ++i)
    {
        BindAbilityButton(glyphButtons[i]);
        glyphButtons[i].SetGlyphSlotIndex(i);
        // This points into the bar's own def, which is complete by the time the constructor's body
        // runs and lives as long as the bar.
        glyphButtons[i].SetGlyphSharedDef(&def.useGlyphAbilityButtonSharedDef);
        // The bar is the drop target of both ends of a swap, so a drag from either glyph button
        // arrives in DropGlyphOnPoint.
        glyphButtons[i].SetDropTarget(this);
        activeAbilityAndGlyphPanel.AddChild(glyphButtons[i]);
    }
    activeAbilityAndGlyphPanel.AddChild(upgradeGlyphButtonsPanel);
    for (int32_t i = 0; i < kGlyphButtonCount; ++i)
    {
        glyphLevelBars[i].SetIndex(i);
        activeAbilityAndGlyphPanel.AddChild(glyphLevelBars[i]);
    }
    activeAbilityAndGlyphPanel.AddChild(questItemPanel);
    activeAbilityAndGlyphPanel.AddChild(questRewardItemPanel);
    BindAbilityButton(passiveButton);
    // The hero buttons use the special ability indices 0 to kHeroButtonCount - 1, so kPassiveSlot
    // is the next one.
    passiveButton.SetAbilitySource(AbilityContext::Special, kPassiveSlot);
    activeAbilityAndGlyphPanel.AddChild(passiveButton);
    // The panels received the client in their constructors, but the level bars have none until
    // this call.
    SetWorldClient(hud.GetWorldClient());
}

// The callback objects are declared after the buttons and so are destroyed before them. Clearing
// the buttons' pointers first keeps them from pointing at objects that are gone.
HeroAbilityBar::~HeroAbilityBar()
{
    for (int32_t i = 0; i < kHeroButtonCount; ++i)
        UnbindAbilityButton(heroButtons[i]);
    for (int32_t i = 0; i < kGlyphButtonCount; ++i)
        UnbindAbilityButton(glyphButtons[i]);
    UnbindAbilityButton(passiveButton);
    // The inner panel is declared before its children and so is destroyed after them; it has to be
    // emptied while they still exist.
    activeAbilityAndGlyphPanel.RemoveAllChildren();
    RemoveAllChildren();
}

void HeroAbilityBar::UnbindAbilityButton(UseAbilityButton& button)
{
    button.SetEnabledCallback(nullptr);
    button.SetVisibleCallback(nullptr);
}

// Common to hero, glyph and passive buttons. It stores pointers to the bar's members in the
// button, so a button bound here must also be released in the destructor.
void HeroAbilityBar::BindAbilityButton(UseAbilityButton& button)
{
    button.SetHud(&hud);
    button.SetSharedDef(&sharedDef);
    button.SetEnabledCallback(&isButtonEnabled);
    button.SetVisibleCallback(&isButtonVisible);
}

// The ability buttons are not listed because they are bound to the HUD instead. A new child that
// keeps its own client pointer has to be added here.
void HeroAbilityBar::SetWorldClient(WorldClient* client)
{
    for (int32_t i = 0; i < kHeroButtonCount; ++i)
        heroLevelBars[i].SetWorldClient(client);
    for (int32_t i = 0; i < kGlyphButtonCount; ++i)
        glyphLevelBars[i].SetWorldClient(client);
    increaseAbilityLevelsPanel.SetWorldClient(client);
    upgradeGlyphButtonsPanel.SetWorldClient(client);
    questItemPanel.SetWorldClient(client);
    questRewardItemPanel.SetWorldClient(client);
}

WorldClient* HeroAbilityBar::GetWorldClient() const
{
    // Asked afresh on each call, so Hero() and the button callbacks follow the HUD's client even
    // before SetWorldClient has passed it to the children.
    return hud.GetWorldClient();
}

Entity* HeroAbilityBar::Hero() const
{
    WorldClient* client = GetWorldClient();
    if (client == nullptr || client->GetActivePlayer().GetPlayer() == nullptr)
        return nullptr;
    Entity* hero = client->GetActivePlayer().HeroUnit();
    // A result other than null vouches for the client, the active player and IUnit(), which
    // FindHeroAbility and DropGlyphOnPoint use without checking again.
    return hero != nullptr && hero->IUnit() != nullptr ? hero : nullptr;
}

Entity* HeroAbilityBar::GetSourceAbility(AbilityContext context, int32_t index) const
{
    return UseHeroAbilityButton::SourceAbility(GetWorldClient(), context, index);
}

Entity* HeroAbilityBar::FindHeroAbility(const Entity* proxy) const
{
    const Entity* hero = Hero();
    return hero != nullptr ? hero->IUnit()->abilities.FindAbilityByProxy(proxy) : nullptr;
}

Entity* HeroAbilityBar::AbilityButtonUnderPoint(const Point& point) const
{
    for (const HeroQuestItemPanel* panel : {&questItemPanel, &questRewardItemPanel})
    {
        if (!panel->Area().Contains(point))
            continue;
        const Entity* item = panel->Item();
        if (Entity* ability = item != nullptr && item->IItem() != nullptr ? item->IItem()->Ability() : nullptr)
            return ability;
    }
    if (passiveButton.Area().Contains(point))
    {
        if (Entity* ability = passiveButton.GetAbility())
            return ability;
    }
    for (int32_t i = 0; i < kHeroButtonCount; ++i)
    {
        if (!heroButtons[i].Area().Contains(point))
            continue;
        if (Entity* ability = heroButtons[i].GetAbility())
            return ability;
        // Ends only the hero button loop: the button under the point has no ability, so the other
        // hero buttons are skipped and the glyph buttons are still tried.
        break;
    }
    // The first glyph button holding the point decides the answer, null included.
    for (int32_t i = 0; i < kGlyphButtonCount; ++i)
        if (glyphButtons[i].Area().Contains(point))
            return glyphButtons[i].GetAbility();
    return nullptr;
}

void HeroAbilityBar::DropGlyphOnPoint(const Point& point, int32_t glyphSlot)
{
    // The loop stops at the first hit; -1 remains when the point is outside the glyph buttons.
    int32_t target = -1;
    for (int32_t i = 0; i < kGlyphButtonCount && target == -1; ++i)
        if (glyphButtons[i].Area().Contains(point))
            target = i;
    WorldClient* client = GetWorldClient();
    // Hero() is null without a client or active player, so this test also guards the uses of both
    // below. Slot 0 dropped on button 1 goes on with source 0 and destination 1; dropped on button
    // 0 or beside the buttons it sends nothing.
    if (target == -1 || target == glyphSlot || Hero() == nullptr)
        return;
    ChangeItemSlotButtonCommand command;
    command.playerId = EntityReference(client->GetActivePlayer().GetPlayer()->GetId());
    command.itemType = ItemType::Glyph;
    command.sourceButton = glyphSlot;
    command.destinationButton = target;
    // No slot is changed here; the button shows the new glyph only once the command has taken
    // effect on the player's items.
    client->SendCommand(command);
}

void HeroAbilityBar::ConnectSlots()
{
    questItemPanel.ConnectSlots();
    questRewardItemPanel.ConnectSlots();
}

void HeroAbilityBar::DisconnectSlots()
{
    questItemPanel.DisconnectSlots();
    questRewardItemPanel.DisconnectSlots();
}

void HeroAbilityBar::HideUpgradePanels()
{
    increaseAbilityLevelsPanel.Hide();
    upgradeGlyphButtonsPanel.Hide();
}

void HeroAbilityBar::UpdatePanels(float elapsedSeconds)
{
    increaseAbilityLevelsPanel.Update(elapsedSeconds);
    upgradeGlyphButtonsPanel.Update(elapsedSeconds);
}

void HeroAbilityBar::SetQuickGlyphPurchasePanel(QuickGlyphPurchasePanel* panel)
{
    upgradeGlyphButtonsPanel.SetQuickGlyphPurchasePanel(panel);
}

void HeroAbilityBar::FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const
{
    // The second panel is asked only while the first has given no area.
    for (const HeroQuestItemPanel* panel : {&questItemPanel, &questRewardItemPanel})
        if (!query.HasHighlightArea())
            panel->FillUiTipHighlightArea(query);
    switch (query.Tip())
    {
    case UiTipType::HudSpecialAbilities:
        // No single button covers this area, so the bar itself is named as its window. Spanning
        // needs button 0 to be the leftmost and button 2 the rightmost of the three in the layout.
        query.SetHighlightArea(Spanning(heroButtons[0].Area(), heroButtons[2].Area()), this);
        break;
    case UiTipType::HudUltimateAbility:
        query.SetHighlightArea(heroButtons[3].Area(), &heroButtons[3]);
        break;
    case UiTipType::HudPassiveAbility:
        query.SetHighlightArea(passiveButton.Area(), &passiveButton);
        break;
    case UiTipType::HudGlyphAbilities:
        query.SetHighlightArea(Spanning(glyphButtons[0].Area(), glyphButtons[1].Area()), this);
        break;
    default:
        break;
    }
}

// Reaches the ability buttons through isButtonEnabled, so one rule covers them all; a rule for a
// single button does not belong here.
bool HeroAbilityBar::IsButtonEnabled() const
{
    return Hero() != nullptr;
}

bool HeroAbilityBar::IsButtonVisible() const
{
    const WorldClient* client = GetWorldClient();
    // The client is tested first because IsGameStarted is called on it. Before the start the
    // buttons stay hidden even if the hero already exists.
    return client != nullptr && client->IsGameStarted() && Hero() != nullptr;
}

int32_t HeroAbilityBar::PaintedButtonBatchCount() const
{
    int32_t count = passiveButton.PaintedBatchCount();
    for (int32_t i = 0; i < kHeroButtonCount; ++i)
        count += heroButtons[i].PaintedBatchCount();
    for (int32_t i = 0; i < kGlyphButtonCount; ++i)
        count += glyphButtons[i].PaintedBatchCount();
    return count;
}

void HeroAbilityBar::OnParentAreaChanged()
{
    ApplyLayout(def.layout);
}

void HeroAbilityBar::OnRender(const WindowRenderContext& context)
{
    if (context.painter == nullptr)
        return;
    const BrushState state = IsEnabled() ? BrushState::Normal : BrushState::Disabled;
    context.painter->PaintBrush(PaintBrush(Area(), WindowColor(), def.underlay.GetBrush(), static_cast<int32_t>(state),
                                           LayoutScale(), PaintBrush::kModeWithRotation));
    // Painted after the underlay, which would otherwise cover the outline.
    if (hud.IsUiTipHighlightTarget(*this))
        UseAbilityButton::PaintUiTipOutline(*context.painter, Area(), Alpha());
}

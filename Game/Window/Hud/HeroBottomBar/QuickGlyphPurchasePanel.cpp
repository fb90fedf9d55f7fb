/*
 * Runs the glyph pop-up from four pieces of shared state: the slide, the edited slot, the pending
 * slot and the base or upgrade mode. Toggle leads to Open or Close, which only start a move;
 * Update has to run each frame to finish it, hide the panel and reopen it for a pending slot. The
 * buttons exist only after a GameStarted signal, so ConnectSlots must come before the game starts.
 * A press arrives in OnGlyphPressed, which asks PurchaseQuery and sends the command for the edited
 * slot.
 */
#include "Game/Window/Hud/HeroBottomBar/QuickGlyphPurchasePanel.h"

#include "Core/Input/KeyboardKey.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowKeyEvent.h"
#include "Game/Command/Type/PurchaseItemCommand.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PurchaseItemQuery.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Input/Feedback/InputFeedbackSystem.h"
#include "Game/Window/Hud/HeroBottomBar/GlyphButton.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/Window/UiTips/UiTipSystem.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldGameMode.h"
#include "Game/WorldClient/WorldClient.h"

namespace
{
// The right and bottom edges lie outside: an area from 10 to 20 holds 10 and 19 but not 20, and an
// empty area holds nothing.
bool HoldsPoint(const Rect& area, int32_t x, int32_t y)
{
    return area.left <= x && x < area.right && area.top <= y && y < area.bottom;
}

// The definition index of the named glyph; -1, reported, for a name without definition.
int32_t GlyphDefIndex(const EntityDefId& id)
{
    if (!id.IsValid())
    {
        REPORT_ERROR("EntityDefId not found: %s", id.GetName());
        // The caller still makes a button for such a name, with the same index an upgrade button
        // has while no glyph is set.
        return -1;
    }
    return id.Index();
}
} // namespace

// The member def is declared last, so the three panels whose definitions its initializer takes are
// already constructed. Moving it above them in the class would break that.
QuickGlyphPurchasePanel::QuickGlyphPurchasePanel(WorldClient* client)
    : ScreenPanel(kWindowName, def)
    , worldClient(client)
    , def(buttonsPanel.GetDef(), baseGlyphsPanel.GetDef(), upgradeGlyphsPanel.GetDef())
{
    // PlaceButtonsPanel computes this panel's area from the slide, so its layout is marked as set
    // by code.
    buttonsPanel.GetDef().isLayoutSetByCode = true;
    AddChild(buttonsPanel);
    buttonsPanel.AddChild(baseGlyphsPanel);
    buttonsPanel.AddChild(upgradeGlyphsPanel);
    // Both grids share one callback, which tells them apart by address.
    baseGlyphsPanel.SetVisibleCallback(&isGlyphsPanelVisible);
    upgradeGlyphsPanel.SetVisibleCallback(&isGlyphsPanelVisible);
    SetVisible(false);
}

// The buttons go first, while the grids that hold them still exist. The callbacks and child links
// are then undone because they refer to members of this object, which are about to be destroyed.
QuickGlyphPurchasePanel::~QuickGlyphPurchasePanel()
{
    DeleteButtons();
    baseGlyphsPanel.SetVisibleCallback(nullptr);
    upgradeGlyphsPanel.SetVisibleCallback(nullptr);
    buttonsPanel.RemoveAllChildren();
    RemoveAllChildren();
}

void QuickGlyphPurchasePanel::ConnectSlots()
{
    WatchSignals({GameSignalType::GameStarted});
}

void QuickGlyphPurchasePanel::DisconnectSlots()
{
    StopWatchingSignals();
}

void QuickGlyphPurchasePanel::OnSignal(const GameSignal& signal)
{
    if (!ASSERT_AS(signal.Type() == GameSignalType::GameStarted, "false"))
        return;
    RebuildButtons();
}

// Each button leaves its grid before it is deleted, so the grid keeps no dangling child. Clearing
// the lists lets the method run again, as it does at every rebuild and in the destructor.
void QuickGlyphPurchasePanel::DeleteButtons()
{
    for (GlyphButton* button : baseButtons)
    {
        baseGlyphsPanel.RemoveChild(*button);
        delete button;
    }
    for (GlyphButton* button : upgradeButtons)
    {
        upgradeGlyphsPanel.RemoveChild(*button);
        delete button;
    }
    baseButtons.Clear();
    upgradeButtons.Clear();
}

void QuickGlyphPurchasePanel::RebuildButtons()
{
    DeleteButtons();
    if (g_worldConst != nullptr)
    {
        for (const EntityDefId& id : g_worldConst->item.orderedBaseGlyphs.ids)
        {
            // The last argument is the button's position in the grid: Count is read before the
            // push, so the first button gets 0.
            GlyphButton* button = new GlyphButton(*this, GlyphDefIndex(id), baseButtons.Count());
            button->GetDef().style = def.glyphButtonSharedDef.buttonStyle;
            button->SetEnabledCallback(&isBaseButtonEnabled);
            baseButtons.PushBack(button);
            baseGlyphsPanel.AddChild(*button);
        }
    }
    for (int32_t i = 0; i < kUpgradeButtonCount; ++i)
    {
        // The upgrade buttons are made even without item constants and start without a glyph; Open
        // assigns them their glyphs.
        GlyphButton* button = new GlyphButton(*this, -1, i);
        button->GetDef().style = def.glyphButtonSharedDef.buttonStyle;
        upgradeButtons.PushBack(button);
        upgradeGlyphsPanel.AddChild(*button);
    }
    baseGlyphsPanel.RefreshLayoutRecursive();
    upgradeGlyphsPanel.RefreshLayoutRecursive();
}

// A result that is not null promises both a player part and a non-null worldClient; callers rely
// on this and dereference either without a further test.
Entity* QuickGlyphPurchasePanel::ActivePlayer() const
{
    Entity* player = worldClient != nullptr ? worldClient->GetActivePlayer().GetPlayer() : nullptr;
    return player != nullptr && player->IPlayer() != nullptr ? player : nullptr;
}

Entity* QuickGlyphPurchasePanel::SlotGlyph(int32_t glyphSlot) const
{
    const Entity* player = ActivePlayer();
    return player != nullptr ? player->IPlayer()->items.glyphItems.GetItemAtButton(glyphSlot) : nullptr;
}

int32_t QuickGlyphPurchasePanel::ItemSlotOfGlyphSlot(int32_t glyphSlot) const
{
    const Entity* player = ActivePlayer();
    const auto& glyphs = player != nullptr ? &player->IPlayer()->items.glyphItems : nullptr;
    // This also catches the edited slot of -1 that Reset leaves behind.
    if (glyphs == nullptr || !glyphs->IsIndexValid(glyphSlot))
        return -1;
    return glyphs->Button(glyphSlot).itemIndex;
}

PurchaseItemQuery QuickGlyphPurchasePanel::PurchaseQuery(Entity* glyph) const
{
    const Entity* player = ActivePlayer();
    if (player == nullptr)
        return PurchaseItemQuery();
    return player->IPlayer()->items.CreatePurchaseQuery(glyph, ItemSlotOfGlyphSlot(editedSlot));
}

bool QuickGlyphPurchasePanel::IsGlyphAvailable(const Entity* glyph) const
{
    const IItemDef* item = glyph != nullptr && glyph->IItem() != nullptr ? glyph->IItem()->Def() : nullptr;
    if (item == nullptr)
        return false;
    // Any prerequisite makes the item an upgrade, which is accepted before the game mode is looked
    // at.
    if (!item->itemPrerequisites.ids.IsEmpty())
        return true;
    World* world = worldClient != nullptr ? worldClient->GetWorld() : nullptr;
    const WorldGameMode* mode = world != nullptr ? world->GetLoadedGameMode() : nullptr;
    if (mode == nullptr || g_worldConst == nullptr)
        return false;
    // The script type serves as the index into the lists of enabled glyphs; a mode without a list
    // there enables no base glyph.
    const int32_t script = static_cast<int32_t>(mode->scriptType);
    const ScriptEntityDefIdLists& enabled = g_worldConst->item.scriptEnabledBaseGlyphs;
    if (!enabled.IsIndexValid(script))
        return false;
    for (const EntityDefId& id : enabled[script].normalEntities.ids)
        if (id == glyph->Def()->entityDefId)
            return true;
    return false;
}

// Finds the button by comparing addresses, since the callback receives only a window. A window
// that is not among the base buttons counts as enabled.
bool QuickGlyphPurchasePanel::IsBaseButtonEnabled(const Window& window) const
{
    const Entity* player = ActivePlayer();
    if (player == nullptr || worldClient->GetActivePlayer().HeroUnit() == nullptr)
        return false;
    for (GlyphButton* button : baseButtons)
    {
        if (button != &window)
            continue;
        Entity* glyph = button->HasGlyph() ? button->Glyph() : nullptr;
        if (glyph == nullptr)
            return false;
        // Ownership is judged by a purchase query for the edited slot, so the answer can change
        // with the slot the panel is open for.
        if (PurchaseQuery(glyph).alreadyOwnedCount > 0)
            return false;
        return IsGlyphAvailable(glyph);
    }
    return true;
}

bool QuickGlyphPurchasePanel::IsGlyphsPanelVisible(const Window& window) const
{
    if (&window == &baseGlyphsPanel)
        return isBaseMode;
    if (&window == &upgradeGlyphsPanel)
        return !isBaseMode;
    ASSERT_AS(false, "false");
    return false;
}

bool QuickGlyphPurchasePanel::CanBeToggled(int32_t glyphSlot) const
{
    // Tested first so that the panel can still be closed for its own slot when the conditions for
    // opening no longer hold, for example after the last glyph point is spent.
    if (slide.IsOpen() && editedSlot == glyphSlot)
        return true;
    const Entity* player = ActivePlayer();
    if (player == nullptr)
        return false;
    const Entity* glyph = SlotGlyph(glyphSlot);
    if (glyph != nullptr)
        return player->IPlayer()->items.CanPurchaseAnyFutureItem(glyph);
    const Entity* hero = worldClient->GetActivePlayer().HeroUnit();
    const World* world = worldClient->GetWorld();
    return hero != nullptr && hero->IUnit() != nullptr && hero->IUnit()->experience.UnspentGlyphPoints() > 0 &&
           world != nullptr && world->GetScript() != nullptr && world->GetScript()->AreGlyphsEnabled();
}

// With the panel open for slot 0, Toggle(1) only starts the closing and notes slot 1; Update opens
// it later. During a closing slide IsOpen is already false, so a toggle then goes to Open and
// turns the slide back.
void QuickGlyphPurchasePanel::Toggle(int32_t glyphSlot)
{
    if (!ASSERT_AS(CanBeToggled(glyphSlot), "CanBeToggled(glyphButtonIndex)"))
        return;
    if (slide.IsOpen())
        Close(glyphSlot);
    else
        Open(glyphSlot);
}

void QuickGlyphPurchasePanel::Open(int32_t glyphSlot)
{
    if (slide.IsOpen())
        return;
    editedSlot = glyphSlot;
    const Entity* glyph = SlotGlyph(glyphSlot);
    isBaseMode = glyph == nullptr;
    if (!isBaseMode)
    {
        const IItemDef* item = glyph->IItem()->Def();
        for (int32_t i = 0; i < upgradeButtons.Count(); ++i)
        {
            // Starting from -1 clears what an earlier opening left: for a glyph with one future
            // item, button 0 gets that item and button 1 gets -1.
            int32_t index = -1;
            if (i < item->futureItems.ids.Count())
            {
                const EntityDefId& id = item->futureItems.ids[i];
                if (ASSERT_AS(id.IsValid(), "entityDefId.IsValid()"))
                    index = id.Index();
            }
            upgradeButtons[i]->SetGlyphDefIndex(index);
        }
    }
    // Opened is reported only for a slide started from rest. A closing slide that is turned back
    // gives None, and the panel is then still visible.
    if (slide.SetOpen(true, def.animationDuration, RealTime::GetSeconds()) == PanelSlide::Change::Opened)
        SetVisible(true);
    // Placed at once, so the panel does not show at its previous position until the next Update.
    PlaceButtonsPanel();
}

void QuickGlyphPurchasePanel::Close(int32_t glyphSlot)
{
    if (!slide.IsOpen())
        return;
    // With slot 0 edited, Close(0) stores -1 and the panel stays closed, while Close(1) stores 1
    // for Update to open. The panel remains visible until the slide has ended.
    pendingSlot = glyphSlot == editedSlot ? -1 : glyphSlot;
    slide.SetOpen(false, def.animationDuration, RealTime::GetSeconds());
}

void QuickGlyphPurchasePanel::Reset()
{
    SetVisible(false);
    slide.Reset();
    editedSlot = -1;
    pendingSlot = -1;
    isBaseMode = true;
    for (GlyphButton* button : upgradeButtons)
        button->SetGlyphDefIndex(-1);
}

void QuickGlyphPurchasePanel::Update(float elapsedSeconds)
{
    const PanelSlide::Change change = slide.Advance(elapsedSeconds, def.animationDuration);
    // The tip of the grid now in place: the base glyphs' purchase or the upgrades'.
    if (change == PanelSlide::Change::Arrived && uiTipSystem != nullptr)
        uiTipSystem->OnGlyphPanelShown(isBaseMode);
    if (change == PanelSlide::Change::Closed)
    {
        // Copied before Reset, which clears pendingSlot. Reset must in turn precede Open, which
        // sets the edited slot and the mode anew.
        const int32_t reopen = pendingSlot;
        Reset();
        if (reopen != -1)
            Open(reopen);
    }
    // Runs on every update, moving or still, so the area follows a changed layout or scale as well
    // as the slide.
    PlaceButtonsPanel();
}

void QuickGlyphPurchasePanel::FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const
{
    if (query.Tip() == UiTipType::HudGlyphAbilityPurchaseBasePanel ||
        query.Tip() == UiTipType::HudGlyphAbilityUpgradePanel)
        query.SetHighlightArea(buttonsPanel.Area(), &buttonsPanel);
}

void QuickGlyphPurchasePanel::OnParentAreaChanged()
{
    ScreenPanel::OnParentAreaChanged();
    const Rect& area = Area();
    if (area.left < area.right && area.top < area.bottom)
        PlaceButtonsPanel();
}

void QuickGlyphPurchasePanel::PlaceButtonsPanel()
{
    // With no slot edited, the first purchase layout is used, which gives the hidden panel a
    // defined place.
    const bool inRange = editedSlot == 0 || editedSlot == 1;
    const QuickGlyphPurchasePanelDef::OpenLayouts& layouts =
        isBaseMode || !inRange ? def.purchasePanelOpenLayouts : def.upgradePanelOpenLayouts;
    // A list shorter than the edited slot takes its first place; an empty one leaves the panel.
    const int32_t entry = inRange && editedSlot < layouts.Count() ? editedSlot : 0;
    if (layouts.Count() == 0)
        return;
    const Rect open = layouts[entry].CalculateArea(Area(), LayoutScale());
    buttonsPanel.SetArea(slide.Place(open, def.animationDuration, def.closedVerticalOffset, LayoutScale()));
}

bool QuickGlyphPurchasePanel::OnKeyPressedAnywhere(const WindowKeyEvent& event)
{
    // Escape is also answered with true during the closing slide, although Close then does
    // nothing.
    if (event.keyEvent.key != KeyboardKey::Escape || !IsVisible())
        return false;
    Close(editedSlot);
    return true;
}

bool QuickGlyphPurchasePanel::OnMouseButtonReleasedAnywhere(const MouseButtonEvent& event)
{
    // Only a panel wholly in place reacts, so a release during the opening slide does not close it
    // again.
    if (!IsVisible() || !IsEnabled() || slide.IsOpening() || !slide.IsOpen())
        return false;
    const Rect& grid = isBaseMode ? baseGlyphsPanel.Area() : upgradeGlyphsPanel.Area();
    // A release within the shown grid returns false and leaves the panel open, so its buttons can
    // be used.
    if (HoldsPoint(grid, event.cursorX, event.cursorY))
        return false;
    Close(editedSlot);
    return true;
}

void QuickGlyphPurchasePanel::OnGlyphPressed(GlyphButton& button)
{
    // A successful purchase starts the closing slide, so this test also drops a second press that
    // follows at once and would buy again.
    if (slide.IsAnimating() || worldClient == nullptr)
        return;
    Entity* glyph = button.HasGlyph() ? button.Glyph() : nullptr;
    Entity* player = ActivePlayer();
    if (glyph == nullptr || player == nullptr)
        return;
    const PurchaseItemQuery query = PurchaseQuery(glyph);
    // A refused purchase leaves the panel open, so the player can choose another glyph.
    if (!query.CanPurchaseAtCost())
    {
        if (InputFeedbackSystem* feedback = worldClient->GetInputFeedbackSystem())
            feedback->PurchaseGlyph(query);
        return;
    }
    const IItemDef& item = *glyph->IItem()->Def();
    worldClient->PlaySound2d(item.purchaseSound);
    worldClient->PlaySound2d(item.purchaseVocal);
    PurchaseItemCommand command;
    command.playerId = EntityReference(player->GetId());
    command.itemDefId.SetIndex(glyph->Def()->entityDefId.Index());
    // The command needs the item slot behind the glyph button, not the glyph slot number itself,
    // hence the conversion.
    command.itemSlotIndex = ItemSlotOfGlyphSlot(editedSlot);
    worldClient->SendCommand(command);
    // Passing the edited slot itself leaves no pending slot, so the panel does not reopen after
    // the purchase.
    Close(editedSlot);
}

/*
 * Decides each frame whether the glyph upgrade row should be open and hands the answer to the base
 * class, which does the sliding. The constructor wires the buttons to this row, its definition and
 * the enabled callback; the destructor undoes the links that would outlast their targets. Both the
 * frame update and the buttons' enabled state start from ActivePlayer.
 */
#include "Game/Window/Hud/HeroBottomBar/UpgradeGlyphButtonsPanel.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/HeroBottomBar/QuickGlyphPurchasePanel.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

// Members are built in declaration order, so def must stay declared after buttons: its initializer
// takes the address of each button's definition.
UpgradeGlyphButtonsPanel::UpgradeGlyphButtonsPanel(WorldClient* client)
    : SlidingRowPanel(kWindowName, def)
    , worldClient(client)
    , def(ButtonsPanel().GetDef(), ButtonDefs(buttons))
{
    SetSlideValues(def.animationDuration, def.buttonsPanelOpenLayout, def.closedVerticalOffset);
    for (int32_t i = 0; i < kButtonCount; ++i)
    {
        buttons[i].Bind(*this, i, def.infoCardDef);
        buttons[i].SetSharedDef(&def.upgradeGlyphButtonSharedDef);
        buttons[i].SetEnabledCallback(&isButtonEnabled);
        ButtonsPanel().AddChild(buttons[i]);
    }
}

UpgradeGlyphButtonsPanel::~UpgradeGlyphButtonsPanel()
{
    // The callback object is declared after the buttons and so is destroyed before them; they must
    // let go of it first.
    for (int32_t i = 0; i < kButtonCount; ++i)
        buttons[i].SetEnabledCallback(nullptr);
    // The buttons die before the base class destructor runs, so they leave the buttons' panel
    // here.
    ButtonsPanel().RemoveAllChildren();
}

Entity* UpgradeGlyphButtonsPanel::ActivePlayer() const
{
    Entity* player = worldClient != nullptr ? worldClient->GetActivePlayer().GetPlayer() : nullptr;
    return player != nullptr && player->IPlayer() != nullptr ? player : nullptr;
}

bool UpgradeGlyphButtonsPanel::AreGlyphsEnabled() const
{
    World* world = worldClient != nullptr ? worldClient->GetWorld() : nullptr;
    return world != nullptr && world->GetScript() != nullptr && world->GetScript()->AreGlyphsEnabled();
}

bool UpgradeGlyphButtonsPanel::IsButtonEnabled(const Window& window) const
{
    // A player from ActivePlayer implies a client, which lets the later operands use worldClient
    // unchecked.
    if (ActivePlayer() == nullptr || worldClient->GetWorld() == nullptr ||
        worldClient->GetActivePlayer().HeroUnit() == nullptr)
        return false;
    for (int32_t i = 0; i < kButtonCount; ++i)
        if (&window == &buttons[i])
            return buttons[i].CanUpgrade();
    // A window that is not one of the row's buttons is not restricted by a glyph slot.
    return true;
}

void UpgradeGlyphButtonsPanel::Update(float elapsedSeconds)
{
    const Entity* hero = ActivePlayer() != nullptr ? worldClient->GetActivePlayer().HeroUnit() : nullptr;
    const bool purchasePanelShown = purchasePanel != nullptr && purchasePanel->IsVisible();
    // With one unspent point and the purchase panel hidden the row wants to be open; with zero
    // points, or that panel visible, it wants to close. The hero test stands first because a hero
    // implies a client, which the playback test dereferences.
    UpdateSlide(hero != nullptr && hero->IUnit() != nullptr && AreGlyphsEnabled() &&
                    hero->IUnit()->experience.UnspentGlyphPoints() > 0 && !purchasePanelShown &&
                    !worldClient->GetRecordPlaybacker().IsPlaybacking(),
                elapsedSeconds);
}

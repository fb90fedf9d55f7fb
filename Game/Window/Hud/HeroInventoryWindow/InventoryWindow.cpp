/*
 * Joins four child windows into one HUD window, passes them the HUD, the world client and their
 * callbacks, and paints the underlay itself. The shop button holds no shop logic: its press and
 * its active test come back here through callback objects, and this window turns them into a HUD
 * call or a range query. Layout and underlay come from the definition, which also refers to the
 * children's own definitions.
 */
#include "Game/Window/Hud/HeroInventoryWindow/InventoryWindow.h"

#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/WorldClient/WorldClient.h"

// The definition takes references into the four children, so it must stay declared after them:
// members are built in declaration order, whatever order this list has.
InventoryWindow::InventoryWindow(Hud& hud_, UseAbilityButtonSharedDef& sharedDef)
    : Window(kWindowName)
    , hud(hud_)
    , itemBar(hud_)
    , def(itemBar.GetDef(), goldSummaryWindow.GetGoldDef(), toggleShopWindowButton.GetDef(), useRecallButton.GetDef())
{
    AddChild(itemBar);
    AddChild(goldSummaryWindow);
    AddChild(toggleShopWindowButton);
    AddChild(useRecallButton);
    toggleShopWindowButton.SetActiveCallback(&isShopButtonActive);
    toggleShopWindowButton.SetPressedCallback(&shopPress);
    useRecallButton.SetHud(&hud);
    useRecallButton.SetSharedDef(&sharedDef);
    useRecallButton.SetAbilitySource(AbilityContext::Recall, -1);
    // Gives the children the client the HUD has now; a later change reaches them only through
    // another SetWorldClient call.
    SetWorldClient(hud.GetWorldClient());
}

InventoryWindow::~InventoryWindow()
{
    // The press callback stays: a button keeps its one press callback for life, and is gone
    // before anything could press it.
    toggleShopWindowButton.SetActiveCallback(nullptr);
    // The children are members, destroyed after this body but before the Window base, so they are
    // detached while they still exist.
    RemoveAllChildren();
}

void InventoryWindow::SetWorldClient(WorldClient* client)
{
    // The recall button is left out, as it was given the HUD instead.
    itemBar.SetWorldClient(client);
    goldSummaryWindow.SetWorldClient(client);
    toggleShopWindowButton.SetWorldClient(client);
}

WorldClient* InventoryWindow::GetWorldClient() const
{
    return hud.GetWorldClient();
}

void InventoryWindow::ShopPress::OnButtonPressed(Button& button, ButtonPressType)
{
    owner.OnShopButtonPressed(button);
}

void InventoryWindow::OnShopButtonPressed(const Window& button) const
{
    if (!ASSERT_AS(&button == &toggleShopWindowButton, "false"))
        return;
    hud.ToggleShop();
}

bool InventoryWindow::IsShopButtonActive(const Window& button) const
{
    if (!ASSERT_AS(&button == &toggleShopWindowButton, "false"))
        return false;
    // The client is asked of the HUD at each call, not kept here, so no client or no active player
    // simply gives an inactive button.
    WorldClient* client = GetWorldClient();
    Entity* player = client != nullptr ? client->GetActivePlayer().GetPlayer() : nullptr;
    if (player == nullptr || player->IPlayer() == nullptr)
        return false;
    return player->IPlayer()->items.CreateShopRangeQuery().IsInRange();
}

void InventoryWindow::Reset()
{
    // The glow lasts only until the button's next drawing if the player already owns an item then.
    toggleShopWindowButton.SetGlowing(true);
}

void InventoryWindow::FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const
{
    switch (query.Tip())
    {
    case UiTipType::HudOpenShopButton:
        query.SetHighlightArea(toggleShopWindowButton.Area(), &toggleShopWindowButton);
        break;
    case UiTipType::HudRecall:
        query.SetHighlightArea(useRecallButton.Area(), &useRecallButton);
        break;
    default:
        break;
    }
}

void InventoryWindow::RenderAbilityRangeUnderCursor(UserInterfaceAbilityDecals& decals, const Point& cursor) const
{
    const Entity* item = itemBar.ItemAtPoint(cursor);
    const Entity* itemAbility = item != nullptr && item->IItem() != nullptr ? item->IItem()->Ability() : nullptr;
    // An empty slot, or an item without an ability, draws nothing here and does not stop the
    // recall test below.
    if (itemAbility != nullptr)
        itemAbility->IAbility()->RenderRangeDecals(decals, false, false, false);
    const Entity* recall = useRecallButton.GetAbility();
    if (recall != nullptr && useRecallButton.Area().Contains(cursor))
        recall->IAbility()->RenderRangeDecals(decals, false, false, false);
}

void InventoryWindow::OnParentAreaChanged()
{
    ApplyLayout(def.layout);
}

void InventoryWindow::OnRender(const WindowRenderContext& context)
{
    if (context.painter == nullptr)
        return;
    const BrushState state = IsEnabled() ? BrushState::Normal : BrushState::Disabled;
    context.painter->PaintBrush(PaintBrush(Area(), WindowColor(), def.underlay.GetBrush(), static_cast<int32_t>(state),
                                           LayoutScale(), PaintBrush::kModeWithRotation));
}

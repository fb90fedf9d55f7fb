/*
 * Runs one quest item panel, with isRewardPanel choosing which kind of item it follows. A signal
 * only records the time of a pick-up; the render pass later turns that time into a frame of the
 * glow and clears it once the animation is over. The drop button calls back into the panel both
 * for its press and for its visibility. The player and the item are looked up through the client
 * on each call, so a changed client takes effect at once.
 */
#include "Game/Window/Hud/HeroBottomBar/HeroQuestItemPanel.h"

#include "Core/Render/Cursor.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Command/Type/DropQuestItemsCommand.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/ItemEnums.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Input/GameInputId.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

// def is declared after both buttons because it takes references to their definitions, which must
// exist by then; moving it above them would break this.
HeroQuestItemPanel::HeroQuestItemPanel(WorldClient* client, QuestItemButtonSharedDef& sharedDef_, bool isRewardPanel_)
    : ScreenPanel(kWindowName, def)
    , worldClient(client)
    , sharedDef(sharedDef_)
    , isRewardPanel(isRewardPanel_)
    , def(useItemButton.GetQuestButtonDef(), dropQuestItemButton.GetDef())
{
    // The two panels share one button class; the input id given here decides which item's ability
    // the button stands for.
    useItemButton.Bind(*this, static_cast<int32_t>(isRewardPanel ? GameInputId::UseQuestRewardItemAbility
                                                                 : GameInputId::UseQuestItemAbility));
    dropQuestItemButton.SetSimpleCard(GameInfoCardAnchorType::MainViewBottomLeft, GameInfoCardTitleType::Standard,
                                      static_cast<int32_t>(GameInputId::DropQuestItem));
    dropQuestItemButton.SetPressedCallback(&dropPressed);
    dropQuestItemButton.SetVisibleCallback(&isDropButtonVisible);
    AddChild(useItemButton);
    AddChild(dropQuestItemButton);
}

HeroQuestItemPanel::~HeroQuestItemPanel()
{
    // The press callback stays: a button keeps its one press callback for life, and goes before
    // anything could press it.
    dropQuestItemButton.SetVisibleCallback(nullptr);
    // The buttons are members of this class, so they leave the child list here, while they still
    // exist; the base's destructor runs only after they are gone.
    RemoveAllChildren();
}

void HeroQuestItemPanel::ConnectSlots()
{
    WatchSignals({GameSignalType::PlayerItemsChanged});
}

void HeroQuestItemPanel::DisconnectSlots()
{
    StopWatchingSignals();
}

void HeroQuestItemPanel::OnSignal(const GameSignal& signal)
{
    if (!ASSERT_AS(signal.Type() == GameSignalType::PlayerItemsChanged, "false"))
        return;
    // A slot of -1 tells of an item gone or moved; a slot tells of an item placed there.
    const ItemType kind = isRewardPanel ? ItemType::QuestReward : ItemType::Quest;
    // With slotIndex 0 and the quest kind, the quest panel starts its glow and the reward panel
    // ignores the signal; with slotIndex -1 neither reacts. A further pick-up during a glow
    // overwrites the start time, which plays the glow from its beginning again.
    if (signal.slotIndex != -1 && signal.itemsChangedKind == static_cast<int32_t>(kind))
        pickUpGlowStart = RealTime::GetSeconds();
}

Entity* HeroQuestItemPanel::ActivePlayer() const
{
    Entity* player = worldClient != nullptr ? worldClient->GetActivePlayer().GetPlayer() : nullptr;
    // An entity without its player part counts as no player, so Item can use IPlayer() without
    // testing it again.
    return player != nullptr && player->IPlayer() != nullptr ? player : nullptr;
}

Entity* HeroQuestItemPanel::Item() const
{
    const Entity* player = ActivePlayer();
    if (player == nullptr)
        return nullptr;
    const PlayerItems& items = player->IPlayer()->items;
    // Only the item at index 0 counts, taken from the list of the panel's own kind.
    return isRewardPanel ? items.questRewardItems.ItemAt(0) : items.questItems.ItemAt(0);
}

bool HeroQuestItemPanel::AreItemsEnabled() const
{
    const World* world = worldClient != nullptr ? worldClient->GetWorld() : nullptr;
    const WorldScript* script = world != nullptr ? world->GetScript() : nullptr;
    if (script == nullptr)
        return false;
    // A skirmish enables both panels, so it is tested first; the last-hit challenge then enables
    // the reward panel alone.
    if (script->GetSkirmishWorldScript() != nullptr)
        return true;
    return isRewardPanel && script->GetLastHitChallengeWorldScript() != nullptr;
}

bool HeroQuestItemPanel::IsLastHitChallenge() const
{
    const World* world = worldClient != nullptr ? worldClient->GetWorld() : nullptr;
    const WorldScript* script = world != nullptr ? world->GetScript() : nullptr;
    return script != nullptr && script->GetLastHitChallengeWorldScript() != nullptr;
}

void HeroQuestItemPanel::OnDropButtonPressed(Button& button, ButtonPressType)
{
    if (!ASSERT_AS(&button == &dropQuestItemButton, "false"))
        return;
    const Entity* player = ActivePlayer();
    // ActivePlayer gives a player only when there is a client, so worldClient can be used here
    // without a test of its own.
    if (player == nullptr || worldClient->GetWorld() == nullptr)
        return;
    // The command names the player by id and no single item or slot.
    DropQuestItemsCommand command;
    command.playerId = EntityReference(player->GetId());
    worldClient->SendCommand(command);
}

bool HeroQuestItemPanel::IsDropButtonVisible(const Window& window) const
{
    if (!ASSERT_AS(&window == &dropQuestItemButton, "false"))
        return false;
    // The reward panel never shows a drop button, and without a cursor nothing can be hovered.
    if (isRewardPanel || g_cursor == nullptr)
        return false;
    Point cursor;
    g_cursor->GetPosition(cursor.x, cursor.y);
    const Rect& area = Area();
    // The right and bottom edges are left out: with left 100 and right 200, x 100 is over the
    // panel and x 200 is not, so two panels that share an edge are never both hovered.
    const bool isOver =
        area.left <= cursor.x && cursor.x < area.right && area.top <= cursor.y && cursor.y < area.bottom;
    return isOver && Item() != nullptr;
}

void HeroQuestItemPanel::FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const
{
    if (isRewardPanel)
        return;
    switch (query.Tip())
    {
    case UiTipType::HudSiegeQuestItemIcon:
    case UiTipType::HudSiegeQuestRewardItemIcon:
        query.SetHighlightArea(useItemButton.Area(), &useItemButton);
        break;
    default:
        break;
    }
}

void HeroQuestItemPanel::OnRenderAfterChildren(const WindowRenderContext& context)
{
    ScreenPanel::OnRenderAfterChildren(context);
    // A negative start time means that no glow is playing.
    if (pickUpGlowStart < 0.0f)
        return;
    Brush* glow = def.itemPickUpGlowAnimation.GetFrameBrushSince(1, pickUpGlowStart, RealTime::GetSeconds());
    // Having no frame ends the glow, and the reset to -1 makes later passes leave at the check
    // above. This comes before the painter test, so a finished glow is cleared even in a pass
    // without a painter.
    if (glow == nullptr)
    {
        pickUpGlowStart = -1.0f;
        return;
    }
    if (context.painter == nullptr)
        return;
    const float scale = LayoutScale();
    // White leaves the frame's colours as they are, while the panel's alpha makes the glow fade
    // together with the panel.
    context.painter->PaintBrush(
        PaintBrush(def.itemPickUpGlowLayout.CalculateArea(Area(), scale), Color(1.0f, 1.0f, 1.0f, Alpha()), glow,
                   static_cast<int32_t>(BrushState::Normal), scale, PaintBrush::kModeWithRotation));
}

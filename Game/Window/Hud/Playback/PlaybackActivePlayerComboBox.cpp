/*
 * Lists the seats of the client's world that hold a player and keeps the selection and the
 * client's active player in step, both ways. A row's data is its seat index, which PlayerOfItem
 * turns back into the player for text and icon and OnSelectionChanged hands to the client. Signals
 * rebuild the rows or move the selection, with isFollowingClient raised meanwhile.
 */
#include "Game/Window/Hud/Playback/PlaybackActivePlayerComboBox.h"

#include "Core/Utility/Output.h"
#include "Core/Window/ListBoxItem.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/Playback/PlaybackTarget.h"
#include "Game/World/World.h"
#include "Game/World/WorldPlayers.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"

PlaybackActivePlayerComboBox::PlaybackActivePlayerComboBox(const Hud& hud_)
    : ScreenComboBox(kWindowName)
    , hud(hud_)
{
}

PlaybackActivePlayerComboBox::~PlaybackActivePlayerComboBox() = default;

Entity* PlaybackActivePlayerComboBox::PlayerOfItem(int32_t playerIndex) const
{
    const World* world = PlaybackTarget::ClientWorld(hud);
    if (world == nullptr)
        return nullptr;
    if (!ASSERT_AS(playerIndex >= 0 && playerIndex < WorldPlayers::kMaxPlayerCount, "players.IsIndexValid(i)"))
        return nullptr;
    Entity* player = world->Players().GetPlayer(playerIndex);
    ASSERT_AS(player != nullptr, "player != NULL");
    return player;
}

void PlaybackActivePlayerComboBox::OnSelectionChanged()
{
    WorldClient* client = PlaybackTarget::Client(hud);
    // Without the flag test, a selection moved by RefreshItems or SelectActivePlayer could be sent
    // back to the client as a new choice.
    if (isFollowingClient || client == nullptr || !Popup().HasSelectedItem())
        return;
    // The client's own check makes a choice of the player already active change nothing.
    client->GetActivePlayer().SetActivePlayer(Popup().SelectedItemData(), true);
}

const char* PlaybackActivePlayerComboBox::GetItemText(const ComboBoxItemRenderRecord& record)
{
    const Entity* player = PlayerOfItem(record.data);
    return player != nullptr ? player->IPlayer()->name.GetBuffer() : "";
}

Brush* PlaybackActivePlayerComboBox::GetItemIcon(const ComboBoxItemRenderRecord& record)
{
    const Entity* player = PlayerOfItem(record.data);
    if (player == nullptr)
        return nullptr;
    const Entity* hero = player->IPlayer()->avatar.Hero();
    if (!ASSERT_AS(hero != nullptr, "hero != NULL"))
        return nullptr;
    return hero->IUnit()->ui.GetMiniMapIcon();
}

void PlaybackActivePlayerComboBox::OnSignal(const GameSignal& signal)
{
    switch (signal.Type())
    {
    case GameSignalType::GameStarted:
        RefreshItems();
        break;
    case GameSignalType::ActivePlayerChanged:
        SelectActivePlayer();
        break;
    default:
        // Only the two signals above are expected, so the slot must not be connected to others.
        ASSERT(false);
        break;
    }
}

void PlaybackActivePlayerComboBox::RefreshItems()
{
    isFollowingClient = true;
    ListBox& list = Popup();
    if (list.ItemCount() > 0)
    {
        // The selection is dropped first, so that it does not refer to a row being removed.
        list.SelectIndex(-1);
        list.ClearItems();
    }
    const World* world = PlaybackTarget::ClientWorld(hud);
    if (world != nullptr)
    {
        for (int32_t i = 0; i < WorldPlayers::kMaxPlayerCount; ++i)
        {
            // Empty seats leave no gap: players in seats 0, 2 and 5 make rows 0, 1 and 2 with the
            // data 0, 2 and 5.
            if (world->Players().GetPlayer(i) != nullptr)
                list.AddItem(i);
        }
    }
    isFollowingClient = false;
    // Comes after the rows are complete, as it looks the player up among them. It raises and
    // lowers the flag itself, and the flag is no counter, so it must not be called in the middle
    // of the rebuild.
    SelectActivePlayer();
}

void PlaybackActivePlayerComboBox::SelectActivePlayer()
{
    WorldClient* client = PlaybackTarget::Client(hud);
    const int32_t playerIndex = client != nullptr ? client->GetActivePlayer().PlayerIndex() : -1;
    isFollowingClient = true;
    // Seat and row numbers differ once a seat is empty, hence the search by data; -1 clears the
    // selection.
    Popup().SelectIndex(playerIndex != -1 ? Popup().FindItemIndex(playerIndex) : -1);
    isFollowingClient = false;
}

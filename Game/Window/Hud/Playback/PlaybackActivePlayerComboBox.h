// The replay's choice of whose eyes it is seen through ("PlaybackActivePlayerComboBox"): one row
// per seat of the client's world that holds a player, in seat order, named by the player with its
// hero's minimap icon. Choosing a row makes that player the client's active player and moves the
// camera to its hero; the selection follows the active player however it changes (signal 41) and
// the rows are made again whenever the world's players are set up (signal 4).
#pragma once

#include "Game/Core/GameSlot.h"
#include "Game/Window/Screen/ScreenComboBox.h"

#include <cstdint>

class Entity;
class Hud;

class PlaybackActivePlayerComboBox : public ScreenComboBox, public GameSlot
{
public:
    static constexpr const char* kWindowName = "PlaybackActivePlayerComboBox";

    explicit PlaybackActivePlayerComboBox(const Hud& hud);
    ~PlaybackActivePlayerComboBox() override;
    PlaybackActivePlayerComboBox(const PlaybackActivePlayerComboBox&) = delete;
    PlaybackActivePlayerComboBox& operator=(const PlaybackActivePlayerComboBox&) = delete;

    void OnSelectionChanged() override;
    const char* GetItemText(const ComboBoxItemRenderRecord& record) override;
    Brush* GetItemIcon(const ComboBoxItemRenderRecord& record) override;

    // GameSignal: 4 makes the rows again, 41 moves the selection.
    void OnSignal(const GameSignal& signal) override;

    // The rows again, one per seat holding a player, and the selection on the active player.
    void RefreshItems();
    // The row of the active player, or none.
    void SelectActivePlayer();

private:
    // The client world's player of the seat; reported and null outside 0..15 or for an empty seat.
    Entity* PlayerOfItem(int32_t playerIndex) const;

    const Hud& hud;
    // While the rows or the selection are changed from the client's side, so that the change is
    // not taken for the viewer's choice.
    bool isFollowingClient = false;
};

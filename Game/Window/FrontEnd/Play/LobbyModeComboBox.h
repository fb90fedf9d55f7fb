// The drop-down list of lobby modes ("LobbyModeComboBox"): one item per Qor::LobbyMode, OpenPick
// then BlindPick, each item's data its mode and its text the world constants' name of that mode
// ("lobbyModeNames"); BlindPick is selected once it is filled. Its owner fills it once the style
// definitions are read, since each item's height is measured with its style when it is added. The
// LAN page and the custom-game set-up hold one. An item whose data names no mode, or a list drawn
// before the constants load, shows an empty text. Main thread only.
#pragma once

#include "Game/ServiceRecords/QorEnums.h"
#include "Game/Window/Screen/ScreenComboBox.h"

class LobbyModeComboBox : public ScreenComboBox
{
public:
    static constexpr const char* kWindowName = "LobbyModeComboBox";

    LobbyModeComboBox();
    ~LobbyModeComboBox() override;
    LobbyModeComboBox(const LobbyModeComboBox&) = delete;
    LobbyModeComboBox& operator=(const LobbyModeComboBox&) = delete;

    // The modes in their order, BlindPick selected; once, later calls change nothing.
    void Fill();
    // The selected mode; Invalid (-1) when nothing is selected.
    Qor::LobbyMode SelectedLobbyMode() const;
    // The name of the mode of an item's data; empty outside the modes or without the constants.
    static const char* LobbyModeName(int32_t data);

    const char* GetItemText(const ComboBoxItemRenderRecord& record) override;
};

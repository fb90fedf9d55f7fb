/*
 * Fills a drop-down list with one item per lobby mode, the mode's number being the item's data,
 * and turns that number back into a mode or its name on request.
 */
#include "Game/Window/FrontEnd/Play/LobbyModeComboBox.h"

#include "Game/World/WorldConst.h"

LobbyModeComboBox::LobbyModeComboBox()
    : ScreenComboBox(kWindowName)
{
}

LobbyModeComboBox::~LobbyModeComboBox() = default;

void LobbyModeComboBox::Fill()
{
    if (Popup().ItemCount() != 0)
        return;
    for (int32_t i = 0; i < Qor::kLobbyModeCount; ++i)
        Popup().AddItem(i);
    Popup().SelectIndex(static_cast<int32_t>(Qor::LobbyMode::BlindPick));
}

Qor::LobbyMode LobbyModeComboBox::SelectedLobbyMode() const
{
    if (!Popup().HasSelectedItem())
        return Qor::LobbyMode::Invalid;
    return static_cast<Qor::LobbyMode>(Popup().SelectedItemData());
}

const char* LobbyModeComboBox::LobbyModeName(int32_t data)
{
    // The bounds are tested before the number indexes the names, so Invalid (-1) gives the empty
    // text.
    if (g_worldConst == nullptr || data < 0 || data >= Qor::kLobbyModeCount)
        return "";
    return g_worldConst->userInterface.lobbyModeNames[data].GetText();
}

const char* LobbyModeComboBox::GetItemText(const ComboBoxItemRenderRecord& record)
{
    return LobbyModeName(record.data);
}

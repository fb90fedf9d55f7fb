// The lobby-mode list on the shipped world constants, styles and English strings: empty until filled,
// then OpenPick and BlindPick, BlindPick selected, each item named by "lobbyModeNames", data outside
// the modes named by nothing; filling again changes nothing.
#include "Game/Window/FrontEnd/Play/LobbyModeComboBox.h"

#include "Core/String/StringId.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/ShippedGameWindows.h"

#include <gtest/gtest.h>

#include <string>

TEST(LobbyModeComboBoxTest, ItListsBothModesWithTheirShippedNamesAndSelectsBlindPick)
{
    // Declaration order counts here: the definitions are loaded and the string table is filled
    // before the box exists, and UnregisterDefs at the end runs while the library and its
    // definitions are still alive.
    ScopedWorldSystems world;
    ShippedGameWindows windows;
    windows.library.RegisterDefs(windows.defs);
    windows.defs.LoadAllDefs();
    ScopedStringSystem strings;
    strings.LoadTable(ShippedEnglishStrings());
    LobbyModeComboBox box;
    // Has to come before Fill, which measures the items with this style.
    box.GetDef().style.SetName("Default");
    EXPECT_STREQ(box.Name(), "LobbyModeComboBox");
    EXPECT_EQ(box.Popup().ItemCount(), 0) << "its items are measured with its style";
    box.Fill();
    // The second call must not append: the count below stays at the number of modes, not twice
    // that.
    box.Fill();
    ASSERT_EQ(box.Popup().ItemCount(), Qor::kLobbyModeCount);
    EXPECT_EQ(box.SelectedLobbyMode(), Qor::LobbyMode::BlindPick);
    const struct
    {
        int32_t data;
        const char* nameId;
    } cases[] = {{0, "LobbyMode_Name_OpenPick"}, {1, "LobbyMode_Name_BlindPick"}};
    for (const auto& c : cases)
    {
        const std::string expected = StringId(c.nameId).GetText();
        // Without this check, a missing string would let two empty names pass as equal.
        EXPECT_FALSE(expected.empty()) << c.nameId;
        EXPECT_EQ(LobbyModeComboBox::LobbyModeName(c.data), expected) << c.data;
        ComboBoxItemRenderRecord record;
        record.data = c.data;
        EXPECT_EQ(box.GetItemText(record), expected) << c.data;
    }
    // One side is made a string so that the texts are compared and not the pointers.
    EXPECT_NE(std::string(LobbyModeComboBox::LobbyModeName(0)), LobbyModeComboBox::LobbyModeName(1));
    // -1 and 2 lie just outside the valid data 0 and 1.
    for (const int32_t outside : {-1, 2, 99})
        EXPECT_STREQ(LobbyModeComboBox::LobbyModeName(outside), "") << outside;
    box.Popup().SelectIndex(0);
    EXPECT_EQ(box.SelectedLobbyMode(), Qor::LobbyMode::OpenPick);
    // Index -1 clears the selection, which reads back as Invalid and not as the last mode picked.
    box.Popup().SelectIndex(-1);
    EXPECT_EQ(box.SelectedLobbyMode(), Qor::LobbyMode::Invalid);
    windows.library.UnregisterDefs();
}

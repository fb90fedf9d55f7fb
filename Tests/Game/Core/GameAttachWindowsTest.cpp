// The game object's windows over the shipped window definitions: the definitions are read before
// the windows join the root window, so attaching them must tell the windows that finish their
// looks from the definitions (the shop's section titles take their shared look there).
#include "Core/Window/WindowLayout.h"
#include "Game/Core/Game.h"
#include "Game/Entity/Item/ItemEnums.h"
#include "Game/Qor/QorSlots.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/ShopWindow/ShopSectionTitlePanel.h"
#include "Game/Window/Hud/ShopWindow/ShopWindow.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/ShippedGameWindows.h"
#include "Support/StressTestGame.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
class GameAttachWindowsTest : public testing::Test
{
protected:
    GameAttachWindowsTest()
    {
        strings.LoadTable(ShippedEnglishStrings());
        game.game->RegisterWindowDefs();
    }
    ~GameAttachWindowsTest() override { game.game->UnregisterWindowDefs(); }

    // The front end hears the online service's signals once attached.
    QorSlots qorSlots;
    ScopedGlobal<QorSlots> qorSlotsGlobal{g_qorSlots, &qorSlots};
    StressTestGame game;
    ScopedGlobal<Game> gameGlobal{g_game, game.game.get()};
    ScopedStringSystem strings;
    ShippedGameWindows windows;
};
} // namespace

TEST_F(GameAttachWindowsTest, TheShopsSectionTitlesTakeTheirSharedLooksOnceTheWindowsAreAttached)
{
    ShopWindow& shop = game.game->GetHud().GetShopWindow();
    {
        OutputCapture capture;
        game.game->AttachWindows();
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
    }
    for (int32_t group = 0; group < kItemTraitGroupCount; ++group)
    {
        SCOPED_TRACE(group);
        const ShopSectionTitlePanelCommonDef& look = shop.GetTraitGroupTitle(group).commonDef;
        EXPECT_TRUE(look.iconLayout.isValid) << "the icon would cover the whole strip";
        EXPECT_TRUE(look.titleLayout.isValid);
        EXPECT_FALSE(look.underlay.IsEmpty());
    }
    for (ShopSectionTitlePanel* title : {&shop.GetUpgradeTitle(), &shop.GetInventoryTitle()})
    {
        EXPECT_TRUE(title->commonDef.iconLayout.isValid);
        EXPECT_TRUE(title->commonDef.titleLayout.isValid);
    }
    game.game->DetachWindows();
}

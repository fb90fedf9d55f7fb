/*
 * Ties the window's own layout and underlay to four definitions that its children own, and carries
 * them all through one Visit. The constructor only binds references, so reading fills the
 * children's definitions in place.
 */
#include "Game/Window/Hud/HeroInventoryWindow/InventoryWindowDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Hud/GoldSummaryWindowDef.h"
#include "Game/Window/Hud/ItemBarDef.h"
#include "Game/Window/Screen/ScreenButtonDef.h"

InventoryWindowDef::InventoryWindowDef(ItemBarDef& itemBar_, GoldSummaryWindowDef& goldSummaryWindow_,
                                       ScreenButtonDef& toggleShopWindowButton_, ScreenButtonDef& useRecallButton_)
    : itemBar(itemBar_)
    , goldSummaryWindow(goldSummaryWindow_)
    , toggleShopWindowButton(toggleShopWindowButton_)
    , useRecallButton(useRecallButton_)
{
}

// Visit is a private template whose body stands only in this source, so the code that instantiates
// it belongs here too.
DEFINE_READ_WRITE_THROUGH_VISIT(InventoryWindowDef)

template <typename Io>
void InventoryWindowDef::Visit(Io& io)
{
    io.Object("layout", layout);
    io.Field("underlay", underlay);
    io.Object("itemBar", itemBar);
    io.Object("goldSummaryWindow", goldSummaryWindow);
    io.Object("toggleShopWindowButton", toggleShopWindowButton);
    io.Object("useRecallButton", useRecallButton);
}

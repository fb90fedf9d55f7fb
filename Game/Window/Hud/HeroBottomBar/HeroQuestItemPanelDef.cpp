/*
 * Reads and writes the panel's keys and the glow's settings, then passes on to the two buttons'
 * definitions through the references given at construction.
 */
#include "Game/Window/Hud/HeroBottomBar/HeroQuestItemPanelDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Screen/ScreenButtonDef.h"

HeroQuestItemPanelDef::HeroQuestItemPanelDef(ScreenButtonDef& useItemButton_, ScreenButtonDef& dropItemButton_)
    : useItemButton(useItemButton_)
    , dropItemButton(dropItemButton_)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(HeroQuestItemPanelDef)

template <typename Io>
void HeroQuestItemPanelDef::Visit(Io& io)
{
    VisitPanelKeys(io);
    io.Object("itemPickUpGlowLayout", itemPickUpGlowLayout);
    io.Field("itemPickUpGlowAnimation", itemPickUpGlowAnimation);
    // Fills the button's own definition in place; no copy is kept here.
    io.Object("useItemButton", useItemButton);
    io.Object("dropItemButton", dropItemButton);
}

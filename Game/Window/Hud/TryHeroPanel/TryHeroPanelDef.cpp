/*
 * Passes the panel's keys and the three button definitions through one visit for reading and
 * writing, so a key added to Visit takes part in both.
 */
#include "Game/Window/Hud/TryHeroPanel/TryHeroPanelDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Screen/ScreenButtonDef.h"

TryHeroPanelDef::TryHeroPanelDef(ScreenButtonDef& gainHeroLevelButton_, ScreenButtonDef& resetHeroButton_,
                                 ScreenButtonDef& toggleDayNightStateButton_)
    : gainHeroLevelButton(gainHeroLevelButton_)
    , resetHeroButton(resetHeroButton_)
    , toggleDayNightStateButton(toggleDayNightStateButton_)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(TryHeroPanelDef)

template <typename Io>
void TryHeroPanelDef::Visit(Io& io)
{
    // The inherited keys come before the buttons; changing the order of these calls changes the
    // order for both directions.
    VisitPanelKeys(io);
    io.Object("gainHeroLevelButton", gainHeroLevelButton);
    io.Object("resetHeroButton", resetHeroButton);
    io.Object("toggleDayNightStateButton", toggleDayNightStateButton);
}

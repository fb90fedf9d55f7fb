/*
 * Reads and writes the row's slide settings, the look its buttons share and then the definitions
 * of the buttons' panel and of each button. Those last ones belong to others and are filled in
 * place through the reference and pointers given at construction.
 */
#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelsPanelDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/FixedString.h"

IncreaseAbilityLevelsPanelDef::IncreaseAbilityLevelsPanelDef(ScreenPanelDef& buttonsPanel_,
                                                             const FixedArray<ScreenPanelDef*, kButtonCount>& buttons_)
    : buttonsPanel(buttonsPanel_)
    , buttons(buttons_)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(IncreaseAbilityLevelsPanelDef)

template <typename Io>
void IncreaseAbilityLevelsPanelDef::Visit(Io& io)
{
    VisitPanelKeys(io);
    io.Float("animationDuration", animationDuration);
    io.Object("buttonsPanelOpenLayout", buttonsPanelOpenLayout);
    io.Int("closedVerticalOffset", closedVerticalOffset);
    io.Object("increaseAbilityLevelButtonSharedDef", increaseAbilityLevelButtonSharedDef);
    io.Object("buttonsPanel", buttonsPanel);
    for (int32_t i = 0; i < kButtonCount; ++i)
    {
        // Each button has a key of its own, numbered from 0 in array order: i = 2 gives
        // "increaseHeroAbilityLevelButton2", whose 31 characters fit the string.
        FixedString<48> key;
        key.Format("increaseHeroAbilityLevelButton%d", i);
        io.Object(key, *buttons[i]);
    }
}

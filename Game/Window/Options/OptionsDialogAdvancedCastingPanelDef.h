// The advanced-casting page's definition: the panel's keys, then "abilityListBox", the casting
// list's definition. The list owns its own; this names it.
#pragma once

#include "Game/Window/Options/AdvancedCastingAbilityListBoxDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class OptionsDialogAdvancedCastingPanelDef : public ScreenPanelDef
{
public:
    explicit OptionsDialogAdvancedCastingPanelDef(AdvancedCastingAbilityListBoxDef& abilityListBox_)
        : abilityListBox(abilityListBox_)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("abilityListBox", abilityListBox);
    }

    AdvancedCastingAbilityListBoxDef& abilityListBox;
};

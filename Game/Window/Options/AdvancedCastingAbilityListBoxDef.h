// The advanced casting list's definition: the styled list box's "layout" and "style", then
// "groupPanelTemplate", the group definition every group copies. The list box and its template own
// theirs; this names them.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Options/AdvancedCastingAbilityListBoxGroupPanelDef.h"
#include "Game/Window/Screen/ScreenListBoxDef.h"

class AdvancedCastingAbilityListBoxDef : public Archivable
{
public:
    AdvancedCastingAbilityListBoxDef(ScreenListBoxDef& listBox_,
                                     AdvancedCastingAbilityListBoxGroupPanelDef& groupPanelTemplate_)
        : listBox(listBox_)
        , groupPanelTemplate(groupPanelTemplate_)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        listBox.Visit(io);
        io.Object("groupPanelTemplate", groupPanelTemplate);
    }

    ScreenListBoxDef& listBox;
    AdvancedCastingAbilityListBoxGroupPanelDef& groupPanelTemplate;
};

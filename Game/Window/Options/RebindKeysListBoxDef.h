// The key-binding list's definition: the styled list box's "layout" and "style", then
// "keybindGroupPanelSharedDef", the geometry every group shares, and "templateKeybindGroupPanel",
// the group panel definition every group copies. The list box and its template own theirs; this
// names them and holds the shared geometry.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Options/KeybindGroupPanelDef.h"
#include "Game/Window/Options/KeybindGroupPanelSharedDef.h"
#include "Game/Window/Screen/ScreenListBoxDef.h"

class RebindKeysListBoxDef : public Archivable
{
public:
    RebindKeysListBoxDef(ScreenListBoxDef& listBox_, KeybindGroupPanelDef& templateGroupPanel_)
        : listBox(listBox_)
        , templateGroupPanel(templateGroupPanel_)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        listBox.Visit(io);
        io.Object("keybindGroupPanelSharedDef", sharedDef);
        io.Object("templateKeybindGroupPanel", templateGroupPanel);
    }

    ScreenListBoxDef& listBox;
    KeybindGroupPanelDef& templateGroupPanel;
    KeybindGroupPanelSharedDef sharedDef;
};

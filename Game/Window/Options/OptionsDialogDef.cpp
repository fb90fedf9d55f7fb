/*
 * Reads and writes the whole dialog through one Visit, so both directions share the same keys in
 * the same order. The definitions are held by reference, so the objects named here must outlive
 * this one.
 */
#include "Game/Window/Options/OptionsDialogDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Options/OptionsDialogKeyBindPanelDef.h"
#include "Game/Window/Options/OptionsDialogNavigationPanelDef.h"
#include "Game/Window/Screen/ScreenButtonDef.h"
#include "Game/Window/Screen/ScreenModalDialogDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(OptionsDialogDef)

OptionsDialogDef::OptionsDialogDef(ScreenModalDialogDef& dialog_, const Children& children_)
    : dialog(dialog_)
    , children(children_)
{
}

template <typename Io>
void OptionsDialogDef::Visit(Io& io)
{
    // The modal dialog's keys go at this object's own level, whereas each child below becomes a
    // nested object under its key.
    dialog.Visit(io);
    io.Object("navPanel", children.navPanel);
    io.Object("graphicsPanel", children.graphicsPanel);
    io.Object("soundPanel", children.soundPanel);
    io.Object("controlsPanel", children.controlsPanel);
    io.Object("keyBindPanel", children.keyBindPanel);
    io.Object("advancedCastingPanel", children.advancedCastingPanel);
    io.Object("interfacePanel", children.interfacePanel);
    io.Object("communicationPanel", children.communicationPanel);
    io.Object("languagePanel", children.languagePanel);
    io.Object("restoreDefaultsButton", children.restoreDefaultsButton);
    io.Object("cancelButton", children.cancelButton);
}

/*
 * Visits the dialog definition directly instead of as a keyed object, so the modal dialog's keys
 * sit at the same level as the two panel objects that follow them.
 */
#include "Game/Window/FrontEnd/MenuDialogDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/FrontEnd/FrontEndPanelDef.h"
#include "Game/Window/FrontEnd/InGamePanelDef.h"
#include "Game/Window/Screen/ScreenModalDialogDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(MenuDialogDef)

MenuDialogDef::MenuDialogDef(ScreenModalDialogDef& dialog_, FrontEndPanelDef& frontEndPanel_,
                             InGamePanelDef& inGamePanel_)
    : dialog(dialog_)
    , frontEndPanel(frontEndPanel_)
    , inGamePanel(inGamePanel_)
{
}

template <typename Io>
void MenuDialogDef::Visit(Io& io)
{
    dialog.Visit(io);
    io.Object("frontEndPanel", frontEndPanel);
    io.Object("inGamePanel", inGamePanel);
}

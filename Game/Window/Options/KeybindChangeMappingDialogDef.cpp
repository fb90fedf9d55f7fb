/*
 * Reads and writes the dialog's definition through a single Visit, so both directions share the
 * same keys in the same order. The constructor only binds references, so reading fills the
 * definitions of the dialog and its child windows in place. Those objects must therefore outlive
 * this one.
 */
#include "Game/Window/Options/KeybindChangeMappingDialogDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Screen/ScreenButtonDef.h"
#include "Game/Window/Screen/ScreenLabelDef.h"
#include "Game/Window/Screen/ScreenModalDialogDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(KeybindChangeMappingDialogDef)

KeybindChangeMappingDialogDef::KeybindChangeMappingDialogDef(
    ScreenModalDialogDef& dialog_, ScreenLabelDef& instructionsLabel_, ScreenLabelDef& hasDuplicatesLabel_,
    ScreenButtonDef& keepDuplicatesButton_, ScreenButtonDef& clearDuplicatesButton_, ScreenButtonDef& cancelButton_)
    : dialog(dialog_)
    , instructionsLabel(instructionsLabel_)
    , hasDuplicatesLabel(hasDuplicatesLabel_)
    , keepDuplicatesButton(keepDuplicatesButton_)
    , clearDuplicatesButton(clearDuplicatesButton_)
    , cancelButton(cancelButton_)
{
}

template <typename Io>
void KeybindChangeMappingDialogDef::Visit(Io& io)
{
    // Visited directly, not as a nested object: the modal dialog's keys sit at the same level as
    // the ones below.
    dialog.Visit(io);
    io.Object("instructionsLabel", instructionsLabel);
    io.Object("hasDuplicatesLabel", hasDuplicatesLabel);
    io.Object("keepDuplicatesButton", keepDuplicatesButton);
    io.Object("clearDuplicatesButton", clearDuplicatesButton);
    io.Object("cancelButton", cancelButton);
    // These four texts are held here by value; the entries above go through references.
    io.Field("instructionsFormat", instructionsFormat);
    io.Field("hasOneDuplicateFormat", hasOneDuplicateFormat);
    io.Field("hasTwoDuplicatesFormat", hasTwoDuplicatesFormat);
    io.Field("hasManyDuplicatesFormat", hasManyDuplicatesFormat);
}

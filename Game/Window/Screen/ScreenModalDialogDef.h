// A modal dialog's definition: "style" (a ModalDialog style), "dialogFrameLayout" and "titleText",
// each of the last two unless the dialog leaves it out; the dialog's own layout is set by code.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringId.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Screen/ScreenComponentDef.h"

class ScreenModalDialogDef : public ScreenComponentDef
{
public:
    ScreenModalDialogDef()
        : ScreenComponentDef(ScreenStyleComponentType::ModalDialog)
    {
        isLayoutSetByCode = true;
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitComponentKeys(io);
        if (!omitDialogFrameLayoutKey)
            io.Object("dialogFrameLayout", dialogFrameLayout);
        if (!omitTitleTextKey)
            io.Field("titleText", titleText);
    }

    // Set by a derived dialog before the definition is read.
    bool omitDialogFrameLayoutKey = false;
    bool omitTitleTextKey = false;
    WindowLayout dialogFrameLayout;
    StringId titleText;
};

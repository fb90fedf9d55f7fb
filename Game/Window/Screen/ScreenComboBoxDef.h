// A styled combo box's definition: "layout" (unless set by code) and "style" (a ComboBox style).
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Screen/ScreenComponentDef.h"

class ScreenComboBoxDef : public ScreenComponentDef
{
public:
    ScreenComboBoxDef()
        : ScreenComponentDef(ScreenStyleComponentType::ComboBox)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitComponentKeys(io);
    }
};

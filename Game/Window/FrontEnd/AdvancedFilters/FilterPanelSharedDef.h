// How every filter of a group is laid out and styled: its label's layout and Label style, and its
// check box's layout and CheckBox style. Held by the group's definition.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Screen/ScreenStyle.h"

class FilterPanelSharedDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("labelLayout", labelLayout);
        io.Field("labelStyle", labelStyle);
        io.Object("checkboxLayout", checkboxLayout);
        io.Field("checkboxStyle", checkboxStyle);
    }

    WindowLayout labelLayout;
    ScreenStyle labelStyle{ScreenStyleComponentType::Label};
    WindowLayout checkboxLayout;
    ScreenStyle checkboxStyle{ScreenStyleComponentType::CheckBox};
};

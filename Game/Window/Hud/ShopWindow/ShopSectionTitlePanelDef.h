// One shop section title strip's definition: "layout", its "icon" and "titleText", the last only
// while no title callback gives the text.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"
#include "Game/Window/Screen/ScreenComponentDef.h"

class ShopSectionTitlePanelDef : public ScreenComponentDef
{
public:
    ShopSectionTitlePanelDef()
        : ScreenComponentDef(ScreenStyleComponentType::None)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitComponentKeys(io);
        io.Field("icon", icon);
        if (!hasTitleTextCallback)
            io.Field("titleText", titleText);
    }

    // Set by the owner before the definition is read: the title then comes from its callback.
    bool hasTitleTextCallback = false;
    BrushId icon;
    StringId titleText;
};

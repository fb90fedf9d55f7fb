// What every tile of the shop's grid shares ("itemSharedDef"): the "underlay", "overlay" and
// "selectedOverlay" brushes, where the icon, the selected overlay and the cost sit, the cost's font
// and the cost text of an upgrade transformation.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"

class ItemShopGridBoxItemDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("underlay", underlay);
        io.Field("overlay", overlay);
        io.Field("selectedOverlay", selectedOverlay);
        io.Object("iconLayout", iconLayout);
        io.Object("selectedOverlayLayout", selectedOverlayLayout);
        io.Object("costLayout", costLayout);
        io.Object("costFont", costFont);
        io.Field("upgradeTransformationCostText", upgradeTransformationCostText);
    }

    BrushId underlay;
    BrushId overlay;
    BrushId selectedOverlay;
    WindowLayout iconLayout;
    WindowLayout selectedOverlayLayout;
    WindowLayout costLayout;
    FontRef costFont;
    StringId upgradeTransformationCostText;
};

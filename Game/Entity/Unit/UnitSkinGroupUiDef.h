// The artwork of a skin group: its display name and the icons and painting the store, the hero
// selection and the overview show for it. All empty by default.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"

class UnitSkinGroupUiDef : public Archivable
{
public:
    // "name", "storeIcon", "smallWideIcon", "largeWideIcon", "overviewIcon", "selectionIcon",
    // "overviewPainting".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    StringId name;
    BrushId storeIcon;
    BrushId smallWideIcon;
    BrushId largeWideIcon;
    BrushId overviewIcon;
    BrushId selectionIcon;
    BrushId overviewPainting;

private:
    template <typename Io>
    void Visit(Io& io);
};

// A multi-layout panel's definition, in place of the panel's keys: "layoutDataCount", then that many
// "data" objects. A count the file cannot hold is refused by the archive, and a list the archive
// failed in is not kept half read.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Window/Screen/MultiLayoutData.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class MultiLayoutScreenPanelDef : public ScreenPanelDef
{
public:
    MultiLayoutScreenPanelDef()
    {
        isLayoutSetByCode = true;
        omitUnderlayKey = true;
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.DynamicList("layoutDataCount", "data", layouts);
        if constexpr (Io::IsReading())
        {
            if (io.archive.HasFailed())
                layouts.Clear();
        }
    }

    DynamicVector<MultiLayoutData> layouts;
};

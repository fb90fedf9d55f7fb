// One statistic window's definition: the panel's keys, then its "icon" and the texts of its card,
// "heroToolTipName" and "heroToolTipDesc".
#pragma once

#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class ActivePlayerStatisticWindowDef : public ScreenPanelDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Field("icon", icon);
        io.Field("heroToolTipName", heroToolTipName);
        io.Field("heroToolTipDesc", heroToolTipDesc);
    }

    BrushId icon;
    StringId heroToolTipName;
    StringId heroToolTipDesc;
};

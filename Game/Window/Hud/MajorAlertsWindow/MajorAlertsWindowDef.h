// The major alerts window's definition, the root of "Hud-MajorAlertsWindow": its place ("layout"),
// the fonts of the main and the sub text ("mainTextFont", "subTextFont") and one alert definition
// for each alert type, in the types' order, labelled with the type's name and "Data".
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/FixedString.h"
#include "Core/Type/FixedArray.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowDef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertDef.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertType.h"

class MajorAlertsWindowDef : public WindowDef, public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("layout", layout);
        io.Object("mainTextFont", mainTextFont);
        io.Object("subTextFont", subTextFont);
        for (int32_t i = 0; i < kMajorAlertTypeCount; ++i)
        {
            FixedString<64> label;
            label.Format("%sData", ToString(static_cast<MajorAlertType>(i)));
            io.Object(label.GetBuffer(), alerts[i]);
        }
    }

    WindowLayout layout;
    FontRef mainTextFont;
    FontRef subTextFont;
    // By MajorAlertType.
    FixedArray<MajorAlertDef, kMajorAlertTypeCount> alerts;
};

// The look of one attribute row of the hero overview ("attributePanelSharedDef"): the icon's
// place, the name's place, format and font, the main and the second value's places, the values'
// font, and their colour when a value is the highest of the players compared and otherwise.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Color.h"
#include "Core/String/StringId.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"

class HeroAttributePanelSharedDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("iconLayout", iconLayout);
        io.Object("labelLayout", labelLayout);
        io.Field("labelFormat", labelFormat);
        io.Object("labelFont", labelFont);
        io.Object("valueLayout", valueLayout);
        io.Object("childValueLayout", childValueLayout);
        io.Object("valueFont", valueFont);
        io.Color("highestValueColor", highestValueColor);
        io.Color("lowestValueColor", lowestValueColor);
    }

    WindowLayout iconLayout;
    WindowLayout labelLayout;
    StringId labelFormat;
    FontRef labelFont;
    WindowLayout valueLayout;
    WindowLayout childValueLayout;
    FontRef valueFont;
    Color highestValueColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color lowestValueColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
};

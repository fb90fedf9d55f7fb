// A styled toggle box's definition: "layout" (unless set by code), "style" (a ToggleBox style),
// then "labelText" and "labelWidth" (unscaled pixels) only for a toggle box with a label, then
// "simpleCardDef" only for one with a simple card. The toggle box sets both flags before its
// definition is first read.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringId.h"
#include "Game/Window/InfoCard/SimpleCardDef.h"
#include "Game/Window/Screen/ScreenComponentDef.h"

#include <cstdint>

class ScreenToggleBoxDef : public ScreenComponentDef
{
public:
    ScreenToggleBoxDef()
        : ScreenComponentDef(ScreenStyleComponentType::ToggleBox)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitComponentKeys(io);
        if (hasLabel)
        {
            io.Field("labelText", labelText);
            io.Int("labelWidth", labelWidth);
        }
        if (hasSimpleCardDef)
            io.Object("simpleCardDef", simpleCardDef);
    }

    bool hasLabel = false;
    bool hasSimpleCardDef = false;
    StringId labelText;
    int32_t labelWidth = 0;
    SimpleCardDef simpleCardDef;
};

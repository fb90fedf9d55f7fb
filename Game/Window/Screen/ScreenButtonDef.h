// A styled button's definition: "layout", "style" (a Button style), "icon" (while no icon callback
// is installed), "text" (while no text callback is installed) and "nonEnglishFontScaling" (only for
// a button that scales its caption for other languages) and "simpleCardDef" (only for a button that
// shows a simple card).
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"
#include "Game/Window/InfoCard/SimpleCardDef.h"
#include "Game/Window/Screen/ScreenComponentDef.h"

class ScreenButtonDef : public ScreenComponentDef
{
public:
    ScreenButtonDef()
        : ScreenComponentDef(ScreenStyleComponentType::Button)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitButtonKeys(io);
    }
    template <typename Io>
    void VisitButtonKeys(Io& io)
    {
        VisitComponentKeys(io);
        if (!hasIconCallback)
            io.Field("icon", icon);
        if (!hasTextCallback)
            io.Field("text", text);
        if (hasNonEnglishFontScaling)
            io.Float("nonEnglishFontScaling", nonEnglishFontScaling);
        if (hasSimpleCardDef)
            io.Object("simpleCardDef", simpleCardDef);
    }

    // Kept by the button as its callbacks come and go; set by its owner before the definition is read.
    bool hasIconCallback = false;
    bool hasTextCallback = false;
    bool hasNonEnglishFontScaling = false;
    bool hasSimpleCardDef = false;
    BrushId icon;
    StringId text;
    float nonEnglishFontScaling = 1.0f;
    SimpleCardDef simpleCardDef;
};

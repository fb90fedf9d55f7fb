// What every styled widget's definition begins with: "layout" (unless the widget sets its layout by
// code) and "style" (only for a widget with a kind of style). A widget's own definition derives from
// this and visits these keys first. It is a window definition of its own when its window is a root
// of a ".window" file, and an object inside its parent's definition otherwise.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Window/WindowDef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Screen/ScreenStyle.h"
#include "Game/Window/Screen/ScreenStyleComponentType.h"

class ScreenComponentDef : public WindowDef, public Archivable
{
public:
    explicit ScreenComponentDef(ScreenStyleComponentType componentType)
        : style(componentType)
    {
    }

    template <typename Io>
    void VisitComponentKeys(Io& io)
    {
        if (!isLayoutSetByCode)
            io.Object("layout", layout);
        if (style.ComponentType() != ScreenStyleComponentType::None)
            io.Field("style", style);
    }

    // Set by the widget before its definition is first read: the layout then comes from code, the
    // "layout" key is neither read nor written, and a change of the parent's area does not apply it.
    bool isLayoutSetByCode = false;
    WindowLayout layout;
    ScreenStyle style;
};

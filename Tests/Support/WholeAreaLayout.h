// A window layout anchored on all four sides without margins: it fills its parent's area.
#pragma once

#include "Core/Window/WindowLayout.h"

inline WindowLayout WholeAreaLayout()
{
    WindowLayout layout;
    layout.isValid = true;
    layout.anchors = WindowAnchors(WindowAnchors::Sides::All);
    return layout;
}

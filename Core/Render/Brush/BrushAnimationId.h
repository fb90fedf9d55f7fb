// The name through which definitions refer to a flip-book animation of the user interface (an
// icon that moves). Only the name is held and archived here; it stands for no animation until an
// animation system can resolve it.
#pragma once

#include "Core/Render/Brush/BrushNameField.h"

class BrushAnimationId : public BrushNameField
{
public:
    BrushAnimationId()
        : BrushNameField("BrushAnimationId")
    {
    }
    explicit BrushAnimationId(const char* name);
};

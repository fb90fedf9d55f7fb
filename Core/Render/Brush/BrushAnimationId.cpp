#include "Core/Render/Brush/BrushAnimationId.h"

BrushAnimationId::BrushAnimationId(const char* name)
    : BrushAnimationId()
{
    SetName(name);
}

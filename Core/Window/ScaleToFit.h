// The uniform scale that fits size into target: the smaller of the two axis ratios; 1 when any
// extent is 0 or less. The user-interface roots take their layout scale from a reference resolution
// this way.
#pragma once

#include "Core/Math/Size.h"

float ScaleToFit(const Size& size, const Size& target);

// Where a billboard's quad lies around its position, in units of the quad's width (left, right)
// and height (top, bottom); up is positive.
#pragma once

struct BillboardAnchorExtents
{
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

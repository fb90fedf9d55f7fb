// What the HUD tells the card placement for the two anchor types at the main view's bottom
// corners: its bottom-left and bottom-right card points in screen pixels, its definition's offsets
// from them (HUD layout pixels) and its layout scale.
#pragma once

#include "Core/Math/Point.h"

class GameInfoCardMainViewAnchors
{
public:
    virtual Point BottomLeftCardAnchor() const = 0;
    virtual Point BottomRightCardAnchor() const = 0;
    // "bottomLeftInfoCardAnchorOffset" and "bottomRightInfoCardAnchorOffset".
    virtual Point BottomLeftInfoCardAnchorOffset() const = 0;
    virtual Point BottomRightInfoCardAnchorOffset() const = 0;
    virtual float HudLayoutScale() const = 0;

protected:
    ~GameInfoCardMainViewAnchors() = default;
};

// A button of one of the shop's small views ("prevButton", "nextButton") whose definition is a
// member of that view's definition record, so the record reads and writes it in its place.
#pragma once

#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenButtonDef.h"

class ShopPageButton : public ScreenButton
{
public:
    // def outlives the button.
    ShopPageButton(const char* name, ScreenButtonDef& def)
        : ScreenButton(name, def)
    {
    }
};

// The shop's purchase button's definition: the styled button's keys, then where its caption, the
// gold icon and the price sit with their fonts and brush, and the card shown while costs are
// waived ("ignoreCostSimpleInfoCardDef").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/InfoCard/SimpleCardDef.h"
#include "Game/Window/Screen/ScreenButtonDef.h"

class ShopPurchaseItemButtonDef : public ScreenButtonDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitButtonKeys(io);
        io.Object("buyForTextLayout", buyForTextLayout);
        io.Object("buyForFont", buyForFont);
        io.Object("goldIconLayout", goldIconLayout);
        io.Field("goldIcon", goldIcon);
        io.Object("itemPriceLayout", itemPriceLayout);
        io.Object("itemPriceFont", itemPriceFont);
        io.Object("ignoreCostSimpleInfoCardDef", ignoreCostSimpleInfoCardDef);
    }

    WindowLayout buyForTextLayout;
    FontRef buyForFont;
    WindowLayout goldIconLayout;
    BrushId goldIcon;
    WindowLayout itemPriceLayout;
    FontRef itemPriceFont;
    SimpleCardDef ignoreCostSimpleInfoCardDef;
};

// What the three item guide editors share: where the name entry sits, where item button 0 sits and
// the size of every item button (laid side by side without gaps), and the buttons' "underlay"
// (under "itemButtonSharedDef").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Point.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/ShopWindow/ItemGuideEditWindowItemButtonSharedDef.h"

class ItemGuideEditWindowSharedDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("nameEntryLayout", nameEntryLayout);
        io.Point("itemButtonStartTopLeft", itemButtonStartTopLeft);
        io.Point("itemButtonSize", itemButtonSize);
        io.Object("itemButtonSharedDef", itemButtonSharedDef);
    }

    WindowLayout nameEntryLayout;
    Point itemButtonStartTopLeft;
    Point itemButtonSize;
    ItemGuideEditWindowItemButtonSharedDef itemButtonSharedDef;
};

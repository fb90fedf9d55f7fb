// The definition of one of the shop's small item buttons (a future item's, an item hint's): its
// "layout" in the window that holds it.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Window/WindowLayout.h"

class ShopItemButtonDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("layout", layout);
    }

    WindowLayout layout;
};

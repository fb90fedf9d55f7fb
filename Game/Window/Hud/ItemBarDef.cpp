/*
 * Reads and writes the item bar's definition through one Visit, so both directions share keys and
 * order.
 */
#include "Game/Window/Hud/ItemBarDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/FixedString.h"
#include "Game/Window/Screen/ScreenButtonDef.h"

ItemBarDef::ItemBarDef(const FixedArray<ScreenButtonDef*, kButtonCount>& buttons_)
    : buttons(buttons_)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(ItemBarDef)

template <typename Io>
void ItemBarDef::Visit(Io& io)
{
    io.Object("layout", layout);
    io.Field("underlay", underlay);
    io.Object("useItemButtonCommon", useItemButtonCommon);
    for (int32_t i = 0; i < kButtonCount; ++i)
    {
        // For i = 3 the key is "useItemButton3"; the button's pointer is dereferenced, so none may
        // be null.
        FixedString<32> key;
        key.Format("useItemButton%d", i);
        io.Object(key, *buttons[i]);
    }
}

// The item bar's definition: its place in its parent, its underlay, what its eight buttons share,
// and then each button's own definition under "useItemButton0" … "useItemButton7". The buttons own
// their definitions; the bar's names them. Read as a file of its own or inside the definition of
// the window that holds the bar.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Type/FixedArray.h"
#include "Core/Window/WindowDef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/UseItemButtonCommonDef.h"

#include <cstdint>

class ScreenButtonDef;

class ItemBarDef : public WindowDef, public Archivable
{
public:
    static constexpr int32_t kButtonCount = 8;

    // Each button's definition outlives this.
    explicit ItemBarDef(const FixedArray<ScreenButtonDef*, kButtonCount>& buttons);

    // "layout", "underlay", "useItemButtonCommon", "useItemButton%d" for 0 … 7.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout layout;
    BrushId underlay;
    UseItemButtonCommonDef useItemButtonCommon;

private:
    template <typename Io>
    void Visit(Io& io);

    FixedArray<ScreenButtonDef*, kButtonCount> buttons;
};

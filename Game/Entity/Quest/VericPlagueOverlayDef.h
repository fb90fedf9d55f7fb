// The pelt count drawn over a hero: the overlay's area in the hero's overlay area, its underlay,
// and the areas of the icon and of the text inside it with the text's font.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Font/FontId.h"
#include "Core/Window/WindowLayout.h"

#include <cstdint>

class VericPlagueOverlayDef : public Archivable
{
public:
    // "layout", "underlay", "iconLayout", "textLayout", "textFont".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout layout;
    BrushId underlay;
    WindowLayout iconLayout;
    WindowLayout textLayout;
    FontId textFont;

private:
    template <typename Io>
    void Visit(Io& io);
};

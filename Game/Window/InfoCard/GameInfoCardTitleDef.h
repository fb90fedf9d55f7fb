// One title style of the info card: the title line's height, where its text starts when the title
// has an icon, the icon's offset from the line start and its size, and the title's font and
// colours. Lengths in layout pixels; negative heights and sizes are refused as they are read.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Render/Font/FontId.h"
#include "Game/Window/InfoCard/TextColorPair.h"

#include <cstdint>

class GameInfoCardTitleDef : public Archivable
{
public:
    // "lineHeight", "textHorizontalOffset", "iconOffset", "iconSize", "font", "fontColors".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    int32_t lineHeight = 0;
    int32_t textHorizontalOffset = 0;
    Point iconOffset;
    Size iconSize;
    FontId font;
    TextColorPair fontColors;

private:
    template <typename Io>
    void Visit(Io& io);
};

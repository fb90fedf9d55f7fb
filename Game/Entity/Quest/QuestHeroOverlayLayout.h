// A quest's count drawn over a hero: the overlay's area in the hero's overlay area, its underlay,
// the areas of the icon and of the text inside it, the text's format (the count and the most a
// player may hold), font and its colours below and at the most.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Color.h"
#include "Core/Render/Font/FontId.h"
#include "Core/String/StringId.h"
#include "Core/Window/WindowLayout.h"

#include <cstdint>

class QuestHeroOverlayLayout : public Archivable
{
public:
    // "layout", "underlay", "iconLayout", "textLayout", "textFormat", "textFont",
    // "normalTextColor", "maxCountTextColor".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout layout;
    BrushId underlay;
    WindowLayout iconLayout;
    WindowLayout textLayout;
    StringId textFormat;
    FontId textFont;
    Color normalTextColor;
    Color maxCountTextColor;

private:
    template <typename Io>
    void Visit(Io& io);
};

// Card texts told apart by the colour they were given: Tag gives each meaning a card uses for its
// values a foreground of its own, and Lines names the colour of each text the recording painter
// queued ("?" for any other, such as a title's own).
#pragma once

#include "Core/Render/Color.h"
#include "Core/Render/Paint/PaintText.h"
#include "Game/Window/InfoCard/GameInfoCardEnums.h"
#include "Game/Window/InfoCard/GameInfoCardRendererDef.h"
#include "Support/RecordingPainter.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace InfoCardColorTags
{
using Line = std::pair<std::string, std::string>;
using Lines = std::vector<Line>;

inline const std::pair<GameInfoCardTextColor, const char*> kColors[] = {
    {GameInfoCardTextColor::Info, "Info"},         {GameInfoCardTextColor::Positive, "Positive"},
    {GameInfoCardTextColor::Negative, "Negative"}, {GameInfoCardTextColor::Description, "Description"},
    {GameInfoCardTextColor::Label, "Label"},
};

inline Color ColorOf(GameInfoCardTextColor color)
{
    return Color(static_cast<float>(static_cast<int32_t>(color) + 1) / 64.0f, 0.5f, 0.25f, 1.0f);
}

inline void Tag(GameInfoCardRendererDef& def)
{
    for (const auto& [color, name] : kColors)
        def.colors[static_cast<int32_t>(color)].foreGround = ColorOf(color);
}

inline Lines Of(const RecordingPainter& recording)
{
    Lines lines;
    for (const PaintText& text : recording.texts)
    {
        std::string name = "?";
        for (const auto& [color, colorName] : kColors)
            if (Color::ToArgb32(text.style.textDefaultColor) == Color::ToArgb32(ColorOf(color)))
                name = colorName;
        lines.emplace_back(text.text, name);
    }
    return lines;
}
} // namespace InfoCardColorTags

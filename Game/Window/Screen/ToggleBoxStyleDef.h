// The look of a styled toggle box: its on, off and slider icons and measures, its fonts, colours and
// texts for both states, and whether the slider moves over time.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Size.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Color.h"
#include "Core/String/StringId.h"
#include "Core/Window/FontRef.h"

#include <cstdint>

class ToggleBoxStyleDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("onIcon", onIcon);
        io.Field("offIcon", offIcon);
        io.Field("sliderIcon", sliderIcon);
        io.Int("sliderWidth", sliderWidth);
        io.Size("underlaySizeAdjust", underlaySizeAdjust);
        io.Object("font", font);
        io.Color("textColorWhenDisabled", textColorWhenDisabled);
        io.Color("textColorWhenOn", textColorWhenOn);
        io.Color("textColorWhenOff", textColorWhenOff);
        io.Field("textWhenOn", textWhenOn);
        io.Field("textWhenOff", textWhenOff);
        io.Bool("isAnimated", isAnimated);
        io.Float("animationTime", animationTime);
        io.Object("labelFont", labelFont);
    }

    BrushId onIcon;
    BrushId offIcon;
    BrushId sliderIcon;
    int32_t sliderWidth = 0;
    Size underlaySizeAdjust;
    FontRef font;
    Color textColorWhenDisabled = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color textColorWhenOn = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color textColorWhenOff = Color(1.0f, 1.0f, 1.0f, 1.0f);
    StringId textWhenOn;
    StringId textWhenOff;
    bool isAnimated = false;
    float animationTime = 0.0f;
    FontRef labelFont;
};

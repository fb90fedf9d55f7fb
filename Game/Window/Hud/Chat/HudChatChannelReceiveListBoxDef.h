// The look of a chat channel's list of lines ("receiveListBoxDef" of the channel window's
// definition): the scroll bar, the spacing and font of the lines, their icons, one text colour
// pair per colour kind, the fade after the last activity and the time-stamped line's text.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Size.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowMargins.h"
#include "Game/Window/Hud/HudChatChannelReceiveListBoxEnums.h"
#include "Game/Window/InfoCard/TextColorPair.h"

#include <cstdint>

class HudChatChannelReceiveListBoxDef : public Archivable
{
public:
    // Seconds; a fade beyond it is refused where it is read.
    static constexpr float kMaxFadeTime = 3600.0f;
    // Pixels at the design size.
    static constexpr int32_t kMaxLength = 4096;

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("scrollBarWidth", scrollBarWidth, 0, kMaxLength);
        io.Int("scrollBarMinThumbHeight", scrollBarMinThumbHeight, 0, kMaxLength);
        io.Int("scrollBarThumbIconHeight", scrollBarThumbIconHeight, 0, kMaxLength);
        io.Field("scrollBarUnderlay", scrollBarUnderlay);
        io.Field("scrollBarThumbUnderlay", scrollBarThumbUnderlay);
        io.Field("scrollBarThumbIcon", scrollBarThumbIcon);
        io.Int("itemHeightBuffer", itemHeightBuffer, -kMaxLength, kMaxLength);
        io.Field("itemContainerMargins", itemContainerMargins);
        io.Object("itemFont", itemFont);
        io.Size("itemIconSize", itemIconSize);
        io.Field("itemIconMargins", itemIconMargins);
        io.Object("icons", icons);
        io.Object("textColors", textColors);
        io.Float("beginFadeTime", beginFadeTime, 0.0f, kMaxFadeTime);
        io.Float("endFadeTime", endFadeTime, 0.0f, kMaxFadeTime);
        io.Field("messageWithTimestampFormat", messageWithTimestampFormat);
    }

    int32_t scrollBarWidth = 0;
    int32_t scrollBarMinThumbHeight = 0;
    int32_t scrollBarThumbIconHeight = 0;
    BrushId scrollBarUnderlay;
    BrushId scrollBarThumbUnderlay;
    BrushId scrollBarThumbIcon;
    int32_t itemHeightBuffer = 0;
    WindowMargins itemContainerMargins;
    FontRef itemFont;
    Size itemIconSize{0, 0};
    WindowMargins itemIconMargins;
    EnumIndexedArray<HudChatChannelReceiveListBoxIconType, BrushId, kHudChatChannelReceiveListBoxIconTypeCount> icons;
    EnumIndexedArray<HudChatChannelReceiveListBoxTextColorType, TextColorPair,
                     kHudChatChannelReceiveListBoxTextColorTypeCount>
        textColors;
    float beginFadeTime = 0.0f;
    float endFadeTime = 0.0f;
    StringId messageWithTimestampFormat;
};

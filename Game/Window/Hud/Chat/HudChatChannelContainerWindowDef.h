// The look every chat container window shares ("channelContainerWindowDef" of "Hud-Chat"): the top
// bar's height and its tabs' size, font, title placement and colours, the underlays of the tab area
// by tab count, shown tab and hovered tab, of the bar right of the tabs and of the body, where the
// channel windows sit in the body, and the width of the resize zones along the edges.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Size.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Color.h"
#include "Core/Utility/Output.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"

#include <cstdint>

class HudChatTopBarLeftSegmentUnderlays : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("oneTab_oneActive", oneTab_oneActive);
        io.Field("oneTab_oneActive_oneHover", oneTab_oneActive_oneHover);
        io.Field("twoTab_oneActive", twoTab_oneActive);
        io.Field("twoTab_oneActive_oneHover", twoTab_oneActive_oneHover);
        io.Field("twoTab_oneActive_twoHover", twoTab_oneActive_twoHover);
        io.Field("twoTab_twoActive", twoTab_twoActive);
        io.Field("twoTab_twoActive_oneHover", twoTab_twoActive_oneHover);
        io.Field("twoTab_twoActive_twoHover", twoTab_twoActive_twoHover);
    }

    BrushId oneTab_oneActive;
    BrushId oneTab_oneActive_oneHover;
    BrushId twoTab_oneActive;
    BrushId twoTab_oneActive_oneHover;
    BrushId twoTab_oneActive_twoHover;
    BrushId twoTab_twoActive;
    BrushId twoTab_twoActive_oneHover;
    BrushId twoTab_twoActive_twoHover;
};

class HudChatChannelContainerWindowDef : public Archivable
{
public:
    // Design pixels; a length beyond it is refused where it is read.
    static constexpr int32_t kMaxLength = 4096;

    void Read(Archive& archive) override
    {
        FieldReader reader{archive};
        Visit(reader);
        // The tabs stand on the bottom of the top bar.
        if (tabButtonSize.width < 0 || tabButtonSize.width > kMaxLength || tabButtonSize.height < 0)
        {
            REPORT_ERROR("Chat tab size %d x %d is outside 0 to %d: no tabs", tabButtonSize.width, tabButtonSize.height,
                         kMaxLength);
            tabButtonSize = Size(0, 0);
        }
        // The tabs stand on the bottom of the top bar.
        if (!ASSERT_AS(topBarHeight >= tabButtonSize.height, "_topBarHeight >= _tabButtonSize.height"))
            tabButtonSize.height = topBarHeight;
    }
    void Write(Archive& archive) override
    {
        FieldWriter writer{archive};
        Visit(writer);
    }

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("topBarHeight", topBarHeight, 0, kMaxLength);
        io.Size("tabButtonSize", tabButtonSize);
        io.Object("tabButtonFont", tabButtonFont);
        io.Object("tabButtonTextLayout", tabButtonTextLayout);
        io.Color("tabButtonTextColorWhenChannelVisible", tabButtonTextColorWhenChannelVisible);
        io.Color("tabButtonTextColorWhenChannelNotVisible", tabButtonTextColorWhenChannelNotVisible);
        io.Object("topBarLeftSegmentUnderlays", topBarLeftSegmentUnderlays);
        io.Field("topBarRightSegmentUnderlay", topBarRightSegmentUnderlay);
        io.Field("bottomSegmentUnderlay", bottomSegmentUnderlay);
        io.Object("bottomSegmentChannelWindowsRootLayout", bottomSegmentChannelWindowsRootLayout);
        io.Int("startResizeHotSpotEdgeWidth", startResizeHotSpotEdgeWidth, 0, kMaxLength);
    }

    int32_t topBarHeight = 0;
    Size tabButtonSize{0, 0};
    FontRef tabButtonFont;
    WindowLayout tabButtonTextLayout;
    Color tabButtonTextColorWhenChannelVisible;
    Color tabButtonTextColorWhenChannelNotVisible;
    HudChatTopBarLeftSegmentUnderlays topBarLeftSegmentUnderlays;
    BrushId topBarRightSegmentUnderlay;
    BrushId bottomSegmentUnderlay;
    WindowLayout bottomSegmentChannelWindowsRootLayout;
    // Screen pixels, not scaled.
    int32_t startResizeHotSpotEdgeWidth = 0;
};

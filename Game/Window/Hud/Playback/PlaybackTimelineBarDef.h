// The timeline's definition: "layout", the background over the whole bar ("underlay"), the played
// part ("barElapsedBrush") and the part still to play ("emptyBarBrush"), the colours of the markers
// at the tick under the cursor ("underCursorTickMarkerColor") and at the pending jump
// ("seekTickMarkerColor"), and the card's texts ("infoCardDef").
#pragma once

#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Color.h"
#include "Game/Window/Hud/Playback/PlaybackTimelineCardDef.h"
#include "Game/Window/Screen/ScreenComponentDef.h"

class PlaybackTimelineBarDef : public ScreenComponentDef
{
public:
    PlaybackTimelineBarDef()
        : ScreenComponentDef(ScreenStyleComponentType::None)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitComponentKeys(io);
        io.Field("underlay", underlay);
        io.Field("barElapsedBrush", barElapsedBrush);
        io.Field("emptyBarBrush", emptyBarBrush);
        io.Color("underCursorTickMarkerColor", underCursorTickMarkerColor);
        io.Color("seekTickMarkerColor", seekTickMarkerColor);
        io.Object("infoCardDef", infoCardDef);
    }

    BrushId underlay;
    BrushId barElapsedBrush;
    BrushId emptyBarBrush;
    Color underCursorTickMarkerColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color seekTickMarkerColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    PlaybackTimelineCardDef infoCardDef;
};

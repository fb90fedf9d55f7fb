// The seeking overlay's definition, the root of "Hud-PlaybackSeeking": "layout", the colour over
// the whole area ("overlayColor", opaque white by default), the text's offset from the centre
// ("centerOffset"), its font ("font") and the text with the seek time as its parameter ("text").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Point.h"
#include "Core/Render/Color.h"
#include "Core/String/StringId.h"
#include "Core/Window/FontRef.h"
#include "Game/Window/Screen/ScreenComponentDef.h"

class PlaybackSeekingWindowDef : public ScreenComponentDef
{
public:
    PlaybackSeekingWindowDef()
        : ScreenComponentDef(ScreenStyleComponentType::None)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitComponentKeys(io);
        io.Color("overlayColor", overlayColor);
        io.Point("centerOffset", centerOffset);
        io.Object("font", font);
        io.Field("text", text);
    }

    Color overlayColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Point centerOffset{0, 0};
    FontRef font;
    StringId text;
};

// An input feedback window's definition, an object of the HUD's: its place in the parent
// ("layout"), the underlay behind the message ("feedbackUnderlay"), the message's place in the
// window ("textLayout"), its font ("font") and how long it shows and fades ("fader").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/DisplayFadeDef.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"

class InputFeedbackWindowDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("layout", layout);
        io.Field("feedbackUnderlay", feedbackUnderlay);
        io.Object("textLayout", textLayout);
        io.Object("font", font);
        io.Object("fader", fader);
    }

    WindowLayout layout;
    BrushId feedbackUnderlay;
    WindowLayout textLayout;
    FontRef font;
    DisplayFadeDef fader;
};

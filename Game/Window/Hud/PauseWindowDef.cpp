/*
 * Maps the pause window's settings to their archive keys and reports a fade time that gives no
 * fade.
 */
#include "Game/Window/Hud/PauseWindowDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PauseWindowDef)

template <typename Io>
void PauseWindowDef::Visit(Io& io)
{
    io.Color("backdropColor", backdropColor);
    io.Point("centerOffset", centerOffset);
    io.Object("font", font);
    io.Field("noCountdownText", noCountdownText);
    io.Field("coundownTextFormat", coundownTextFormat);
    io.Float("fadeTimePeriod", fadeTimePeriod, -kMaxFadeTimePeriod, kMaxFadeTimePeriod);
    // Told here, once, rather than by the fade on every frame of a paused match.
    if constexpr (Io::IsReading())
    {
        // A failed read gets no second report here. The range above reaches below 0, so a zero or
        // negative time can be told apart and named in the message.
        if (!io.archive.HasFailed() && !HasFade())
            REPORT_ERROR("PauseWindow : \"fadeTimePeriod\" %g is not above 0; the pause shows and hides at once",
                         static_cast<double>(fadeTimePeriod));
    }
}

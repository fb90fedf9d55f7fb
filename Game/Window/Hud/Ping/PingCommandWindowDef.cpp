/*
 * Maps a ping wheel's settings to their archive keys, the panel's keys first, and gives ranges for
 * its radius and compare angle.
 */
#include "Game/Window/Hud/Ping/PingCommandWindowDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

namespace
{
// Beyond these a value is a typing slip.
constexpr int32_t kMaxWheelPixels = 4096;
constexpr float kMaxCompareDegrees = 360.0f;
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(PingCommandWindowDef)

template <typename Io>
void PingCommandWindowDef::Visit(Io& io)
{
    VisitPanelKeys(io);
    io.Point("panelSize", panelSize);
    // 0 is allowed and switches the cancel circle off, as no distance is below it.
    io.Int("cancelRadius", cancelRadius, 0, kMaxWheelPixels);
    // A full turn either way; -90 and 270 give the same direction.
    io.Float("compareAngleOffset", compareAngleOffset, -kMaxCompareDegrees, kMaxCompareDegrees);
    io.Object("textLayout", textLayout);
    io.Object("textFont", textFont);
    io.Field("cancelText", cancelText);
    io.Object("cancelIconLayout", cancelIconLayout);
    io.Field("inactiveCancelIcon", inactiveCancelIcon);
    io.Field("activeCancelIcon", activeCancelIcon);
    io.Field("defaultWindowUnderlay", defaultWindowUnderlay);
    // The sections' order matters: where angle ranges overlap, the wheel takes the first that
    // matches.
    io.List("pingSectionCount", "pingSection", pingSections, true);
}

#include "Game/Window/Hud/Ping/PingSection.h"

#include "Core/Archive/ArchiveFieldIo.h"

namespace
{
// A range reaching past a whole turn either way is a typing slip.
constexpr float kMaxSectionDegrees = 360.0f;
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(PingSection)

template <typename Io>
void PingSection::Visit(Io& io)
{
    io.Enum("pingType", pingType);
    io.Object("iconLayout", iconLayout);
    io.Field("inactiveIcon", inactiveIcon);
    io.Field("activeIcon", activeIcon);
    io.Float("minAngleInDegrees", minAngleInDegrees, -kMaxSectionDegrees, kMaxSectionDegrees);
    io.Float("maxAngleInDegrees", maxAngleInDegrees, -kMaxSectionDegrees, kMaxSectionDegrees);
    io.Field("windowUnderlay", windowUnderlay);
}

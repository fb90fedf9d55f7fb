/*
 * Reads and writes the icon, underlay and texts of one day-and-night state through one shared
 * Visit.
 */
#include "Game/World/Const/DayNightStateData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(DayNightStateData)

template <typename Io>
void DayNightStateData::Visit(Io& io)
{
    io.Field("icon", icon);
    io.Field("gameLengthWindowUnderlay", gameLengthWindowUnderlay);
    io.Field("name", name);
    io.Field("desc", desc);
}

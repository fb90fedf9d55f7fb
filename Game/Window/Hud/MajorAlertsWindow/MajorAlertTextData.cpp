/*
 * Carries one alert text line, its layout, side colours and text ids, to and from an archive
 * through one Visit.
 */
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertTextData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(MajorAlertTextData)

template <typename Io>
void MajorAlertTextData::Visit(Io& io)
{
    io.Object("layout", layout);
    io.Color("friendlyColor", friendlyColor);
    io.Color("enemyColor", enemyColor);
    io.Field("friendlyText", friendlyText);
    io.Field("enemyText", enemyText);
}

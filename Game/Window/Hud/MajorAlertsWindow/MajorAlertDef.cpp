/*
 * Carries an alert definition between memory and an archive through one Visit, so that reading and
 * writing share the same labels and order.
 */
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(MajorAlertDef)

template <typename Io>
void MajorAlertDef::Visit(Io& io)
{
    io.Object("textData", textData);
    io.Bool("hasSubText", hasSubText);
    // The flag goes first because a read must know it before deciding whether a sub text block
    // follows.
    if (hasSubText)
        io.Object("subTextData", subTextData);
    io.Field("friendlySoundId", friendlySoundId);
    io.Field("enemySoundId", enemySoundId);
    io.Field("friendlyDialogId", friendlyDialogId);
    io.Field("enemyDialogId", enemyDialogId);
    io.Object("primaryEntityData", primaryEntityData);
    io.Object("secondaryEntityData", secondaryEntityData);
    io.Float("alertLifetime", alertLifetime);
    io.Float("fadeInDuration", fadeInDuration);
    io.Float("fadeOutDuration", fadeOutDuration);
    io.Bool("addToFrontNotBack", addToFrontNotBack);
    io.Enum("unitDialogType", unitDialogType);
    io.Float("unitDialogDelay", unitDialogDelay);
}

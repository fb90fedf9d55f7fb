/*
 * Maps the shared look of the member windows to its archive keys. The single Visit serves both
 * reading and writing, so a field added to the class is stored and loaded only once it is listed
 * here.
 */
#include "Game/Window/Hud/TeamStatusWindow/TeamMemberStatusWindowSharedDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(TeamMemberStatusWindowSharedDef)

template <typename Io>
void TeamMemberStatusWindowSharedDef::Visit(Io& io)
{
    io.Point("firstWindowAnchorOffsets", firstWindowAnchorOffsets);
    io.Size("windowSize", windowSize);
    io.Point("stride", stride);
    io.Point("portraitOffsets", portraitOffsets);
    io.Size("portraitSize", portraitSize);
    io.Point("portraitQuestOverlayOffsets", portraitQuestOverlayOffsets);
    io.Size("portraitQuestOverlaySize", portraitQuestOverlaySize);
    io.Field("portraitQuestOverlay", portraitQuestOverlay);
    io.Object("questValue", questValue);
    io.Point("experienceOffsets", experienceOffsets);
    io.Size("experienceSize", experienceSize);
    io.Object("experienceLevelFont", experienceLevelFont);
    io.Point("healthBarOffsets", healthBarOffsets);
    // The array's length is the constant that also limits the member window's drawing loop, so
    // both change together. These bars take their size from barSize, as the health bar does.
    io.Array("abilityResourceBarOffsetCount", "offsets", abilityResourceBarOffsets);
    io.Size("barSize", barSize);
    io.Field("barBrush", barBrush);
    io.Point("respawnOffsets", respawnOffsets);
    io.Size("respawnUnderlaySize", respawnUnderlaySize);
    io.Color("respawnUnderlayColor", respawnUnderlayColor);
    io.Point("respawnTextOffsets", respawnTextOffsets);
    io.Size("respawnTextSize", respawnTextSize);
    io.Object("respawnFont", respawnFont);
    io.Enum("respawnTextFriendlyAlignOverride", respawnTextFriendlyAlignOverride);
    io.Enum("respawnTextEnemyAlignOverride", respawnTextEnemyAlignOverride);
    // Painted over the portrait, so its alpha decides how much shows through; the opaque white
    // default hides the shaded part entirely.
    io.Color("respawnPortraitOverlayColor", respawnPortraitOverlayColor);
    io.Object("offlineIconLayout", offlineIconLayout);
    io.Field("offlineIcon", offlineIcon);
    io.Object("chattingIconLayout", chattingIconLayout);
}

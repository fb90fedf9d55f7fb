#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertDef.h"

void MajorAlertDef::Read(Archive& archive)
{
    archive.ReadObject("textData", textData);
    archive.ReadBool("hasSubText", hasSubText);
    if (hasSubText)
        archive.ReadObject("subTextData", subTextData);
    archive.ReadField("friendlySoundId", friendlySoundId);
    archive.ReadField("enemySoundId", enemySoundId);
    archive.ReadField("friendlyDialogId", friendlyDialogId);
    archive.ReadField("enemyDialogId", enemyDialogId);
    archive.ReadObject("primaryEntityData", primaryEntityData);
    archive.ReadObject("secondaryEntityData", secondaryEntityData);
    archive.ReadFloat("alertLifetime", alertLifetime);
    archive.ReadFloat("fadeInDuration", fadeInDuration);
    archive.ReadFloat("fadeOutDuration", fadeOutDuration);
    archive.ReadBool("addToFrontNotBack", addToFrontNotBack);
    ReadEnum(archive, "unitDialogType", unitDialogType);
    archive.ReadFloat("unitDialogDelay", unitDialogDelay);
}

void MajorAlertDef::Write(Archive& archive)
{
    archive.WriteObject("textData", textData);
    archive.WriteBool("hasSubText", hasSubText);
    if (hasSubText)
        archive.WriteObject("subTextData", subTextData);
    archive.WriteField("friendlySoundId", friendlySoundId);
    archive.WriteField("enemySoundId", enemySoundId);
    archive.WriteField("friendlyDialogId", friendlyDialogId);
    archive.WriteField("enemyDialogId", enemyDialogId);
    archive.WriteObject("primaryEntityData", primaryEntityData);
    archive.WriteObject("secondaryEntityData", secondaryEntityData);
    archive.WriteFloat("alertLifetime", alertLifetime);
    archive.WriteFloat("fadeInDuration", fadeInDuration);
    archive.WriteFloat("fadeOutDuration", fadeOutDuration);
    archive.WriteBool("addToFrontNotBack", addToFrontNotBack);
    WriteEnum(archive, "unitDialogType", unitDialogType);
    archive.WriteFloat("unitDialogDelay", unitDialogDelay);
}

#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertTextData.h"

void MajorAlertTextData::Read(Archive& archive)
{
    archive.ReadObject("layout", layout);
    archive.ReadColor("friendlyColor", friendlyColor);
    archive.ReadColor("enemyColor", enemyColor);
    archive.ReadField("friendlyText", friendlyText);
    archive.ReadField("enemyText", enemyText);
}

void MajorAlertTextData::Write(Archive& archive)
{
    archive.WriteObject("layout", layout);
    archive.WriteColor("friendlyColor", friendlyColor);
    archive.WriteColor("enemyColor", enemyColor);
    archive.WriteField("friendlyText", friendlyText);
    archive.WriteField("enemyText", enemyText);
}

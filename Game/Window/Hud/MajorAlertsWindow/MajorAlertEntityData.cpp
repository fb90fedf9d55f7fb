#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertEntityData.h"

void MajorAlertEntityData::Read(Archive& archive)
{
    archive.ReadBool("usesEntity", usesEntity);
    if (!usesEntity)
        return;
    ReadEnum(archive, "nameRenderLocation", nameRenderLocation);
    archive.ReadPoint("iconSize", iconSize);
    archive.ReadPoint("iconOffset", iconOffset);
}

void MajorAlertEntityData::Write(Archive& archive)
{
    archive.WriteBool("usesEntity", usesEntity);
    if (!usesEntity)
        return;
    WriteEnum(archive, "nameRenderLocation", nameRenderLocation);
    archive.WritePoint("iconSize", iconSize);
    archive.WritePoint("iconOffset", iconOffset);
}

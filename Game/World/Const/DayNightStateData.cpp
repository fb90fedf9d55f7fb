#include "Game/World/Const/DayNightStateData.h"

void DayNightStateData::Read(Archive& archive)
{
    archive.ReadField("icon", icon);
    archive.ReadField("gameLengthWindowUnderlay", gameLengthWindowUnderlay);
    archive.ReadField("name", name);
    archive.ReadField("desc", desc);
}

void DayNightStateData::Write(Archive& archive)
{
    archive.WriteField("icon", icon);
    archive.WriteField("gameLengthWindowUnderlay", gameLengthWindowUnderlay);
    archive.WriteField("name", name);
    archive.WriteField("desc", desc);
}

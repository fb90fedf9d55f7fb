#include "Game/World/Const/HeroTypeData.h"

void HeroTypeData::Read(Archive& archive)
{
    archive.ReadField("icon", icon);
    archive.ReadField("nameString", nameString);
    ReadEnum(archive, "labelColor", labelColor);
    archive.ReadField("quickDescString", quickDescString);
    archive.ReadField("descString", descString);
    archive.ReadObject("searchTerms", searchTerms);
}

void HeroTypeData::Write(Archive& archive)
{
    archive.WriteField("icon", icon);
    archive.WriteField("nameString", nameString);
    WriteEnum(archive, "labelColor", labelColor);
    archive.WriteField("quickDescString", quickDescString);
    archive.WriteField("descString", descString);
    archive.WriteObject("searchTerms", searchTerms);
}

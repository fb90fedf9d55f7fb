#include "Game/Entity/Quest/VericPlagueOverlayDef.h"

void VericPlagueOverlayDef::Read(Archive& archive)
{
    archive.ReadObject("layout", layout);
    archive.ReadField("underlay", underlay);
    archive.ReadObject("iconLayout", iconLayout);
    archive.ReadObject("textLayout", textLayout);
    archive.ReadField("textFont", textFont);
}

void VericPlagueOverlayDef::Write(Archive& archive)
{
    archive.WriteObject("layout", layout);
    archive.WriteField("underlay", underlay);
    archive.WriteObject("iconLayout", iconLayout);
    archive.WriteObject("textLayout", textLayout);
    archive.WriteField("textFont", textFont);
}

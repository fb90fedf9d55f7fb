#include "Game/UserInterface/PipBarRenderData.h"

void PipBarRenderData::Read(Archive& archive)
{
    archive.ReadObject("underlayLayout", underlayLayout);
    archive.ReadObject("pipsLayout", pipsLayout);
    archive.ReadObject("overlayLayout", overlayLayout);
    archive.ReadInt("pipSpacing", pipSpacing);
    archive.ReadField("underlay", underlay);
    archive.ReadField("pipUnderlay", pipUnderlay);
    archive.ReadField("pipIcon", pipIcon);
    archive.ReadField("overlay", overlay);
}

void PipBarRenderData::Write(Archive& archive)
{
    archive.WriteObject("underlayLayout", underlayLayout);
    archive.WriteObject("pipsLayout", pipsLayout);
    archive.WriteObject("overlayLayout", overlayLayout);
    archive.WriteInt("pipSpacing", pipSpacing);
    archive.WriteField("underlay", underlay);
    archive.WriteField("pipUnderlay", pipUnderlay);
    archive.WriteField("pipIcon", pipIcon);
    archive.WriteField("overlay", overlay);
}

#include "Game/UserInterface/UnitStatusBarsData.h"

void UnitStatusBarsData::Read(Archive& archive)
{
    archive.ReadObject("healthBarRenderData", healthBarRenderData);
    archive.ReadObject("resourceBarRenderDatas", resourceBarRenderDatas);
    archive.ReadObject("lifetimeBarRenderData", lifetimeBarRenderData);
    archive.ReadObject("captureBarRenderData", captureBarRenderData);
    archive.ReadObject("progressBarRenderData", progressBarRenderData);
    archive.ReadObject("backdropDatas", backdropDatas);
}

void UnitStatusBarsData::Write(Archive& archive)
{
    archive.WriteObject("healthBarRenderData", healthBarRenderData);
    archive.WriteObject("resourceBarRenderDatas", resourceBarRenderDatas);
    archive.WriteObject("lifetimeBarRenderData", lifetimeBarRenderData);
    archive.WriteObject("captureBarRenderData", captureBarRenderData);
    archive.WriteObject("progressBarRenderData", progressBarRenderData);
    archive.WriteObject("backdropDatas", backdropDatas);
}

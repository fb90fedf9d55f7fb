#include "Game/UserInterface/UnitStatusBackdropData.h"

void UnitStatusBackdropData::Read(Archive& archive)
{
    archive.ReadPoint("healthSize", healthSize);
    archive.ReadPoint("healthAndOneResourceSize", healthAndOneResourceSize);
    archive.ReadPoint("lifeTimeOnlySize", lifeTimeOnlySize);
    archive.ReadInt("lifeTimeHeightAdjust", lifeTimeHeightAdjust);
    archive.ReadField("underlay", underlay);
    archive.ReadObject("outlineLayout", outlineLayout);
    archive.ReadObject("outlineUnderlays", outlineUnderlays);
}

void UnitStatusBackdropData::Write(Archive& archive)
{
    archive.WritePoint("healthSize", healthSize);
    archive.WritePoint("healthAndOneResourceSize", healthAndOneResourceSize);
    archive.WritePoint("lifeTimeOnlySize", lifeTimeOnlySize);
    archive.WriteInt("lifeTimeHeightAdjust", lifeTimeHeightAdjust);
    archive.WriteField("underlay", underlay);
    archive.WriteObject("outlineLayout", outlineLayout);
    archive.WriteObject("outlineUnderlays", outlineUnderlays);
}

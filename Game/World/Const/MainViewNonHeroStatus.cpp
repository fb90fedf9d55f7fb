#include "Game/World/Const/MainViewNonHeroStatus.h"

void MainViewNonHeroStatus::Read(Archive& archive)
{
    archive.ReadSize("captureBarOffset", captureBarOffset);
    archive.ReadPoint("captureBarSize", captureBarSize);
    archive.ReadInt("pingIconYOffset", pingIconYOffset);
}

void MainViewNonHeroStatus::Write(Archive& archive)
{
    archive.WriteSize("captureBarOffset", captureBarOffset);
    archive.WritePoint("captureBarSize", captureBarSize);
    archive.WriteInt("pingIconYOffset", pingIconYOffset);
}

#include "Game/World/Const/TutorialConstData.h"

void TutorialConstData::Read(Archive& archive)
{
    archive.ReadObject("worldGameModeIds", worldGameModeIds);
}

void TutorialConstData::Write(Archive& archive)
{
    archive.WriteObject("worldGameModeIds", worldGameModeIds);
}

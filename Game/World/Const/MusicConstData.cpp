#include "Game/World/Const/MusicConstData.h"

void MusicConstData::Read(Archive& archive)
{
    archive.ReadField("frontEndMusicId", frontEndMusicId);
}

void MusicConstData::Write(Archive& archive)
{
    archive.WriteField("frontEndMusicId", frontEndMusicId);
}

#include "Core/Sound/SoundDefSet.h"

void SoundDefSet::Read(Archive& archive)
{
    ReadDynamicArray(archive, "soundDefCount", "soundDef", soundDefs);
}

void SoundDefSet::Write(Archive& archive)
{
    WriteDynamicArray(archive, "soundDefCount", "soundDef", soundDefs);
}

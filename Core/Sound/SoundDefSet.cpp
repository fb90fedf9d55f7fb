#include "Core/Sound/SoundDefSet.h"

void SoundDefSet::Read(Archive& archive)
{
    int32_t count = 0;
    archive.ReadElementCount("soundDefCount", count, ElementCountOptions{});
    soundDefs.SetCount(count > 0 ? count : 0);
    for (int32_t i = 0; i < soundDefs.Count(); ++i)
        archive.ReadObject("soundDef", soundDefs[i]);
}

void SoundDefSet::Write(Archive& archive)
{
    archive.WriteElementCount("soundDefCount", soundDefs.Count(), ElementCountOptions{});
    for (int32_t i = 0; i < soundDefs.Count(); ++i)
        archive.WriteObject("soundDef", soundDefs[i]);
}

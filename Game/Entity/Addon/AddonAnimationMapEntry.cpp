#include "Game/Entity/Addon/AddonAnimationMapEntry.h"

void AddonAnimationMapEntry::Read(Archive& archive)
{
    archive.ReadField("parentAnimation", parentAnimation);
    archive.ReadObject("childSequence", childSequence);
}

void AddonAnimationMapEntry::Write(Archive& archive)
{
    archive.WriteField("parentAnimation", parentAnimation);
    archive.WriteObject("childSequence", childSequence);
}

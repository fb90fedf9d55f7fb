#include "Game/Entity/Skin/SkinGroupName.h"

SkinGroupName::SkinGroupName()
    : name("Default")
{
}

SkinGroupName::SkinGroupName(const char* _name)
    : name(_name)
{
}

void SkinGroupName::Read(const char* label, Archive& archive)
{
    archive.ReadStringOrEmpty(label, name.GetBuffer(), kCapacity);
}

void SkinGroupName::Write(const char* label, Archive& archive)
{
    archive.WriteString(label, name.GetBuffer(), kCapacity);
}

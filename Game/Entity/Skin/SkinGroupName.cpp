/*
 * Keeps a group name in a fixed buffer and archives it under the label its holder passes.
 */
#include "Game/Entity/Skin/SkinGroupName.h"

#include "Core/Archive/ArchiveFieldIo.h"
SkinGroupName::SkinGroupName()
    : name("Default")
{
}

SkinGroupName::SkinGroupName(const char* _name)
    : name(_name)
{
}

DEFINE_LABELLED_READ_WRITE_THROUGH_VISIT(SkinGroupName)

template <typename Io>
void SkinGroupName::Visit(Io& io, const char* label)
{
    // The capacity of 21 includes the terminator.
    io.String(label, name.GetBuffer(), kCapacity);
}

#include "Core/Render/Font/FontSet.h"

void FontSet::Read(Archive& archive)
{
    ReadDynamicVector(archive, "fontCount", "font", fonts);
}

void FontSet::Write(Archive& archive)
{
    WriteDynamicVector(archive, "fontCount", "font", fonts);
}

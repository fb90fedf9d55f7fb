#include "Core/Render/Brush/BrushId.h"

#include "Core/Type/StringHash.h"

BrushId::BrushId(const char* name)
    : BrushId()
{
    SetName(name);
}

void BrushId::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ComputeStringHash(GetName()));
}

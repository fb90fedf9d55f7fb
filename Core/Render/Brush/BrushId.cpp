#include "Core/Render/Brush/BrushId.h"

#include "Core/String/StringLib.h"
#include "Core/Type/StringHash.h"

namespace
{
constexpr int kMetaLineCapacity = 2049;
}

BrushId::BrushId(const char* name)
{
    SetName(name);
}

void BrushId::Read(const char* label, Archive& archive)
{
    archive.ReadString(label, name.GetBuffer(), kNameCapacity);
}

void BrushId::Write(const char* label, Archive& archive)
{
    archive.WriteString(label, name.GetBuffer(), kNameCapacity);
    if (archive.IsMeta() && !name.IsEmpty())
    {
        char line[kMetaLineCapacity];
        StringPrint(line, sizeof(line), "BrushId,%s", name.GetBuffer());
        archive.WriteRawLine(line);
    }
}

void BrushId::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ComputeStringHash(name.GetBuffer()));
}

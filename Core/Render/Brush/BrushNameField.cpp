#include "Core/Render/Brush/BrushNameField.h"

#include "Core/String/StringLib.h"

namespace
{
constexpr int kMetaLineCapacity = 2049;
}

void BrushNameField::Read(const char* label, Archive& archive)
{
    archive.ReadStringOrEmpty(label, name.GetBuffer(), kNameCapacity);
}

void BrushNameField::Write(const char* label, Archive& archive)
{
    archive.WriteString(label, name.GetBuffer(), kNameCapacity);
    if (archive.IsMeta() && !name.IsEmpty())
    {
        char line[kMetaLineCapacity];
        StringPrint(line, sizeof(line), "%s,%s", metaKind, name.GetBuffer());
        archive.WriteRawLine(line);
    }
}

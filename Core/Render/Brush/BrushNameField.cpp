/*
 * Archives a reference as its name under the caller's label, adding a meta line when writing.
 */
#include "Core/Render/Brush/BrushNameField.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringLib.h"

namespace
{
constexpr int kMetaLineCapacity = 2049;
}

DEFINE_LABELLED_READ_WRITE_THROUGH_VISIT(BrushNameField)

template <typename Io>
void BrushNameField::Visit(Io& io, const char* label)
{
    io.String(label, name.GetBuffer(), kNameCapacity);
    if (io.IsReading() || !io.archive.IsMeta() || name.IsEmpty())
        return;
    char line[kMetaLineCapacity];
    // A BrushId named "Logo" gives the line "BrushId,Logo".
    StringPrint(line, sizeof(line), "%s,%s", metaKind, name.GetBuffer());
    io.archive.WriteRawLine(line);
}

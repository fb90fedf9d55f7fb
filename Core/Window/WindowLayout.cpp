#include "Core/Window/WindowLayout.h"

void WindowLayout::Read(Archive& archive)
{
    archive.ReadField("anchors", anchors);
    archive.ReadField("margins", margins);
    archive.ReadPoint("size", size);
    isValid = true;
}

void WindowLayout::Write(Archive& archive)
{
    archive.WriteField("anchors", anchors);
    archive.WriteField("margins", margins);
    archive.WritePoint("size", size);
}

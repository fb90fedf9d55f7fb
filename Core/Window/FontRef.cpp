#include "Core/Window/FontRef.h"

void FontRef::Read(Archive& archive)
{
    archive.ReadField("fontId", fontId);
    archive.ReadObject("fontStyle", fontStyle);
}

void FontRef::Write(Archive& archive)
{
    archive.WriteField("fontId", fontId);
    archive.WriteObject("fontStyle", fontStyle);
}

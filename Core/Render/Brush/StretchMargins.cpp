#include "Core/Render/Brush/StretchMargins.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Io>
void StretchMargins::Visit(Io& io)
{
    io.Int("left", left);
    io.Int("right", right);
    io.Int("top", top);
    io.Int("bottom", bottom);
}

void StretchMargins::Read(Archive& archive)
{
    FieldReader reader{archive};
    Visit(reader);
}

void StretchMargins::Write(Archive& archive)
{
    FieldWriter writer{archive};
    Visit(writer);
}

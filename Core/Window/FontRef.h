// The font and style a window definition names for a text: "fontId" (the font's name, empty for
// the debug font) and "fontStyle".
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Font/FontId.h"
#include "Core/Render/Font/FontStyle.h"

class FontRef : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    FontId fontId;
    FontStyle fontStyle;

private:
    template <typename Io>
    void Visit(Io& io);
};

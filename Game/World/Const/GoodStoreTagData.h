// What the store shows of a tag on a good (new, on sale): a small icon and a text.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"

class GoodStoreTagData : public Archivable
{
public:
    // "smallIcon", "text".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    BrushId smallIcon;
    StringId text;

private:
    template <typename Io>
    void Visit(Io& io);
};

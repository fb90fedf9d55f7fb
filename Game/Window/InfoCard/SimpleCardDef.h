// The card many buttons and panels carry in their own definitions (usually under "simpleCardDef"
// or "infoCardSimpleCardDef"): an icon, a name and a description, which
// GameInfoCardRenderer::RenderSimpleCard turns into a card. All empty until read.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"

class SimpleCardDef : public Archivable
{
public:
    // "icon", "name", "desc".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    BrushId icon;
    StringId name;
    StringId desc;

private:
    template <typename Io>
    void Visit(Io& io);
};

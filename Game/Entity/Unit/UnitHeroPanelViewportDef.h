// How a hero's model stands in one panel of the front end: scaled, raised and set before a backdrop.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"

class UnitHeroPanelViewportDef : public Archivable
{
public:
    // "meshScale", "yOffset", "backdrop".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    float meshScale = 1.0f;
    float yOffset = 0.0f;
    BrushId backdrop;

private:
    template <typename Io>
    void Visit(Io& io);
};

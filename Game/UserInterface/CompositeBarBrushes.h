// The brushes of one part of a composite bar: its stretched fill, the animated frames laid over
// it and the cap at its moving edge.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Render/Brush/BrushId.h"

class CompositeBarBrushes : public Archivable
{
public:
    // "underlay", "animatedOverlay", "endCap".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Makes every brush's and the animation's textures now.
    void LoadBrushTextures() const;

    BrushId underlay;
    BrushAnimationId animatedOverlay;
    BrushId endCap;

private:
    template <typename Io>
    void Visit(Io& io);
};

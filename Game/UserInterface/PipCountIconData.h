// The icons of a pip count's pips: a completed pip's, and the animations of an in-progress pip and
// of the last pip while it is in progress.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Render/Brush/BrushId.h"

class PipCountIconData : public Archivable
{
public:
    // "completedIcon", "inProgressIcon", "finalInProgressIcon".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Makes the icon's and both animations' textures now.
    void LoadBrushTextures() const;

    BrushId completedIcon;
    BrushAnimationId inProgressIcon;
    BrushAnimationId finalInProgressIcon;

private:
    template <typename Io>
    void Visit(Io& io);
};

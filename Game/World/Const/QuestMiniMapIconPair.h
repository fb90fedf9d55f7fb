// The two looks of a quest icon on the minimap: while its objective is active and while it waits.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushAnimationId.h"

class QuestMiniMapIconPair : public Archivable
{
public:
    // "activeIcon", "passiveIcon".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    BrushAnimationId activeIcon;
    BrushAnimationId passiveIcon;

private:
    template <typename Io>
    void Visit(Io& io);
};

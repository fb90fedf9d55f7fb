// The two brushes of an item slot's kind: its underlay under the item's icon and its overlay over
// the icon, the cooldown and the counts.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"

class ItemSlotBrushes : public Archivable
{
public:
    // "underlay", "overlay".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    BrushId underlay;
    BrushId overlay;

private:
    template <typename Io>
    void Visit(Io& io);
};

// How a major alert shows one of its entities: whether it has one at all, where the entity's name
// goes in the texts and the size and offset of its icon beside the main text.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Game/Window/Hud/HudEnums.h"

class MajorAlertEntityData : public Archivable
{
public:
    // "usesEntity"; only when it is set, "nameRenderLocation", "iconSize", "iconOffset".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool usesEntity = false;
    MajorAlertNameRenderLocation nameRenderLocation = MajorAlertNameRenderLocation::Invalid;
    // Width and height.
    Point iconSize;
    Point iconOffset;

private:
    template <typename Io>
    void Visit(Io& io);
};

// A voice line of the unit that a unit animation speaks when playback passes keyFrame.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Render/Unit/UnitDialogType.h"

#include <cstdint>

class UnitAnimationDialogKeyframe : public Archivable
{
public:
    // "keyFrame", "dialogType".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    int32_t keyFrame = 0;
    UnitDialogType dialogType = UnitDialogType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};

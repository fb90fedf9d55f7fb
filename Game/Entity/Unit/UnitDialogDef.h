// A skin's voice lines ("dialog"): one definition per voice-line kind. Archived as "dialogTypeCount"
// (the kinds with lines), then for each such kind in order its name ("dialogType") and its
// definition ("dialogTypeDef"). A name that is no kind is reported and its definition read and
// dropped, so the kinds after it still read from their own place.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/Unit/UnitDialogTypeDef.h"
#include "Game/Render/Unit/UnitDialogType.h"

class UnitDialogDef : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The kinds that have lines.
    int32_t UsedTypeCount() const;

    FixedArray<UnitDialogTypeDef, kUnitDialogTypeCount> typeDefs;

private:
    template <typename Io>
    void Visit(Io& io);
};

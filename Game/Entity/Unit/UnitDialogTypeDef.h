// The voice lines of one kind: the least real time between two of its lines, its lines
// ("soundDefCount" / "soundDef"), and its special cases ("specialCaseCount" / "specialCase"), which
// are archived only when "hasSpecialCaseDialog" says there are some.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/Unit/UnitDialogLine.h"
#include "Game/Entity/Unit/UnitDialogSpecialCase.h"
#include "Game/Render/Unit/UnitDialogType.h"

class UnitDialogTypeDef : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // A kind counts as used when it has lines of its own.
    bool HasLines() const { return soundDefs.Count() > 0; }
    // unitDefName and type name the kind in the reports.
    void Validate(const char* unitDefName, UnitDialogType type, bool isHero);

    // Seconds.
    float minRestartTime = 0.0f;
    DynamicVector<UnitDialogLine> soundDefs;
    bool hasSpecialCaseDialog = false;
    DynamicVector<UnitDialogSpecialCase> specialCases;

private:
    template <typename Io>
    void Visit(Io& io);
};

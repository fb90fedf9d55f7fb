// The voice lines a skin speaks: for every kind the definition in effect, its own or, for a skin of
// a later group, the first group's where it has none of its own. Built when the definitions load;
// the definitions it refers to are the skins' and outlive it.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Render/Unit/UnitDialogType.h"

class UnitDialogDef;
class UnitDialogTypeDef;

class UnitDialogTable
{
public:
    // Every kind from the definition.
    void BuildFromDef(UnitDialogDef* def);
    // Per kind the override's definition when it has lines, else the default table's.
    void BuildMerged(const UnitDialogTable* defaultTable, UnitDialogDef* overrideDef);

    // No kind has a definition: neither build has run.
    bool IsEmpty() const;
    // The kinds whose definition has lines.
    int32_t UsedTypeCount() const;
    // Null before the table is built or for a kind outside the list.
    UnitDialogTypeDef* At(UnitDialogType type) const;

private:
    FixedArray<UnitDialogTypeDef*, kUnitDialogTypeCount> typeDefs;
};

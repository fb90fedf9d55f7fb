/*
 * Maps each voice-line kind to its definition, taken from one skin or from an override laid over a
 * default table. The slots only point into the definitions passed in, so those must outlive the
 * table and stay where they are.
 */
#include "Game/Entity/Unit/UnitDialogTable.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Unit/UnitDialogDef.h"

void UnitDialogTable::BuildFromDef(UnitDialogDef* def)
{
    if (!ASSERT_AS(def != nullptr, "otherDialogTypeDefs != NULL"))
        return;
    // Fills every slot, even for kinds without lines, so afterwards IsEmpty is false though
    // UsedTypeCount may be 0.
    for (int32_t i = 0; i < kUnitDialogTypeCount; ++i)
        typeDefs[i] = &def->typeDefs[i];
}

void UnitDialogTable::BuildMerged(const UnitDialogTable* defaultTable, UnitDialogDef* overrideDef)
{
    if (!ASSERT_AS(defaultTable != nullptr && overrideDef != nullptr,
                   "defaultVector != NULL && overrideVector != NULL"))
        return;
    for (int32_t i = 0; i < kUnitDialogTypeCount; ++i)
    {
        UnitDialogTypeDef& own = overrideDef->typeDefs[i];
        // A kind is taken whole from one side: an override with one line replaces a default with
        // five, and the two are not joined.
        typeDefs[i] = own.HasLines() ? &own : defaultTable->typeDefs[i];
    }
}

bool UnitDialogTable::IsEmpty() const
{
    for (int32_t i = 0; i < kUnitDialogTypeCount; ++i)
    {
        if (typeDefs[i] != nullptr)
            return false;
    }
    return true;
}

int32_t UnitDialogTable::UsedTypeCount() const
{
    int32_t count = 0;
    for (int32_t i = 0; i < kUnitDialogTypeCount; ++i)
        count += typeDefs[i] != nullptr && typeDefs[i]->HasLines() ? 1 : 0;
    return count;
}

UnitDialogTypeDef* UnitDialogTable::At(UnitDialogType type) const
{
    const int32_t i = static_cast<int32_t>(type);
    // Null means either a value outside the slots or a slot that was never filled.
    return typeDefs.IsIndexValid(i) ? typeDefs[i] : nullptr;
}

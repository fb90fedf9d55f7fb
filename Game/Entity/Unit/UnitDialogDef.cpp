/*
 * Archives a skin's voice lines as a sparse list: kinds without lines are left out, and each entry
 * carries its kind's name, which decides the slot it is read into.
 */
#include "Game/Entity/Unit/UnitDialogDef.h"

#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitDialogDef)

template <typename Io>
void UnitDialogDef::Visit(Io& io)
{
    if (io.IsReading())
    {
        // Kinds missing from the archive are not touched below, so without this reset a second
        // read would keep their old lines.
        for (int32_t i = 0; i < kUnitDialogTypeCount; ++i)
            typeDefs[i] = UnitDialogTypeDef();
    }
    VisitOccupiedSlots(
        io, "dialogTypeCount", ElementCountOptions{}, kUnitDialogTypeCount,
        [&](int32_t slot) { return typeDefs[slot].HasLines(); }, AcceptAnyCount,
        [&](int32_t slot) {
            // On a write the slot is the kind. On a read the name replaces this value, so an entry
            // naming the kind of value 3 fills typeDefs[3].
            UnitDialogType type = static_cast<UnitDialogType>(slot);
            io.Enum("dialogType", type);
            const int32_t i = static_cast<int32_t>(type);
            // An entry of no type is read through and dropped.
            UnitDialogTypeDef dropped;
            const bool isKnown = !io.IsReading() || ASSERT_AS(typeDefs.IsIndexValid(i), "IsIndexValid(i)");
            io.Object("dialogTypeDef", isKnown ? typeDefs[i] : dropped);
        });
}

int32_t UnitDialogDef::UsedTypeCount() const
{
    int32_t count = 0;
    for (int32_t i = 0; i < kUnitDialogTypeCount; ++i)
        count += typeDefs[i].HasLines() ? 1 : 0;
    return count;
}

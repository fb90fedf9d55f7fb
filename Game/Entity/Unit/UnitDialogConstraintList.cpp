#include "Game/Entity/Unit/UnitDialogConstraintList.h"

#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitDialogConstraintList)

template <typename Io>
void UnitDialogConstraintList::Visit(Io& io)
{
    if (io.IsReading())
        constraints.Clear();
    // A count beyond the bytes left is refused as 0, so hostile data cannot spin here.
    VisitCountedElements(
        io, "constraintCount", ElementCountOptions{}, constraints.Count(),
        [](int32_t count) {
            ASSERT_AS(count <= kMaxConstraintCount, "count <= MaxConstraintCount");
            ASSERT_AS(count >= 2, "count >= 2");
            return true;
        },
        [&](int32_t i) {
            // Constraints beyond the list's room are read through and dropped.
            UnitDialogConstraint dropped;
            UnitDialogConstraint& constraint = !io.IsReading()             ? constraints[i]
                                               : constraints.CanPushBack() ? constraints.PushBack()
                                                                           : dropped;
            io.Object("constraint", constraint);
        });
}

void UnitDialogConstraintList::Validate() const
{
    for (const UnitDialogConstraint& constraint : constraints)
        constraint.ValidateNested();
}

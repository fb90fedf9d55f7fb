#include "Game/Entity/Unit/UnitDialogConstraintList.h"

#include "Core/Utility/Output.h"

void UnitDialogConstraintList::Read(Archive& archive)
{
    // A count beyond the bytes left is refused as 0, so hostile data cannot spin here.
    int32_t count = 0;
    archive.ReadElementCount("constraintCount", count, ElementCountOptions{});
    ASSERT_AS(count <= kMaxConstraintCount, "count <= MaxConstraintCount");
    ASSERT_AS(count >= 2, "count >= 2");
    constraints.Clear();
    for (int32_t i = 0; i < count && !archive.HasFailed(); ++i)
    {
        if (constraints.CanPushBack())
        {
            archive.ReadObject("constraint", constraints.PushBack());
            continue;
        }
        UnitDialogConstraint dropped;
        archive.ReadObject("constraint", dropped);
    }
}

void UnitDialogConstraintList::Write(Archive& archive)
{
    archive.WriteElementCount("constraintCount", constraints.Count(), ElementCountOptions{});
    for (UnitDialogConstraint& constraint : constraints)
        archive.WriteObject("constraint", constraint);
}

void UnitDialogConstraintList::Validate() const
{
    for (const UnitDialogConstraint& constraint : constraints)
        constraint.ValidateNested();
}

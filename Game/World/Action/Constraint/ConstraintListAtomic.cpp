/*
 * Loads, saves and queries the nested constraints, while the deriving lists supply the evaluation.
 * One Visit serves both Read and Write: it first brings the list to the stored count, then hands
 * each record to the archive in order. The queries walk the same records in list order and differ
 * in when they stop early.
 */
#include "Game/World/Action/Constraint/ConstraintListAtomic.h"

#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ConstraintListAtomic)

template <typename Io>
void ConstraintListAtomic::Visit(Io& io)
{
    VisitElementsByRule(
        io, "constraintCount", ElementCountOptions{}, constraints.Count(),
        [&](int32_t count) {
            ASSERT(count <= MaxConstraintCount);
            ASSERT(count >= 2);
            if (count > MaxConstraintCount)
            {
                // The records past the fifth would be read from the wrong bytes of a binary archive.
                io.archive.MarkFailed();
                // The list has room for five, so a count of 7 fails the archive and leaves five
                // records.
                count = MaxConstraintCount;
            }
            while (constraints.Count() > count)
            {
                // The last record is emptied before the pop, so the slot left behind no longer
                // holds its atomic.
                constraints[constraints.Count() - 1] = WorldActionConstraint();
                constraints.PopBack();
            }
            while (constraints.Count() < count)
            {
                if (!ASSERT(constraints.CanPushBack()))
                    break;
                constraints.PushBack() = WorldActionConstraint();
            }
            // The list's own length is returned, not the count asked for, since the loop above can
            // stop early.
            return constraints.Count();
        },
        [&](int32_t i) { io.Object("constraint", constraints[i]); });
}

bool ConstraintListAtomic::IsValidForAbilityConstraint() const
{
    for (const WorldActionConstraint& constraint : constraints)
    {
        if (!constraint.IsValidForAbilityConstraint())
            return false;
    }
    return true;
}

void ConstraintListAtomic::QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const
{
    for (const WorldActionConstraint& constraint : constraints)
    {
        // Tested before each record, so the first answer is kept and a query already answered on
        // entry stays untouched.
        if (query.found)
            return;
        constraint.QueryProperty(query, property);
    }
}

bool ConstraintListAtomic::DependsOnChildBuffCount(const WorldActionParams& params) const
{
    for (const WorldActionConstraint& constraint : constraints)
    {
        // The atomic is tested first because a record may have none.
        if (constraint.atomic != nullptr && constraint.DependsOnChildBuffCount(params))
            return true;
    }
    return false;
}

void ConstraintListAtomic::Validate(const EntityDef& def) const
{
    for (const WorldActionConstraint& constraint : constraints)
        constraint.Validate(def);
}

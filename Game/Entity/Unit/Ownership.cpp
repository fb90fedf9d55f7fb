/*
 * Archives the two indices of an ownership. The type of the io picks the VisitIndex overload: the
 * reader checks the index against the allowed range, the writer writes it as it stands.
 */
#include "Game/Entity/Unit/Ownership.h"

#include "Core/Archive/ArchiveFieldIo.h"

namespace
{
// An index the world's tables do not hold is reported and read as -1.
void VisitIndex(FieldReader& io, const char* label, int32_t& index, bool (*isAllowed)(int32_t))
{
    // Read into a local, so index changes only once the check has decided: a teamIndex of 1 is
    // kept, a 2 is reported and becomes -1.
    int32_t value = -1;
    io.Int(label, value);
    if (isAllowed(value))
    {
        index = value;
        return;
    }
    io.archive.ReportErrorFormat("%s is outside the world's tables: %d", label, value);
    index = -1;
}

void VisitIndex(FieldWriter& io, const char* label, int32_t& index, bool (*)(int32_t))
{
    io.Int(label, index);
}
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(Ownership)

template <typename Io>
void Ownership::Visit(Io& io)
{
    VisitIndex(io, "teamIndex", teamIndex, &Ownership::IsTeamIndexAllowed);
    VisitIndex(io, "playerIndex", playerIndex, &Ownership::IsPlayerIndexAllowed);
}

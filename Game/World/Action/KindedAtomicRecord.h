// What the records of one kind and one atomic of that kind share (world actions, their constraints,
// entity and point operators): the atomic copied through its archived form and two records compared
// by kind and archived form, the atomic's keys read and written one indent deeper after the kind's.
#pragma once

#include "Core/Archive/ArchivableImage.h"
#include "Core/Archive/Archive.h"

#include <memory>

namespace KindedAtomicRecord
{
// A new atomic from create holding source's fields; none when source is none or create makes none.
template <typename Atomic, typename Create>
std::unique_ptr<Atomic> Copy(const std::unique_ptr<Atomic>& source, Create&& create)
{
    if (source == nullptr)
        return nullptr;
    std::unique_ptr<Atomic> copy = create();
    if (copy != nullptr)
        CopyArchivable(*copy, *source);
    return copy;
}

// The kind under kindLabel, then the atomic's keys one indent deeper, given a field reader or
// writer (ArchiveFieldIo.h); a read first replaces the atomic with create(kind), which may be none.
template <typename Io, typename Kind, typename Atomic, typename Create>
void VisitKindAndAtomic(Io& io, const char* kindLabel, Kind& kind, std::unique_ptr<Atomic>& atomic, Create&& create)
{
    io.Enum(kindLabel, kind);
    if (io.IsReading())
    {
        atomic.reset();
        atomic = create(kind);
    }
    io.Indented(atomic.get());
}

// Both without an atomic, or both with atomics of the same archived form.
template <typename Atomic>
bool HaveSameAtomic(const std::unique_ptr<Atomic>& lhs, const std::unique_ptr<Atomic>& rhs)
{
    if ((lhs == nullptr) != (rhs == nullptr))
        return false;
    return lhs == nullptr || HaveSameArchivedForm(*lhs, *rhs);
}
} // namespace KindedAtomicRecord

// What the records of one kind and one atomic of that kind share (world actions, their constraints,
// entity and point operators): the atomic copied through its archived form, its keys read and
// written one indent deeper after the kind's, and two records compared by kind and archived form.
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

// The atomic's keys one indent deeper; nothing without an atomic.
inline void ReadIndented(Archive& archive, Archivable* atomic)
{
    if (atomic == nullptr)
        return;
    archive.IncreaseIndent();
    atomic->Read(archive);
    archive.DecreaseIndent();
}

inline void WriteIndented(Archive& archive, Archivable* atomic)
{
    if (atomic == nullptr)
        return;
    archive.IncreaseIndent();
    atomic->Write(archive);
    archive.DecreaseIndent();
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

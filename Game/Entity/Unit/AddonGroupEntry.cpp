#include "Game/Entity/Unit/AddonGroupEntry.h"

#include "Core/Archive/ArchiveFieldIo.h"

namespace
{
template <typename Fields>
void VisitAddonGroupEntry(Fields fields, AddonGroupEntry& entry)
{
    fields.Field("id", entry.id);
    fields.Int("createChanceWeight", entry.createChanceWeight);
}
} // namespace

void AddonGroupEntry::Read(Archive& archive)
{
    VisitAddonGroupEntry(FieldReader{archive}, *this);
}

void AddonGroupEntry::Write(Archive& archive)
{
    VisitAddonGroupEntry(FieldWriter{archive}, *this);
}

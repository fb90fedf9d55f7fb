// A list of localised texts by id, as window definitions hold them.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/StringId.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class StringIdList : public Archivable
{
public:
    // The element; an index outside the list is reported.
    StringId& At(int32_t index);
    const StringId& At(int32_t index) const;
    int32_t Count() const { return stringIds.Count(); }

    // "stringIdCount", then that many fields "stringId"; the list is replaced. An empty id
    // is reported ("stringId.IsValid()") and kept.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    DynamicVector<StringId> stringIds;
};

#include "Core/String/StringIdList.h"

#include "Core/Utility/Output.h"

StringId& StringIdList::At(int32_t index)
{
    ASSERT(stringIds.IsIndexValid(index));
    return stringIds[index];
}

const StringId& StringIdList::At(int32_t index) const
{
    ASSERT(stringIds.IsIndexValid(index));
    return stringIds[index];
}

void StringIdList::Read(Archive& archive)
{
    ReadDynamicVector(archive, "stringIdCount", "stringId", stringIds);
    for (const StringId& stringId : stringIds)
        ASSERT(stringId.IsValid());
}

void StringIdList::Write(Archive& archive)
{
    // The counted list's form, with the ids indented under their count in a text file, which the shared
    // writer does not do.
    archive.WriteElementCount("stringIdCount", stringIds.Count(), ElementCountOptions{});
    if (stringIds.IsEmpty())
        return;
    archive.IncreaseIndent();
    for (StringId& stringId : stringIds)
        archive.WriteField("stringId", stringId);
    archive.DecreaseIndent();
}

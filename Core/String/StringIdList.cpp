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
    int32_t count = 0;
    archive.ReadElementCount("stringIdCount", count, ElementCountOptions{});
    // A definition read again must not keep the texts of its former reading.
    stringIds.Clear();
    for (int32_t i = 0; i < count; ++i)
    {
        StringId stringId;
        archive.ReadField("stringId", stringId);
        ASSERT(stringId.IsValid());
        stringIds.PushBack(stringId);
    }
}

void StringIdList::Write(Archive& archive)
{
    archive.WriteElementCount("stringIdCount", stringIds.Count(), ElementCountOptions{});
    if (stringIds.IsEmpty())
        return;
    archive.IncreaseIndent();
    for (StringId& stringId : stringIds)
        archive.WriteField("stringId", stringId);
    archive.DecreaseIndent();
}

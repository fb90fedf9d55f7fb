#include "Fuzz/FuzzWorldActionRecords.h"

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzRecordArchives.h"
#include "Game/World/Action/WorldActionCachedEntityState.h"
#include "Game/World/Action/WorldActionMathOperation.h"
#include "Game/World/Action/WorldActionTargetSort.h"
#include "Game/World/Action/WorldActionValueTable.h"
#include "Game/World/Action/WorldActionVector3.h"

#include <string>
#include <vector>

namespace
{
// A value table inside an owner that sets the level count of its tables.
struct ValueTableOwner : public Archivable
{
    void Read(Archive& archive) override
    {
        archive.BeginTable(levelCount);
        table.Read(archive);
        archive.EndTable();
    }
    void Write(Archive& archive) override
    {
        // Written with as many levels as were read, so the text reads back whole.
        archive.BeginTable(table.values.values.Count());
        table.Write(archive);
        archive.EndTable();
    }

    int32_t levelCount = 0;
    WorldActionValueTable table;
};

int32_t Depth(const WorldActionVector3* vector)
{
    if (vector == nullptr)
        return 0;
    const int32_t primary = Depth(vector->primarySubWorldActionVector3.get());
    const int32_t secondary = Depth(vector->secondarySubWorldActionVector3.get());
    return 1 + (primary > secondary ? primary : secondary);
}

bool IsWellFormed(const ValueTableOwner& owner)
{
    const WorldActionValueTable& table = owner.table;
    if (!FUZZ_CHECK(table.values.values.Count() <= MaxActionLevelCount) ||
        !FUZZ_CHECK(table.ratios.Count() <= WorldActionValueTable::kMaxRatioCount))
        return false;
    for (const WorldActionValueRatio& ratio : table.ratios)
    {
        if (!FUZZ_CHECK(ratio.ratioValues.values.Count() <= MaxActionLevelCount))
            return false;
    }
    // Every level value read must be a level the owner asked for.
    return FUZZ_CHECK(table.values.values.Count() <= owner.levelCount);
}

bool IsWellFormed(const WorldActionVector3& vector)
{
    // The record itself, the levels the archive reads and the empty slot created for the refused one.
    return FUZZ_CHECK(Depth(&vector) <= kMaxObjectDepth + 2);
}

bool IsWellFormed(const Archivable&)
{
    return true;
}

template <typename Record>
void Check(bool isText, const std::vector<uint8_t>& bytes, Record& record, Record& reread)
{
    ReadRecord(isText, bytes.data(), bytes.size(), record);
    if (!IsWellFormed(record))
        return;
    const std::string text = WriteRecordText(record);
    ReadRecord(true, reinterpret_cast<const uint8_t*>(text.data()), text.size(), reread);
    FUZZ_CHECK(WriteRecordText(reread) == text);
}
} // namespace

void FuzzWorldActionRecords(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzInput input(data, size);
    const bool isText = (input.TakeByte() & 1) != 0;
    const int32_t kind = input.TakeByte() % 5;
    // The definition that sets the level count bounds it to the levels a table holds; a larger count is
    // a programming error of that definition, which the table reports by assertion.
    const int32_t levelCount = input.TakeByte() % (MaxActionLevelCount + 1);
    size_t archiveSize = 0;
    const uint8_t* archiveBytes = input.TakeBytes(input.Remaining(), archiveSize);
    // A private copy, so that a read past its end is caught; never empty, as a memory stream needs a block.
    // Reserved before the bytes go in: copying them first and growing the copy afterwards makes g++ 12
    // at -O2 see a free of a shifted pointer that is not there (-Wfree-nonheap-object).
    std::vector<uint8_t> bytes;
    bytes.reserve(archiveSize > 0 ? archiveSize : 1);
    bytes.insert(bytes.end(), archiveBytes, archiveBytes + archiveSize);
    switch (kind)
    {
    case 0:
    {
        ValueTableOwner record;
        record.levelCount = levelCount;
        ReadRecord(isText, bytes.data(), bytes.size(), record);
        if (!IsWellFormed(record))
            break;
        const std::string text = WriteRecordText(record);
        ValueTableOwner reread;
        reread.levelCount = record.table.values.values.Count();
        ReadRecord(true, reinterpret_cast<const uint8_t*>(text.data()), text.size(), reread);
        FUZZ_CHECK(WriteRecordText(reread) == text);
        break;
    }
    case 1:
    {
        WorldActionVector3 record;
        WorldActionVector3 reread;
        Check(isText, bytes, record, reread);
        break;
    }
    case 2:
    {
        WorldActionMathOperation record;
        WorldActionMathOperation reread;
        Check(isText, bytes, record, reread);
        break;
    }
    case 3:
    {
        WorldActionTargetSort record;
        WorldActionTargetSort reread;
        Check(isText, bytes, record, reread);
        break;
    }
    default:
    {
        WorldActionCachedEntityState record;
        WorldActionCachedEntityState reread;
        Check(isText, bytes, record, reread);
        break;
    }
    }
}

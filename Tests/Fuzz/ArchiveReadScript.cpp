/*
 * Interprets the fuzz input as a list of read requests against one archive and checks the archive
 * after each. Run loops over the script; RunStep takes a step byte and a label byte, performs one
 * typed read and leaves the richer cases to ReadBufferString, ReadCount and ReadLocation. Those
 * return false once a check fails, which ends Run at once. What was read is thrown away: the
 * checks concern bounds, terminators and the archive's own state, with lastRemaining carrying the
 * byte count from one step to the next.
 */
#include "Fuzz/ArchiveReadScript.h"

#include "Core/Archive/Archive.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/Point.h"
#include "Core/Math/Rect.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/Math/Vector4.h"
#include "Core/Render/Color.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/ArchiveElement.h"
#include "Core/Type/DynamicGrid.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedArray.h"
#include "Fuzz/FuzzCheck.h"

#include <cstring>
#include <vector>

namespace
{
// Must not be zero: the buffers are filled with it and then searched for a terminator, so a zero
// filler would pass as one.
constexpr uint8_t kCanary = 0xCC;
constexpr int32_t kMaxBufferSize = 48;

// Labels the data files use, so that text lines can match them.
const char* const kLabels[] = {"a", "versionNumber", "name", "count", "element", "width", "height", "child"};
constexpr int32_t kLabelCount = static_cast<int32_t>(sizeof(kLabels) / sizeof(kLabels[0]));

// The order is part of the input format, since a script byte picks a step by its remainder. With
// 24 steps, byte 41 gives 17, Object. A step inserted in the middle changes what existing inputs
// do; StepCount has to stay last.
enum class ReadStep
{
    Int,
    Int64,
    Float,
    Bool,
    Char,
    HeapString,
    BufferString,
    Int4,
    Color,
    Rect,
    Size,
    Point,
    Vector2,
    Vector3,
    Vector4,
    Matrix33,
    Matrix44,
    Object,
    Count,
    IntVector,
    StringVector,
    IntGrid,
    Location,
    Checksum,
    StepCount
};

// A record whose read nests a child record depth times: deep data must stop at the
// archive's nesting limit instead of running the stack out.
class NestingRecord : public Archivable
{
public:
    explicit NestingRecord(int32_t depth)
        : remainingDepth(depth)
    {
    }

    // Reads its own value, then a child with one level less, until the depth is 0. Depth 2 gives
    // at most three records, with depths 2, 1 and 0. Each child lives on the stack of its parent's
    // Read, so an unbounded chain would use up the stack.
    void Read(Archive& archive) override
    {
        archive.ReadInt("a", value);
        if (remainingDepth <= 0)
            return;
        NestingRecord child(remainingDepth - 1);
        archive.ReadObject("child", child);
    }
    // Writes the record's own value only, without the children that Read visits.
    void Write(Archive& archive) override { archive.WriteInt("a", value); }

private:
    int32_t remainingDepth;
    int32_t value = 0;
};
}

// Keeps a reference, so the archive must outlive the script. The count taken here is the baseline
// for the first step.
ArchiveReadScript::ArchiveReadScript(Archive& readArchive)
    : archive(readArchive)
    , lastRemaining(readArchive.GetRemainingByteCount())
{
}

void ArchiveReadScript::Run(FuzzInput& script)
{
    while (!script.IsEmpty())
    {
        // Taken before the step, because the step that makes the archive fail may still use up
        // bytes. Only the steps after it must leave the count unchanged.
        const bool hadFailed = archive.HasFailed();
        if (!RunStep(script))
            return;
        // Reading never gives bytes back; an archive that stopped stays stopped and reads nothing more.
        const int32_t remaining = archive.GetRemainingByteCount();
        // A count of -1 is accepted, and a negative previous count switches the comparison off.
        // From 40, a step may go to 36 or stay at 40, but 44 fails.
        if (!FUZZ_CHECK(remaining >= -1) || !FUZZ_CHECK(lastRemaining < 0 || remaining <= lastRemaining))
            return;
        if (hadFailed && (!FUZZ_CHECK(archive.HasFailed()) || !FUZZ_CHECK(remaining == lastRemaining)))
            return;
        lastRemaining = remaining;
    }
}

// Returns false only when a check of its own or of a helper fails, never because the archive
// refused the data. The plain reads return true, and Run's checks on the archive's state cover
// them.
bool ArchiveReadScript::RunStep(FuzzInput& script)
{
    const uint8_t step = script.TakeByte();
    // Taken for every step, also for those that use no label (IntGrid, Location, Checksum), so the
    // layout of the script does not depend on the step. Byte 11 gives 11 % 8 = 3, "count".
    const char* label = kLabels[script.TakeByte() % kLabelCount];
    switch (static_cast<ReadStep>(step % static_cast<uint8_t>(ReadStep::StepCount)))
    {
    case ReadStep::Int:
    {
        int32_t value = 0;
        archive.ReadInt(label, value);
        return true;
    }
    case ReadStep::Int64:
    {
        int64_t value = 0;
        archive.ReadInt64(label, value);
        return true;
    }
    case ReadStep::Float:
    {
        float value = 0.0f;
        archive.ReadFloat(label, value);
        return true;
    }
    case ReadStep::Bool:
    {
        bool value = false;
        archive.ReadBool(label, value);
        return true;
    }
    case ReadStep::Char:
    {
        char value = 0;
        archive.ReadChar(label, value);
        return true;
    }
    case ReadStep::HeapString:
    {
        DynamicString value;
        archive.ReadString(label, value);
        return FUZZ_CHECK(value.Length() >= 0);
    }
    case ReadStep::BufferString:
        return ReadBufferString(script, label);
    case ReadStep::Int4:
    {
        Int4 value;
        archive.ReadInt4(label, value);
        return true;
    }
    case ReadStep::Color:
    {
        Color value;
        archive.ReadColor(label, value);
        return true;
    }
    case ReadStep::Rect:
    {
        Rect value;
        archive.ReadRect(label, value);
        return true;
    }
    case ReadStep::Size:
    {
        Size value;
        archive.ReadSize(label, value);
        return true;
    }
    case ReadStep::Point:
    {
        Point value;
        archive.ReadPoint(label, value);
        return true;
    }
    case ReadStep::Vector2:
    {
        Vector2 value;
        archive.ReadVector2(label, value);
        return true;
    }
    case ReadStep::Vector3:
    {
        Vector3 value;
        archive.ReadVector3(label, value);
        return true;
    }
    case ReadStep::Vector4:
    {
        Vector4 value;
        archive.ReadVector4(label, value);
        return true;
    }
    case ReadStep::Matrix33:
    {
        Matrix33 value;
        archive.ReadMatrix33(label, value);
        return true;
    }
    case ReadStep::Matrix44:
    {
        Matrix44 value;
        archive.ReadMatrix44(label, value);
        return true;
    }
    // The third byte sets the depth, 0 to 99; byte 99 asks for a chain of up to 100 records.
    case ReadStep::Object:
    {
        // Beyond the archive's limit of 64 levels, to reach it.
        NestingRecord record(script.TakeByte() % 100);
        archive.ReadObject(label, record);
        return true;
    }
    case ReadStep::Count:
        return ReadCount(script, label);
    case ReadStep::IntVector:
    {
        // The count's label is fixed as "count"; the script chooses only the other label.
        DynamicVector<int32_t> values;
        ReadDynamicVector(archive, "count", label, values);
        return FUZZ_CHECK(values.Count() >= 0 && values.Count() <= kMaxElementCount);
    }
    case ReadStep::StringVector:
    {
        DynamicVector<DynamicString> values;
        ReadDynamicVector(archive, "count", label, values);
        return FUZZ_CHECK(values.Count() >= 0 && values.Count() <= kMaxElementCount);
    }
    case ReadStep::IntGrid:
    {
        DynamicGrid<int32_t> grid;
        ReadDynamicGrid(archive, grid);
        return FUZZ_CHECK(grid.ElementCount() >= 0);
    }
    case ReadStep::Location:
        return ReadLocation();
    // The remainder is always below StepCount, so only Checksum arrives here. The value itself is
    // not checked, as it depends on the input.
    case ReadStep::Checksum:
    case ReadStep::StepCount:
    {
        int32_t checksum = 0;
        archive.GetChecksum(checksum);
        return true;
    }
    }
    return true;
}

bool ArchiveReadScript::ReadBufferString(FuzzInput& script, const char* label)
{
    // Capacities run from 1 to 48, so a buffer with room for the terminator alone is tried too.
    // Byte 50 gives 1 + 50 % 48 = 3: a vector of 11 bytes, of which indexes 3 to 10 are the guard.
    const int32_t bufferSize = 1 + script.TakeByte() % kMaxBufferSize;
    std::vector<uint8_t> buffer(static_cast<size_t>(bufferSize) + 8, kCanary);
    // Lets a read that leaves the buffer untouched pass the terminator check below.
    buffer[0] = '\0';
    archive.ReadString(label, reinterpret_cast<char*>(buffer.data()), bufferSize);
    // Searches the capacity only; a terminator written into the guard does not count.
    if (!FUZZ_CHECK(std::memchr(buffer.data(), '\0', static_cast<size_t>(bufferSize)) != nullptr))
        return false;
    for (size_t i = static_cast<size_t>(bufferSize); i < buffer.size(); ++i)
    {
        if (!FUZZ_CHECK(buffer[i] == kCanary))
            return false;
    }
    return true;
}

bool ArchiveReadScript::ReadCount(FuzzInput& script, const char* label)
{
    // Bits 1, 2 and 4 switch the options on, and a limit takes script bytes only when its bit is
    // set. Flags 6 takes one byte for softMaxCount, then two for maxCount; flags 1 takes none.
    const uint8_t flags = script.TakeByte();
    ElementCountOptions options;
    options.hasZeroFlag = (flags & 1) != 0;
    options.softMaxCount = (flags & 2) != 0 ? script.TakeByte() : 0;
    options.maxCount = (flags & 4) != 0 ? script.TakeUInt16() : 0;
    // Starts out of range, so a read that never sets the count fails the check.
    int32_t count = -1;
    archive.ReadElementCount(label, count, options);
    // No container is ever sized beyond what the data left can hold.
    const int32_t remaining = archive.GetRemainingByteCount();
    // The count is compared with the bytes left after it was read: 10 elements pass with 10 bytes
    // left and fail with 9. A negative remainder skips this second comparison.
    return FUZZ_CHECK(count >= 0 && count <= kMaxElementCount) && FUZZ_CHECK(remaining < 0 || count <= remaining);
}

// GetLocation is given no capacity, so the array is 8 bytes longer than kArchiveLocationCapacity
// to catch writes past it. No terminator is set beforehand, unlike in ReadBufferString:
// GetLocation has to write one itself.
bool ArchiveReadScript::ReadLocation()
{
    char location[kArchiveLocationCapacity + 8];
    std::memset(location, kCanary, sizeof(location));
    archive.GetLocation(location);
    if (!FUZZ_CHECK(std::memchr(location, '\0', kArchiveLocationCapacity) != nullptr))
        return false;
    for (int i = kArchiveLocationCapacity; i < static_cast<int>(sizeof(location)); ++i)
    {
        // The cast matters where char is signed: 0xCC would read as -52 there and never equal 204.
        if (!FUZZ_CHECK(static_cast<uint8_t>(location[i]) == kCanary))
            return false;
    }
    return true;
}

// An array of exactly N elements held in place inside its owner, for counts
// fixed by the design. Every index is checked by assertion; a bad index is
// reported and answered with a zeroed dummy element (Core/Type/DummyElement.h).
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/ArchiveElement.h"
#include "Core/Type/DummyElement.h"
#include "Core/Utility/Output.h"

#include <cstdint>

template <typename T, int N>
class FixedArray
{
    static_assert(N > 0, "a fixed array holds at least one element");

public:
    // Elements are constructed from first to last; plain values start at zero.
    FixedArray() = default;

    FixedArray(const FixedArray& source)
    {
        for (int32_t i = 0; i < N; ++i)
            elements[i] = source.elements[i];
    }

    FixedArray& operator=(const FixedArray& source)
    {
        if (this == &source)
            return *this;
        for (int32_t i = 0; i < N; ++i)
            elements[i] = source.elements[i];
        return *this;
    }

    // Virtual so that an array may be destroyed through a pointer; elements go from last to first.
    virtual ~FixedArray() = default;

    static constexpr int32_t Count() { return N; }
    static constexpr bool IsIndexValid(int32_t i) { return i >= 0 && i < N; }

    T& operator[](int32_t i)
    {
        if (!ASSERT(IsIndexValid(i)))
            return DummyElement<T>();
        return elements[i];
    }

    const T& operator[](int32_t i) const
    {
        if (!ASSERT(IsIndexValid(i)))
            return DummyElement<T>();
        return elements[i];
    }

private:
    T elements[N]{};
};

// The counted form: the count under countLabel, which must equal N, then the N
// elements each under itemLabel. A wrong count is reported through the
// archive and leaves every element as it was.
// The count under countLabel, which must equal required; a wrong one is reported through the
// archive, which is then marked failed, and answers false.
inline bool ReadRequiredCount(Archive& archive, const char* countLabel, int32_t required)
{
    int32_t count = 0;
    archive.ReadInt(countLabel, count);
    if (count == required)
        return true;
    archive.ReportErrorFormat("%s does not have correct count. %d specified but %d required.", countLabel, count,
                              required);
    // Later fields would come from the wrong bytes of a binary archive.
    archive.MarkFailed();
    return false;
}

template <typename T, int N>
void ReadFixedArray(Archive& archive, const char* countLabel, const char* itemLabel, FixedArray<T, N>& array)
{
    if (ReadRequiredCount(archive, countLabel, N))
        ReadElementsInPlace(archive, itemLabel, &array[0], N);
}

template <typename T, int N>
void WriteFixedArray(Archive& archive, const char* countLabel, const char* itemLabel, const FixedArray<T, N>& array)
{
    archive.WriteInt(countLabel, N);
    for (int32_t i = 0; i < N; ++i)
        ArchiveElement<T>::Write(archive, itemLabel, array[i]);
}

// The enum-indexed form: element v under the name of value v of the
// enumeration E, in value order, without a count. E names its values through
// ToString(E), found beside the enumeration.
template <typename E, typename T, int N>
void ReadEnumIndexedArray(Archive& archive, FixedArray<T, N>& array)
{
    for (int32_t v = 0; v < N; ++v)
    {
        const char* label = ToString(static_cast<E>(v));
        if (label != nullptr)
            ArchiveElement<T>::Read(archive, label, array[v]);
    }
}

template <typename E, typename T, int N>
void WriteEnumIndexedArray(Archive& archive, const FixedArray<T, N>& array)
{
    for (int32_t v = 0; v < N; ++v)
    {
        const char* label = ToString(static_cast<E>(v));
        if (label != nullptr)
            ArchiveElement<T>::Write(archive, label, array[v]);
    }
}

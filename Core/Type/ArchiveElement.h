// How one element of an archived container is read and written under its item
// label: records through Archive::ReadObject/WriteObject, labelled values
// (name-keyed ids) through Archive::ReadField/WriteField, and plain numbers
// through the archive's typed reads and writes.
//
// Enumerations with a name table go by value name (ReadEnum/WriteEnum), and
// the archive's own value types (points, sizes, rectangles, vectors,
// matrices, colours, Int4) through their typed operations, so an array of
// points reads with ReadPoint, and fixed strings with their capacity. Other
// value types add their own full specialisation beside the type:
//     template <> struct ArchiveElement<T> { static void Read(...); static void Write(...); };
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/EnumNames.h"

#include <concepts>
#include <cstdint>

template <typename T>
struct ArchiveElement;

// The archive's object and field writes take non-const references; writing
// only reads the value.
template <typename T>
    requires std::derived_from<T, Archivable>
struct ArchiveElement<T>
{
    static void Read(Archive& archive, const char* label, T& value) { archive.ReadObject(label, value); }
    static void Write(Archive& archive, const char* label, const T& value)
    {
        archive.WriteObject(label, const_cast<T&>(value));
    }
};

template <typename T>
    requires std::derived_from<T, ArchivableField>
struct ArchiveElement<T>
{
    static void Read(Archive& archive, const char* label, T& value) { archive.ReadField(label, value); }
    static void Write(Archive& archive, const char* label, const T& value)
    {
        archive.WriteField(label, const_cast<T&>(value));
    }
};

// Numbers also read as a run (Archive::ReadIntRun), so that a counted list of them is one call.
template <>
struct ArchiveElement<int32_t>
{
    static void Read(Archive& archive, const char* label, int32_t& value) { archive.ReadInt(label, value); }
    static void Write(Archive& archive, const char* label, const int32_t& value) { archive.WriteInt(label, value); }
    static int32_t ReadRun(Archive& archive, const char* label, int32_t* values, int32_t count)
    {
        return archive.ReadIntRun(label, values, count);
    }
};

template <>
struct ArchiveElement<int64_t>
{
    static void Read(Archive& archive, const char* label, int64_t& value) { archive.ReadInt64(label, value); }
    static void Write(Archive& archive, const char* label, const int64_t& value) { archive.WriteInt64(label, value); }
};

template <>
struct ArchiveElement<float>
{
    static void Read(Archive& archive, const char* label, float& value) { archive.ReadFloat(label, value); }
    static void Write(Archive& archive, const char* label, const float& value) { archive.WriteFloat(label, value); }
    static int32_t ReadRun(Archive& archive, const char* label, float* values, int32_t count)
    {
        return archive.ReadFloatRun(label, values, count);
    }
};

// An element type whose counted lists are read as one run: ReadRun reads count elements into
// values and gives the number read whole, as the one-by-one loop of ReadCountedElements would.
template <typename T>
concept ArchiveRunElement = requires(Archive& archive, T* values)
{
    {
        ArchiveElement<T>::ReadRun(archive, "", values, 0)
        } -> std::same_as<int32_t>;
};

template <>
struct ArchiveElement<bool>
{
    static void Read(Archive& archive, const char* label, bool& value) { archive.ReadBool(label, value); }
    static void Write(Archive& archive, const char* label, const bool& value) { archive.WriteBool(label, value); }
};

template <>
struct ArchiveElement<char>
{
    static void Read(Archive& archive, const char* label, char& value) { archive.ReadChar(label, value); }
    static void Write(Archive& archive, const char* label, const char& value) { archive.WriteChar(label, value); }
};

// The count elements at values, each under label, read on to the last also when the archive fails
// part way (a failed archive gives zeros): as one run where T reads as one, the elements after the
// one the run failed in one by one.
template <typename T>
void ReadElementsInPlace(Archive& archive, const char* label, T* values, int32_t count)
{
    int32_t next = 0;
    if constexpr (ArchiveRunElement<T>)
        next = count > 0 ? ArchiveElement<T>::ReadRun(archive, label, values, count) + 1 : 0;
    for (int32_t i = next; i < count; ++i)
        ArchiveElement<T>::Read(archive, label, values[i]);
}

template <NamedEnum E>
struct ArchiveElement<E>
{
    static void Read(Archive& archive, const char* label, E& value) { ReadEnum(archive, label, value); }
    static void Write(Archive& archive, const char* label, const E& value) { WriteEnum(archive, label, value); }
};

// The archive's value types; the archive takes them by reference, so their declarations suffice here.
#define KESTU_ARCHIVE_ELEMENT_OF_VALUE(Type, Operation)                                                               \
    template <>                                                                                                       \
    struct ArchiveElement<Type>                                                                                       \
    {                                                                                                                 \
        static void Read(Archive& archive, const char* label, Type& value) { archive.Read##Operation(label, value); } \
        static void Write(Archive& archive, const char* label, const Type& value)                                     \
        {                                                                                                             \
            archive.Write##Operation(label, value);                                                                   \
        }                                                                                                             \
    };

KESTU_ARCHIVE_ELEMENT_OF_VALUE(Point, Point)
KESTU_ARCHIVE_ELEMENT_OF_VALUE(Size, Size)
KESTU_ARCHIVE_ELEMENT_OF_VALUE(Rect, Rect)
KESTU_ARCHIVE_ELEMENT_OF_VALUE(Color, Color)
KESTU_ARCHIVE_ELEMENT_OF_VALUE(Vector2, Vector2)
KESTU_ARCHIVE_ELEMENT_OF_VALUE(Vector3, Vector3)
KESTU_ARCHIVE_ELEMENT_OF_VALUE(Vector4, Vector4)
KESTU_ARCHIVE_ELEMENT_OF_VALUE(Matrix33, Matrix33)
KESTU_ARCHIVE_ELEMENT_OF_VALUE(Matrix44, Matrix44)
KESTU_ARCHIVE_ELEMENT_OF_VALUE(Int4, Int4)
KESTU_ARCHIVE_ELEMENT_OF_VALUE(DynamicString, String)

#undef KESTU_ARCHIVE_ELEMENT_OF_VALUE

template <int N>
class FixedString;

// A fixed string goes with its capacity; its declaration suffices here too.
template <int N>
struct ArchiveElement<FixedString<N>>
{
    static void Read(Archive& archive, const char* label, FixedString<N>& value)
    {
        archive.ReadStringOrEmpty(label, value.GetBuffer(), N);
    }
    static void Write(Archive& archive, const char* label, const FixedString<N>& value)
    {
        archive.WriteString(label, value.GetBuffer(), N);
    }
};

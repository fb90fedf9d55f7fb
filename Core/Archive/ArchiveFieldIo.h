// One list of keys drives both directions of a record whose reading and writing differ only in
// the direction: the record visits its fields through a template, given one of these.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/ArchiveElement.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/EnumNames.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"

#include <cstdint>

// A record's linked lists and dynamic arrays go through their own readers and writers (List.h,
// DynamicArray.h), which the record includes with its containers; named here from the templates
// below, they are found when a record's field list is made.
template <typename T>
class List;
template <typename T>
class DynamicArray;

struct FieldReader
{
    Archive& archive;
    // What only a read does (clearing what the fields rebuild, defaults for absent keys) is done
    // under this, inside the one field list.
    static constexpr bool IsReading() { return true; }
    void Bool(const char* label, bool& value) { archive.ReadBool(label, value); }
    void Int(const char* label, int32_t& value) { archive.ReadInt(label, value); }
    void Int(const char* label, int32_t& value, const IntFormat& format) { archive.ReadInt(label, value, format); }
    void Int64(const char* label, int64_t& value) { archive.ReadInt64(label, value); }
    void Int4(const char* label, ::Int4& value) { archive.ReadInt4(label, value); }
    void Float(const char* label, float& value) { archive.ReadFloat(label, value); }
    // Finite and within [minimum, maximum], or refused with the archive's location (Archive::ReadFloatInRange).
    void Float(const char* label, float& value, float minimum, float maximum)
    {
        archive.ReadFloatInRange(label, value, minimum, maximum);
    }
    void Int(const char* label, int32_t& value, int32_t minimum, int32_t maximum)
    {
        archive.ReadIntInRange(label, value, minimum, maximum);
    }
    void Vector2(const char* label, ::Vector2& value) { archive.ReadVector2(label, value); }
    void Vector3(const char* label, ::Vector3& value) { archive.ReadVector3(label, value); }
    void Vector3(const char* label, ::Vector3& value, float minimum, float maximum)
    {
        archive.ReadVector3InRange(label, value, minimum, maximum);
    }
    void Matrix33(const char* label, ::Matrix33& value) { archive.ReadMatrix33(label, value); }
    void Matrix44(const char* label, ::Matrix44& value) { archive.ReadMatrix44(label, value); }
    void Rect(const char* label, ::Rect& value) { archive.ReadRect(label, value); }
    void Matrix33(const char* label, ::Matrix33& value, float minimum, float maximum)
    {
        archive.ReadMatrix33InRange(label, value, minimum, maximum);
    }
    void Color(const char* label, ::Color& value) { archive.ReadColor(label, value); }
    void Point(const char* label, ::Point& value) { archive.ReadPoint(label, value); }
    void Size(const char* label, ::Size& value) { archive.ReadSize(label, value); }
    void String(const char* label, char* buffer, int32_t bufferSize)
    {
        archive.ReadStringOrEmpty(label, buffer, bufferSize);
    }
    void String(const char* label, DynamicString& value) { archive.ReadString(label, value); }
    template <typename E>
    void Enum(const char* label, E& value)
    {
        ReadEnum(archive, label, value);
    }
    void Object(const char* label, Archivable& value) { archive.ReadObject(label, value); }
    void Field(const char* label, ArchivableField& value) { archive.ReadField(label, value); }
    // A value read as it would be as an element of an archived container (ArchiveElement).
    template <typename T>
    void Element(const char* label, T& value)
    {
        ArchiveElement<T>::Read(archive, label, value);
    }
    // A value that reads and writes itself under its label, as a labelled field does.
    template <typename T>
    void LabelledValue(const char* label, T& value)
    {
        value.Read(label, archive);
    }
    template <typename E>
    void EnumNumber(const char* label, E& value)
    {
        ReadEnumNumber(archive, label, value);
    }
    // A record whose own Read and Write carry its fields in line, not as an object of its own.
    template <typename T>
    void Inline(T& value)
    {
        value.Read(archive);
    }
    // A record's fields in line one indent deeper, as a kind's own fields follow its kind; nothing
    // without a record.
    void Indented(Archivable* value)
    {
        if (value == nullptr)
            return;
        archive.IncreaseIndent();
        value->Read(archive);
        archive.DecreaseIndent();
    }
    template <typename T, int N>
    void List(const char* countLabel, const char* itemLabel, FixedVector<T, N>& list, bool boundedCount = false)
    {
        ReadFixedVector(archive, countLabel, itemLabel, list, boundedCount);
    }
    template <typename T>
    void DynamicList(const char* countLabel, const char* itemLabel, DynamicVector<T>& list,
                     const ElementCountOptions& options = ElementCountOptions{})
    {
        ReadDynamicVector(archive, countLabel, itemLabel, list, options);
    }
    // Exactly N under the count, or reported and left as it was (ReadFixedArray).
    template <typename T, int N>
    void Array(const char* countLabel, const char* itemLabel, FixedArray<T, N>& array)
    {
        ReadFixedArray(archive, countLabel, itemLabel, array);
    }
    // Keeps the first N of a longer list (ReadFixedVectorKeepingFirst).
    template <typename T, int N>
    void ListKeepingFirst(const char* countLabel, const char* itemLabel, FixedVector<T, N>& list)
    {
        ReadFixedVectorKeepingFirst(archive, countLabel, itemLabel, list);
    }
    template <typename T>
    void LinkedList(const char* countLabel, const char* itemLabel, ::List<T>& list,
                    const ElementCountOptions& options = ElementCountOptions{})
    {
        ReadList(archive, countLabel, itemLabel, list, options);
    }
    template <typename T>
    void DynamicArray(const char* countLabel, const char* itemLabel, ::DynamicArray<T>& array,
                      const ElementCountOptions& options = ElementCountOptions{})
    {
        ReadDynamicArray(archive, countLabel, itemLabel, array, options);
    }
};

struct FieldWriter
{
    Archive& archive;
    static constexpr bool IsReading() { return false; }
    void Bool(const char* label, bool& value) { archive.WriteBool(label, value); }
    void Int(const char* label, int32_t& value) { archive.WriteInt(label, value); }
    void Int(const char* label, int32_t& value, const IntFormat& format) { archive.WriteInt(label, value, format); }
    void Int64(const char* label, int64_t& value) { archive.WriteInt64(label, value); }
    void Int4(const char* label, ::Int4& value) { archive.WriteInt4(label, value); }
    void Float(const char* label, float& value) { archive.WriteFloat(label, value); }
    void Float(const char* label, float& value, float, float) { archive.WriteFloat(label, value); }
    void Int(const char* label, int32_t& value, int32_t, int32_t) { archive.WriteInt(label, value); }
    void Vector2(const char* label, ::Vector2& value) { archive.WriteVector2(label, value); }
    void Vector3(const char* label, ::Vector3& value) { archive.WriteVector3(label, value); }
    void Vector3(const char* label, ::Vector3& value, float, float) { archive.WriteVector3(label, value); }
    void Matrix33(const char* label, ::Matrix33& value) { archive.WriteMatrix33(label, value); }
    void Matrix44(const char* label, ::Matrix44& value) { archive.WriteMatrix44(label, value); }
    void Rect(const char* label, ::Rect& value) { archive.WriteRect(label, value); }
    void Matrix33(const char* label, ::Matrix33& value, float, float) { archive.WriteMatrix33(label, value); }
    void Color(const char* label, ::Color& value) { archive.WriteColor(label, value); }
    void Point(const char* label, ::Point& value) { archive.WritePoint(label, value); }
    void Size(const char* label, ::Size& value) { archive.WriteSize(label, value); }
    void String(const char* label, char* buffer, int32_t bufferSize) { archive.WriteString(label, buffer, bufferSize); }
    void String(const char* label, DynamicString& value) { archive.WriteString(label, value); }
    template <typename E>
    void Enum(const char* label, E& value)
    {
        WriteEnum(archive, label, value);
    }
    void Object(const char* label, Archivable& value) { archive.WriteObject(label, value); }
    void Field(const char* label, ArchivableField& value) { archive.WriteField(label, value); }
    template <typename T>
    void Element(const char* label, T& value)
    {
        ArchiveElement<T>::Write(archive, label, value);
    }
    template <typename T>
    void LabelledValue(const char* label, T& value)
    {
        value.Write(label, archive);
    }
    template <typename E>
    void EnumNumber(const char* label, E& value)
    {
        WriteEnumNumber(archive, label, value);
    }
    template <typename T>
    void Inline(T& value)
    {
        value.Write(archive);
    }
    void Indented(Archivable* value)
    {
        if (value == nullptr)
            return;
        archive.IncreaseIndent();
        value->Write(archive);
        archive.DecreaseIndent();
    }
    template <typename T, int N>
    void List(const char* countLabel, const char* itemLabel, FixedVector<T, N>& list, bool boundedCount = false)
    {
        WriteFixedVector(archive, countLabel, itemLabel, list, boundedCount);
    }
    template <typename T>
    void DynamicList(const char* countLabel, const char* itemLabel, DynamicVector<T>& list,
                     const ElementCountOptions& options = ElementCountOptions{})
    {
        WriteDynamicVector(archive, countLabel, itemLabel, list, options);
    }
    template <typename T, int N>
    void Array(const char* countLabel, const char* itemLabel, FixedArray<T, N>& array)
    {
        WriteFixedArray(archive, countLabel, itemLabel, array);
    }
    template <typename T, int N>
    void ListKeepingFirst(const char* countLabel, const char* itemLabel, FixedVector<T, N>& list)
    {
        WriteFixedVector(archive, countLabel, itemLabel, list, false);
    }
    template <typename T>
    void LinkedList(const char* countLabel, const char* itemLabel, ::List<T>& list,
                    const ElementCountOptions& options = ElementCountOptions{})
    {
        WriteList(archive, countLabel, itemLabel, list, options);
    }
    template <typename T>
    void DynamicArray(const char* countLabel, const char* itemLabel, ::DynamicArray<T>& array,
                      const ElementCountOptions& options = ElementCountOptions{})
    {
        WriteDynamicArray(archive, countLabel, itemLabel, array, options);
    }
};

// Defines Class::Read and Class::Write, both through the one field list of the class's
// template <typename Io> void Visit(Io& io).
#define DEFINE_READ_WRITE_THROUGH_VISIT(Class) \
    void Class::Read(Archive& archive)         \
    {                                          \
        FieldReader reader{archive};           \
        Visit(reader);                         \
    }                                          \
    void Class::Write(Archive& archive)        \
    {                                          \
        FieldWriter writer{archive};           \
        Visit(writer);                         \
    }

// The same for a field stored under its owner's label (ArchivableField): Class::Read and
// Class::Write through the class's template <typename Io> void Visit(Io& io, const char* label).
#define DEFINE_LABELLED_READ_WRITE_THROUGH_VISIT(Class)    \
    void Class::Read(const char* label, Archive& archive)  \
    {                                                      \
        FieldReader reader{archive};                       \
        Visit(reader, label);                              \
    }                                                      \
    void Class::Write(const char* label, Archive& archive) \
    {                                                      \
        FieldWriter writer{archive};                       \
        Visit(writer, label);                              \
    }

// The same inside the class body, for a record defined in its header alone: the Read and Write
// overrides of Archivable, both through the class's Visit.
#define READ_WRITE_OVERRIDES_THROUGH_VISIT \
    void Read(Archive& archive) override   \
    {                                      \
        FieldReader reader{archive};       \
        Visit(reader);                     \
    }                                      \
    void Write(Archive& archive) override  \
    {                                      \
        FieldWriter writer{archive};       \
        Visit(writer);                     \
    }

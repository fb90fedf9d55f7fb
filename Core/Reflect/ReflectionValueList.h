// The values a window shows for an owner, in the order added. Composite values
// get adaptors that the list creates, owns and releases with itself; the
// variables belong to their owners, which must outlive the list.
#pragma once

#include "Core/Reflect/ReflectionValueType.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/EnumNames.h"

#include <concepts>
#include <cstdint>
#include <type_traits>

struct Color;
struct Matrix33;
struct Point;
struct Size;
struct Vector2;
struct Vector3;
class ReflectionAdaptor;
class ReflectionValue;

// A named enumeration with a reflection entry of its own (see Core/Type/EnumNames.h).
template <typename E>
concept ReflectedEnum = NamedEnum<E> && requires(E value)
{
    {
        GetEnumReflectionEntry(value)
        } -> std::same_as<EnumReflectionEntry>;
};

class ReflectionValueList
{
public:
    // owner: copied into every value added.
    explicit ReflectionValueList(void* owner = nullptr);
    ~ReflectionValueList();
    ReflectionValueList(const ReflectionValueList&) = delete;
    ReflectionValueList& operator=(const ReflectionValueList&) = delete;

    void* Owner() const { return owner; }
    int32_t Count() const { return values.Count(); }
    ReflectionValue* operator[](int32_t i) const;

    ReflectionValue* AddBool(const char* name, const char* group, bool* value);
    ReflectionValue* AddInt(const char* name, const char* group, int32_t* value);
    ReflectionValue* AddFloat(const char* name, const char* group, float* value);
    // capacity: bytes of the buffer including its terminator; an edit never writes past them.
    ReflectionValue* AddString(const char* name, const char* group, char* value, int32_t capacity);
    // Attribute ColorObject.
    ReflectionValue* AddColor(const char* name, const char* group, Color* value);
    ReflectionValue* AddPoint(const char* name, const char* group, Point* value);
    ReflectionValue* AddSize(const char* name, const char* group, Size* value);
    ReflectionValue* AddVector2(const char* name, const char* group, Vector2* value);
    ReflectionValue* AddVector3(const char* name, const char* group, Vector3* value);
    // The value is named "Rotation" whatever the name given; its parts are yaw, pitch and roll.
    ReflectionValue* AddRotation(const char* name, const char* group, Matrix33* value);
    // The caller's adaptor (not owned), then its OnAdded with the new value.
    ReflectionValue* AddObject(const char* name, const char* group, ReflectionAdaptor* adaptor);

    // An enumeration field as an int chosen among the names of its table: attribute Enum, with the
    // pairs (0, name 0) .. (N - 1, name N - 1), preceded by (-1, "Invalid") where the table names
    // -1. The caller may set further flags on the value returned.
    template <NamedEnum E>
    ReflectionValue* AddEnum(const char* name, const char* group, E* field);
    // The same under the enumeration's own entry; callerGroup is the group of an entry that takes
    // it from its caller, and is not used otherwise.
    template <ReflectedEnum E>
    ReflectionValue* AddEnum(E* field, const char* callerGroup = nullptr);
    // What AddEnum does for the field seen as its 32-bit value.
    ReflectionValue* AddEnumValue(const char* name, const char* group, int32_t* field, const EnumNames& table);

private:
    ReflectionValue* Add(const char* name, const char* group, ReflectionValueType type, void* value, int32_t capacity);
    // An adaptor of the list's own, released with it.
    ReflectionValue* AddOwnedObject(const char* name, const char* group, ReflectionAdaptor* adaptor);

    void* owner;
    DynamicVector<ReflectionValue*> values;
    DynamicVector<ReflectionAdaptor*> adaptors;
};

template <NamedEnum E>
ReflectionValue* ReflectionValueList::AddEnum(const char* name, const char* group, E* field)
{
    // The editor writes the field as an int32_t: the enumeration must be exactly that wide.
    static_assert(std::is_same_v<std::underlying_type_t<E>, int32_t>, "an enumeration field is one 32-bit value");
    return AddEnumValue(name, group, reinterpret_cast<int32_t*>(field), GetEnumNames(E::Invalid));
}

template <ReflectedEnum E>
ReflectionValue* ReflectionValueList::AddEnum(E* field, const char* callerGroup)
{
    const EnumReflectionEntry entry = GetEnumReflectionEntry(E::Invalid);
    return AddEnum(entry.name, entry.group != nullptr ? entry.group : callerGroup, field);
}

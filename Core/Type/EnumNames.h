// Enumerations by name. Data files, editors and logs never see the numbers of
// an enumeration: a field is stored as the name of its value, and -1 (no
// value) as the empty text. Every scoped enumeration that has names declares
//     const EnumNames& GetEnumNames(E);
// beside itself and defines its table with DEFINE_ENUM_NAMES in a source file, or
// comes whole from a list of its values through DEFINE_LISTED_ENUM (below); the
// operations below then serve it as they serve every other enumeration:
//     ToString(value), FromString<E>(text), ReadEnum(archive, label, field),
//     WriteEnum(archive, label, field).
// An enumeration declared in a namespace adds `using ::ToString;` and
// `using ::FromString;` to that namespace, so that templates find them by
// argument-dependent lookup.
//
// An enumeration that the debug and editor windows edit also declares
//     EnumReflectionEntry GetEnumReflectionEntry(E);
// and defines it with DEFINE_ENUM_REFLECTION_ENTRY beside its name table;
// ReflectionValueList::AddEnum(field) then offers the field as a choice among
// its names under that entry.
#pragma once

#include <cstdint>

class Archive;

// A constant table of the names of the values 0 .. count - 1, in value order.
struct EnumNames
{
    const char* const* names;
    int32_t count;
    // The name of -1 where the enumeration gives it one ("Invalid"), else null.
    const char* invalidName;
    // What a number without a name is answered with after the assertion: null (no name at all,
    // so a caller that copies or prints it must check) or the empty text.
    const char* unnamedText;
    // Where the table is defined: named by the assertion of a number without a name.
    const char* sourceFile;
    int sourceLine;
};

inline constexpr const char* kEnumInvalidNamed = "Invalid";
inline constexpr const char* kEnumInvalidUnnamed = nullptr;
inline constexpr const char* kEnumUnnamedIsNull = nullptr;
inline constexpr const char* kEnumUnnamedIsEmpty = "";

constexpr int kEnumTextCapacity = 256;

// The name and group under which an editable enumeration field is shown.
struct EnumReflectionEntry
{
    const char* name;
    // Null where each caller gives the group (the record that holds the field knows it).
    const char* group;
};

inline constexpr const char* kEnumGroupOfCaller = nullptr;

// Whether value is 0 .. count - 1 and the table names it (a table may leave a retired number
// without a name).
bool IsEnumValueNamed(const EnumNames& table, int32_t value);
// The name of a value; for a number without a name the assertion "false" and null or "".
const char* GetEnumName(const EnumNames& table, int32_t value);
// The value whose name equals text exactly (case-sensitive, no trimming), else -1. "Invalid"
// never matches. A null text is reported as "rhs != NULL" and gives -1.
int32_t FindEnumValue(const EnumNames& table, const char* text);
// Reads the name under label into value: the field is always overwritten. An empty text (also a
// missing label) and "Invalid" give -1 silently; any other unknown text gives -1 and
// "Invalid Enum String found: %s" through the archive's error report.
void ReadEnumValue(Archive& archive, const char* label, const EnumNames& table, int32_t& value);
// Writes the name of value under label: -1, and any number without a name, as the empty text.
void WriteEnumValue(Archive& archive, const char* label, const EnumNames& table, int32_t value);

// The number form, for records that go into packets: value as an integer bounded to
// -1 .. count - 1, so that a packing archive stores it in that range. A number outside it is
// reported through the archive ("%s out of range. %d read but only -1 to %d allowed.") and read as -1,
// as is a number inside it that the table leaves without a name ("%s names no value. %d read.").
void ReadEnumNumberValue(Archive& archive, const char* label, const EnumNames& table, int32_t& value);
void WriteEnumNumberValue(Archive& archive, const char* label, const EnumNames& table, int32_t value);

template <typename E>
concept NamedEnum = requires(E value)
{
    GetEnumNames(value);
};

template <NamedEnum E>
const char* ToString(E value)
{
    return GetEnumName(GetEnumNames(value), static_cast<int32_t>(value));
}

// The name of a value that came from outside (a peer, a file), or the empty text for a number
// without one. Unlike ToString, it never takes such a value for a programming error.
template <NamedEnum E>
const char* NameOrEmpty(E value)
{
    const EnumNames& names = GetEnumNames(value);
    return IsEnumValueNamed(names, static_cast<int32_t>(value)) ? GetEnumName(names, static_cast<int32_t>(value)) : "";
}

template <NamedEnum E>
E FromString(const char* text)
{
    return static_cast<E>(FindEnumValue(GetEnumNames(E::Invalid), text));
}

template <NamedEnum E>
void ReadEnum(Archive& archive, const char* label, E& value)
{
    int32_t number = -1;
    ReadEnumValue(archive, label, GetEnumNames(value), number);
    value = static_cast<E>(number);
}

template <NamedEnum E>
void WriteEnum(Archive& archive, const char* label, E value)
{
    WriteEnumValue(archive, label, GetEnumNames(value), static_cast<int32_t>(value));
}

template <NamedEnum E>
void ReadEnumNumber(Archive& archive, const char* label, E& value)
{
    int32_t number = -1;
    ReadEnumNumberValue(archive, label, GetEnumNames(value), number);
    value = static_cast<E>(number);
}

template <NamedEnum E>
void WriteEnumNumber(Archive& archive, const char* label, E value)
{
    WriteEnumNumberValue(archive, label, GetEnumNames(value), static_cast<int32_t>(value));
}

// Defines GetEnumNames(Enum) over the names of its values 0 .. count - 1, checked
// against the count the header declares. Use inside the enumeration's namespace.
#define DEFINE_ENUM_NAMES(Enum, enumCount, invalidName, unnamedText, ...)                                            \
    const EnumNames& GetEnumNames(Enum)                                                                              \
    {                                                                                                                \
        static constexpr const char* kNames[] = {__VA_ARGS__};                                                       \
        static_assert(static_cast<int32_t>(sizeof(kNames) / sizeof(kNames[0])) == (enumCount),                       \
                      "the name table must name every value of " #Enum);                                             \
        static constexpr EnumNames kTable = {kNames, (enumCount), (invalidName), (unnamedText), __FILE__, __LINE__}; \
        return kTable;                                                                                               \
    }

// Defines GetEnumReflectionEntry(Enum). Use in a source file, inside the enumeration's namespace.
#define DEFINE_ENUM_REFLECTION_ENTRY(Enum, entryName, entryGroup) \
    EnumReflectionEntry GetEnumReflectionEntry(Enum)              \
    {                                                             \
        return EnumReflectionEntry{(entryName), (entryGroup)};    \
    }

// An enumeration whose names are its enumerators is listed once, in a macro that hands each value to
// VALUE in value order; the enumeration, its count and its name table all come from that list:
//     #define ORDER_TYPE_VALUES(VALUE) VALUE(Move) VALUE(Attack)
//     DEFINE_LISTED_ENUM(OrderType, kOrderTypeCount, ORDER_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
// (a long list takes a line a value, joined by backslashes). The enumeration starts with
// Invalid = -1, its first listed value is 0, and its table is defined in the header. A table whose
// names differ from the enumerators, or an enumeration with numbers or aliases of its own, keeps the
// explicit DEFINE_ENUM_NAMES, with a comment at the table that says why.
#define ENUM_LIST_ENUMERATOR(value) value,
#define ENUM_LIST_ONE(value) +1
#define ENUM_LIST_NAME(value) #value,

// Use in a header, inside the enumeration's namespace.
#define DEFINE_LISTED_ENUM(Enum, enumCount, LIST, invalidName, unnamedText) \
    enum class Enum : int32_t                                               \
    {                                                                       \
        Invalid = -1,                                                       \
        LIST(ENUM_LIST_ENUMERATOR)                                          \
    };                                                                      \
    constexpr int32_t enumCount = 0 LIST(ENUM_LIST_ONE);                    \
    inline DEFINE_ENUM_NAMES(Enum, enumCount, invalidName, unnamedText, LIST(ENUM_LIST_NAME))

// How a terrain library item's one list of fields shows itself in the editors' property view: each
// field with a reflected name under the item's group. Fields without one (the uid) and the mesh
// references, which the view cannot edit in place, are not shown.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/Render/Color.h"
#include "Core/String/FixedString.h"

#include <cstdint>

struct TerrainItemReflectionFields
{
    ReflectionValueList& list;
    const char* group;

    void Int(const char*, const char* name, int32_t& value)
    {
        if (name != nullptr)
            list.AddInt(name, group, &value);
    }
    void Float(const char*, const char* name, float& value) { list.AddFloat(name, group, &value); }
    void Bool(const char*, const char* name, bool& value) { list.AddBool(name, group, &value); }
    void Color(const char*, const char* name, ::Color& value) { list.AddColor(name, group, &value); }
    template <int N>
    void Text(const char*, const char* name, FixedString<N>& text)
    {
        list.AddString(name, group, text.GetBuffer(), text.Capacity());
    }
    template <int N>
    void TextureName(const char* label, const char* name, FixedString<N>& text)
    {
        Text(label, name, text);
    }
    void Field(const char*, const char*, ArchivableField&) {}
    template <typename E>
    void Enum(const char*, const char* name, E& value)
    {
        list.AddEnum(name, group, &value);
    }
    template <typename Record>
    void Object(const char*, const char* name, Record& value)
    {
        list.AddObject(name, group, &value);
    }
};

// The item's fields (its VisitFields over a visitor) shown under group.
template <typename Def>
void AddTerrainItemValues(ReflectionValueList& list, const char* group, Def& def)
{
    TerrainItemReflectionFields visitor{list, group};
    def.VisitFields(visitor);
}

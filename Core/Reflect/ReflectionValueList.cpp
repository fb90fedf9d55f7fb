#include "Core/Reflect/ReflectionValueList.h"

#include "Core/Reflect/ColorReflectionAdaptor.h"
#include "Core/Reflect/PointReflectionAdaptor.h"
#include "Core/Reflect/ReflectionValue.h"
#include "Core/Reflect/RotationReflectionAdaptor.h"
#include "Core/Reflect/SizeReflectionAdaptor.h"
#include "Core/Reflect/Vector2ReflectionAdaptor.h"
#include "Core/Reflect/Vector3ReflectionAdaptor.h"
#include "Core/Utility/Output.h"

ReflectionValueList::ReflectionValueList(void* owner)
    : owner(owner)
{
}

ReflectionValueList::~ReflectionValueList()
{
    for (ReflectionValue* value : values)
        delete value;
    for (ReflectionAdaptor* adaptor : adaptors)
        delete adaptor;
}

ReflectionValue* ReflectionValueList::operator[](int32_t i) const
{
    if (!ASSERT_AS(values.IsIndexValid(i), "IsIndexValid(i)"))
        return nullptr;
    return values[i];
}

ReflectionValue* ReflectionValueList::Add(const char* name, const char* group, ReflectionValueType type, void* value,
                                          int32_t capacity)
{
    ReflectionValue* added = new ReflectionValue(owner, name, group, type, value, capacity);
    values.PushBack(added);
    return added;
}

ReflectionValue* ReflectionValueList::AddBool(const char* name, const char* group, bool* value)
{
    return Add(name, group, ReflectionValueType::Bool, value, 0);
}

ReflectionValue* ReflectionValueList::AddInt(const char* name, const char* group, int32_t* value)
{
    return Add(name, group, ReflectionValueType::Int, value, 0);
}

ReflectionValue* ReflectionValueList::AddFloat(const char* name, const char* group, float* value)
{
    return Add(name, group, ReflectionValueType::Float, value, 0);
}

ReflectionValue* ReflectionValueList::AddString(const char* name, const char* group, char* value, int32_t capacity)
{
    return Add(name, group, ReflectionValueType::String, value, capacity);
}

ReflectionValue* ReflectionValueList::AddObject(const char* name, const char* group, ReflectionAdaptor* adaptor)
{
    ReflectionValue* added = Add(name, group, ReflectionValueType::Object, adaptor, 0);
    if (ASSERT(adaptor != NULL))
        adaptor->OnAdded(*added);
    return added;
}

ReflectionValue* ReflectionValueList::AddEnumValue(const char* name, const char* group, int32_t* field,
                                                   const EnumNames& table)
{
    DynamicVector<ReflectionValue::NamedValue> pairs;
    // An enumeration that names its invalid value offers it too, first, so a field can be cleared.
    if (table.invalidName != nullptr)
        pairs.PushBack(ReflectionValue::NamedValue{-1, ReflectionValue::Name(table.invalidName)});
    for (int32_t value = 0; value < table.count; ++value)
        pairs.PushBack(ReflectionValue::NamedValue{value, ReflectionValue::Name(GetEnumName(table, value))});

    ReflectionValue* added = AddInt(name, group, field);
    added->SetNamedValues(pairs);
    return added;
}

ReflectionValue* ReflectionValueList::AddOwnedObject(const char* name, const char* group, ReflectionAdaptor* adaptor)
{
    adaptors.PushBack(adaptor);
    return AddObject(name, group, adaptor);
}

ReflectionValue* ReflectionValueList::AddColor(const char* name, const char* group, Color* value)
{
    ReflectionValue* added = AddOwnedObject(name, group, new ColorReflectionAdaptor(value));
    added->SetAttribute(ReflectionValueAttribute::ColorObject);
    return added;
}

ReflectionValue* ReflectionValueList::AddPoint(const char* name, const char* group, Point* value)
{
    return AddOwnedObject(name, group, new PointReflectionAdaptor(value));
}

ReflectionValue* ReflectionValueList::AddSize(const char* name, const char* group, Size* value)
{
    return AddOwnedObject(name, group, new SizeReflectionAdaptor(value));
}

ReflectionValue* ReflectionValueList::AddVector2(const char* name, const char* group, Vector2* value)
{
    return AddOwnedObject(name, group, new Vector2ReflectionAdaptor(value));
}

ReflectionValue* ReflectionValueList::AddVector3(const char* name, const char* group, Vector3* value)
{
    return AddOwnedObject(name, group, new Vector3ReflectionAdaptor(value));
}

ReflectionValue* ReflectionValueList::AddRotation(const char*, const char* group, Matrix33* value)
{
    return AddOwnedObject("Rotation", group, new RotationReflectionAdaptor(value));
}

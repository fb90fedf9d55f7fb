// The values a window shows for an owner, in the order added. Composite values
// get adaptors that the list creates, owns and releases with itself; the
// variables belong to their owners, which must outlive the list.
#pragma once

#include "Core/Reflect/ReflectionValueType.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

struct Color;
struct Matrix33;
struct Point;
struct Size;
struct Vector2;
struct Vector3;
class ReflectionAdaptor;
class ReflectionValue;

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

private:
    ReflectionValue* Add(const char* name, const char* group, ReflectionValueType type, void* value, int32_t capacity);
    // An adaptor of the list's own, released with it.
    ReflectionValue* AddOwnedObject(const char* name, const char* group, ReflectionAdaptor* adaptor);

    void* owner;
    DynamicVector<ReflectionValue*> values;
    DynamicVector<ReflectionAdaptor*> adaptors;
};

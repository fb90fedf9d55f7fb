#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

bool QorRestJsonObject::HasObject(const rapidjson::Value& object, const char* name)
{
    if (!object.IsObject() || name == nullptr)
        return false;
    const rapidjson::Value::ConstMemberIterator member = object.FindMember(name);
    return member != object.MemberEnd() && member->value.IsObject();
}

#include "Game/Qor/RestModels/QorRestGameStatistic.h"

#include "Game/Qor/QorRestJsonObject.h"

#include <cfloat>
#include <rapidjson/document.h>

void QorRestGameStatistic::ReadJson(const QorRestJsonObject& json)
{
    name.Clear();
    name.Append(json.GetOptionalString("Name"));
    playerValues.Clear();
    const int32_t count = json.GetArrayCount("PlayerValues");
    for (int32_t i = 0; i < count; ++i)
    {
        const rapidjson::Value& value = json.GetArrayElement("PlayerValues", i);
        const double number = value.IsNumber() ? value.GetDouble() : 0.0;
        // A value beyond a float's range is held at the largest float of its sign.
        const double bounded = number > FLT_MAX ? FLT_MAX : (number < -FLT_MAX ? -FLT_MAX : number);
        playerValues.PushBack(static_cast<float>(bounded));
    }
}

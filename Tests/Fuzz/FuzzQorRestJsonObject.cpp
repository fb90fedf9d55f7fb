/*
 * Splits the input into member names and a body, and puts the body into a response already marked
 * as finished with a good HTTP code. Parse may then call the ParseJson override, which starts a
 * recursive walk asking each object it reaches for every name. As the names are chosen apart from
 * the body, getters meet absent members and members of other types too.
 */
#include "Fuzz/FuzzQorRestJsonObject.h"

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"
#include "Game/Qor/QorRestJsonObject.h"
#include "Game/Qor/QorRestResponse.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <rapidjson/document.h>
#include <string>
#include <vector>

namespace
{
constexpr int kFuzzRestJsonMaxNames = 8;
constexpr int kFuzzRestJsonMaxNameLength = 31;
// The root is depth 0, so objects are read at depths 0, 1 and 2. Each level can branch by every
// name and every array element, which is why the walk needs a bound.
constexpr int kFuzzRestJsonMaxDepth = 2;

void ReadRestJsonThroughEveryGetter(const QorRestJsonObject& object, const std::vector<std::string>& names, int depth)
{
    for (const std::string& each : names)
    {
        const char* name = each.c_str();
        // The results are dropped: a name may be absent or hold another type, so no value can be
        // expected and only the calls matter.
        object.GetString(name);
        object.GetOptionalString(name);
        object.GetInt(name);
        object.GetOptionalInt(name, -1);
        object.GetInt64(name);
        object.GetOptionalInt64(name);
        object.GetFloat(name);
        object.GetOptionalFloat(name, 1.0f);
        object.GetBool(name);
        object.GetOptionalBool(name);
        object.GetDateTime(name);
        object.GetOptionalDateTime(name);
        object.GetEnum<Qor::Region>(name);
        object.GetOptionalEnum<Qor::Region>(name);
        object.GetStringArray(name);
        object.GetIntArray(name);
        object.IsInt(name);
        const int32_t count = object.GetArrayCount(name);
        FUZZ_CHECK(count >= 0);
        for (int32_t i = 0; i < count; ++i)
        {
            const rapidjson::Value& element = object.GetArrayElement(name, i);
            if (depth < kFuzzRestJsonMaxDepth && element.IsObject())
                ReadRestJsonThroughEveryGetter(QorRestJsonObject(element), names, depth + 1);
        }
        // One past the end is answered, not read.
        if (count > 0)
            FUZZ_CHECK(object.GetArrayElement(name, count).IsObject());
        // HasObject comes first because RapidJSON's operator[] asserts on an absent member.
        if (depth < kFuzzRestJsonMaxDepth && object.HasObject(name))
            ReadRestJsonThroughEveryGetter(QorRestJsonObject(object.GetValue()[name]), names, depth + 1);
    }
}

class FuzzRestResponse : public QorRestResponse
{
public:
    explicit FuzzRestResponse(const std::vector<std::string>& memberNames)
        : names(memberNames)
    {
    }

    void ParseJson(const rapidjson::Value& root) override
    {
        // Set before the root's type is tested, so a body that is an array or a number also counts
        // as parsed.
        hasParsed = true;
        if (root.IsObject())
            ReadRestJsonThroughEveryGetter(QorRestJsonObject(root), names, 0);
    }

    // A reference to the caller's vector, which must outlive the response.
    const std::vector<std::string>& names;
    bool hasParsed = false;
};
} // namespace

void FuzzQorRestJsonObject(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzInput input(data, size);
    std::vector<std::string> names;
    // The remainder keeps the count within 0 to 8: a byte of 20 gives 20 % 9 = 2 names.
    const int nameCount = input.TakeByte() % (kFuzzRestJsonMaxNames + 1);
    for (int i = 0; i < nameCount; ++i)
    {
        size_t taken = 0;
        // The name is built from the count in taken, not from the length asked for. A zero byte
        // inside a name cuts it short later, when the walk uses c_str().
        const uint8_t* name = input.TakeBytes(input.TakeByte() % (kFuzzRestJsonMaxNameLength + 1), taken);
        names.emplace_back(reinterpret_cast<const char*>(name), taken);
    }
    size_t bodySize = 0;
    const char* body = reinterpret_cast<const char*>(input.TakeBytes(input.Remaining(), bodySize));

    FuzzRestResponse response(names);
    response._url.Append("http://127.0.0.1/fuzz?ticket=secret");
    response._status = QorRestResponseStatus::Finished;
    response._httpCode = QorRestResponse::kHttpOk;
    if (bodySize > 0)
        response._body.AppendCount(body, static_cast<int32_t>(bodySize));
    response.Parse();
    // A body with a zero byte is never read.
    if (response.hasParsed && bodySize > 0)
        FUZZ_CHECK(std::string(body, bodySize).find('\0') == std::string::npos);
}

/*
 * Runs a small script of getter calls over a parsed JSON text and gathers the strings, ints and
 * floats it meets. The parser and the root value stay alive for the whole script, while a second
 * value holds the nested object last entered. When the script runs out, the gathered values are
 * built into a new document, parsed and compared. A failed check ends the run early, without that
 * last comparison.
 */
#include "Fuzz/FuzzRapidJsonStringParser.h"

#include "Core/Json/RapidJsonHelper.h"
#include "Core/Json/RapidJsonStringBuilder.h"
#include "Core/Json/RapidJsonStringParser.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Names the service's documents use, and the empty name.
const char* const kNames[] = {"id", "name", "value", "items", "point", "size", "accountId", ""};
constexpr int32_t kNameCount = static_cast<int32_t>(sizeof(kNames) / sizeof(kNames[0]));

// A script byte modulo Count picks the step, so 30 gives 30 % 12 = 6, ArrayElement. Adding or
// moving an entry changes what existing inputs do.
enum class JsonStep
{
    Find,
    String,
    Int,
    IntOrZero,
    Int64,
    Bool,
    ArrayElement,
    Object,
    Point,
    Size,
    Root,
    Float,
    Count
};

// What the getters handed out, to be written and read back.
struct TakenValues
{
    std::vector<std::string> strings;
    std::vector<int32_t> ints;
    std::vector<float> floats;
};

// Each value gets a member name from its kind and index, such as s0, i0 or f0, so no two members
// share a name. The names are kept in the order of adding, and the checks walk them in that same
// order.
void CheckRoundTrip(const TakenValues& taken)
{
    RapidJsonStringBuilder builder;
    std::vector<std::string> names;
    auto nameOf = [&names](const char* kind, size_t index) -> const char* {
        names.push_back(std::string(kind) + std::to_string(index));
        return names.back().c_str();
    };
    // Reserved before the first name is made: growing the vector later would move the strings and
    // leave the pointers nameOf returned dangling.
    names.reserve(taken.strings.size() + taken.ints.size() + taken.floats.size());
    for (size_t i = 0; i < taken.strings.size(); ++i)
        builder.AddString(nameOf("s", i), taken.strings[i].c_str());
    for (size_t i = 0; i < taken.ints.size(); ++i)
        builder.AddInt(nameOf("i", i), taken.ints[i]);
    for (size_t i = 0; i < taken.floats.size(); ++i)
        builder.AddFloat(nameOf("f", i), taken.floats[i]);
    builder.Finalize();

    RapidJsonStringParser parser("round trip");
    RapidJsonParsedValue root = parser.Parse(builder.GetString());
    // One counter runs through all three loops, which must keep the order strings, ints, floats.
    // With two strings and one int, names[2] is i0.
    size_t name = 0;
    for (const std::string& text : taken.strings)
    {
        if (!FUZZ_CHECK(text == parser.GetString(root, names[name++].c_str())))
            return;
    }
    for (int32_t value : taken.ints)
    {
        if (!FUZZ_CHECK(value == parser.GetInt(root, names[name++].c_str())))
            return;
    }
    for (float value : taken.floats)
    {
        const rapidjson::Value::ConstMemberIterator member = root.value.FindMember(names[name++].c_str());
        // The member is looked up directly, so a missing one cannot pass for an expected 0.
        if (!FUZZ_CHECK(member != root.value.MemberEnd() && member->value.IsNumber()))
            return;
        // A number that is not finite has no JSON form and is written as 0. The text is the double's
        // shortest form, which the parser (without its full-precision mode) may read back a unit of the
        // last place off; as a float, which is what the program keeps, it is exact.
        const float expected = std::isfinite(value) ? value : 0.0f;
        if (!FUZZ_CHECK(static_cast<float>(member->value.GetDouble()) == expected))
            return;
    }
}
}

void FuzzRapidJsonStringParser(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzInput input(data, size);
    size_t scriptSize = 0;
    // The length is one byte, so a script has at most 255 bytes.
    const uint8_t* scriptBytes = input.TakeBytes(input.TakeByte(), scriptSize);
    FuzzInput script(scriptBytes, scriptSize);
    size_t textSize = 0;
    const uint8_t* textBytes = input.TakeBytes(input.Remaining(), textSize);
    const std::string text(reinterpret_cast<const char*>(textBytes), textSize);

    RapidJsonStringParser parser("fuzz.json");
    // Parsed as a C string: the text ends at its first zero byte, and what follows is not seen.
    RapidJsonParsedValue root = parser.Parse(text.c_str());
    // Holds for malformed text too; the getters below rely on having an object to look into.
    if (!FUZZ_CHECK(root.value.IsObject()))
        return;
    const RapidJsonHelper::Context& context = parser.Context();
    // The object the getters look into: the root, or an object taken out of it.
    RapidJsonParsedValue current(parser);
    current.value.SetObject();
    bool atRoot = true;
    TakenValues taken;
    while (!script.IsEmpty())
    {
        const uint8_t step = script.TakeByte();
        const char* name = kNames[script.TakeByte() % kNameCount];
        // Chosen anew for each step, since the step before may have entered an object or gone back
        // to the root.
        RapidJsonParsedValue& object = atRoot ? root : current;
        switch (static_cast<JsonStep>(step % static_cast<uint8_t>(JsonStep::Count)))
        {
        case JsonStep::Find:
            parser.FindMember(object, name);
            break;
        case JsonStep::String:
        {
            const char* value = parser.GetString(object, name);
            if (!FUZZ_CHECK(value != nullptr))
                return;
            // Stored as a copy that ends at the first zero character, the same end the later
            // comparison sees.
            taken.strings.emplace_back(value);
            break;
        }
        case JsonStep::Int:
            taken.ints.push_back(parser.GetInt(object, name));
            break;
        case JsonStep::IntOrZero:
            taken.ints.push_back(parser.GetIntOrZero(object, name));
            break;
        case JsonStep::Int64:
            // Only the call is exercised; the round trip has no list for this type, nor for bools.
            parser.GetInt64(object, name);
            break;
        case JsonStep::Bool:
            parser.GetBool(object, name);
            break;
        case JsonStep::ArrayElement:
        {
            // This step takes a third script byte as a signed index: 5 asks for element 5, 255 for
            // -1, so indices before the start are tried as well.
            RapidJsonParsedValue array(parser);
            parser.GetArray(object, name, array);
            if (!FUZZ_CHECK(array.value.IsArray()))
                return;
            // Beyond the end too, which is reported.
            const int32_t index = static_cast<int8_t>(script.TakeByte());
            rapidjson::Value element;
            RapidJsonHelper::GetArrayObject(context, array.value, index, element);
            if (!FUZZ_CHECK(element.IsObject()))
                return;
            // RapidJSON assignment moves the value and leaves element null, so the check has to
            // come first. Later steps look into this object, and can go deeper from it.
            current.value = element;
            atRoot = false;
            break;
        }
        case JsonStep::Object:
        {
            rapidjson::Value member;
            RapidJsonHelper::GetObject(context, object.value, name, member);
            if (!FUZZ_CHECK(member.IsObject()))
                return;
            current.value = member;
            atRoot = false;
            break;
        }
        case JsonStep::Point:
        {
            const Point point = RapidJsonHelper::GetPoint(context, object.value, name);
            // The two coordinates join the int list and are compared as separate members.
            taken.ints.push_back(point.x);
            taken.ints.push_back(point.y);
            break;
        }
        case JsonStep::Size:
        {
            const Size value = RapidJsonHelper::GetSize(context, object.value, name);
            taken.ints.push_back(value.width);
            taken.ints.push_back(value.height);
            break;
        }
        case JsonStep::Root:
            // The only way back up: a script cannot return to an enclosing object other than the
            // root.
            atRoot = true;
            break;
        // Count cannot come out of the modulo and merely shares this branch. The four bytes are
        // taken as the float's bits, so 0x3FC00000 gives 1.5, and infinities and NaN occur too.
        case JsonStep::Float:
        case JsonStep::Count:
        {
            const uint32_t bits = script.TakeUInt32();
            float value = 0.0f;
            std::memcpy(&value, &bits, sizeof(value));
            taken.floats.push_back(value);
            break;
        }
        }
    }
    CheckRoundTrip(taken);
}

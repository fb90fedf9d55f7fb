#include "Game/Input/InputBindingsFile.h"

#include "Core/Input/InputMappingList.h"
#include "Core/Input/InputSystem.h"
#include "Core/Json/RapidJsonHelper.h"
#include "Core/Json/RapidJsonStringBuilder.h"
#include "Core/Json/RapidJsonStringParser.h"
#include "Core/Utility/Output.h"
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputs.h"

#include <cstring>

namespace
{
const RapidJsonHelper::Context kInputMappingsContext{"inputMappings"};

// The value of name in table, or -1 after the report of a text that names none.
int32_t ReadBindingEnum(const rapidjson::Value& object, const char* name, const EnumNames& table)
{
    const char* text = RapidJsonHelper::GetString(kInputMappingsContext, object, name);
    const int32_t value = FindEnumValue(table, text);
    if (value < 0)
        RapidJsonHelper::LogError(kInputMappingsContext, "'%s' is not a valid enum value for '%s'", text, name);
    return value;
}

// One element of "mappings"; false when it binds nothing and is skipped.
bool ReadBinding(const rapidjson::Value& element, InputMapping& mapping)
{
    const int32_t modifiers = ReadBindingEnum(element, "modifiers", GetEnumNames(InputModifiers::Invalid));
    mapping.modifiers = modifiers < 0 ? InputModifiers::None : static_cast<InputModifiers::Value>(modifiers);
    const int32_t device = ReadBindingEnum(element, "device", GetEnumNames(InputDeviceType::Invalid));
    if (device < 0)
        return false;
    mapping.device = static_cast<InputDeviceType>(device);
    int32_t value = -1;
    switch (mapping.device)
    {
    case InputDeviceType::Keyboard:
        value = ReadBindingEnum(element, "key", GetEnumNames(KeyboardKey::Invalid));
        mapping.key = static_cast<KeyboardKey>(value);
        break;
    case InputDeviceType::MouseAxis:
        value = ReadBindingEnum(element, "axis", GetEnumNames(MouseAxis::Invalid));
        mapping.mouseAxis = static_cast<MouseAxis>(value);
        break;
    case InputDeviceType::MouseButton:
        value = ReadBindingEnum(element, "button", GetEnumNames(MouseButton::Invalid));
        mapping.mouseButton = static_cast<MouseButton>(value);
        break;
    default:
        break;
    }
    return value >= 0;
}

// The bindings of "mappings" in order, at most two; elements past those are ignored.
InputMappingList ReadBindings(RapidJsonStringParser& parser, RapidJsonParsedValue& entry)
{
    InputMappingList list;
    RapidJsonParsedValue array(parser);
    RapidJsonHelper::GetArray(kInputMappingsContext, entry.value, "mappings", array.value);
    for (const rapidjson::Value& element : array.value.GetArray())
    {
        if (!element.IsObject())
        {
            RapidJsonHelper::LogError(kInputMappingsContext, "array element is not an Object");
            continue;
        }
        InputMapping mapping;
        if (ReadBinding(element, mapping) && list.Count() < InputMappingList::kMaxMappings)
            list.SetMapping(list.Count(), mapping);
    }
    return list;
}

// The registered input of that name among the game's own; null when none. The name is compared
// before the input's group is looked up: nearly every input differs by name, and the group is a
// search of its own, which made this search quadratic in the inputs.
Input* FindRegisteredInput(const GameInputs& gameInputs, const char* name)
{
    for (int32_t i = 0; i < kGameInputIdCount; ++i)
    {
        const GameInputId id = static_cast<GameInputId>(i);
        GameInput* const input = gameInputs.GetInput(id);
        if (input != nullptr && std::strcmp(input->GetName(), name) == 0 && !gameInputs.IsDebugInput(id))
            return input;
    }
    return nullptr;
}

void WriteBinding(const InputMapping& mapping, rapidjson::Value& object, RapidJsonHelper::Allocator& allocator)
{
    RapidJsonHelper::AddString(object, allocator, "modifiers", NameOrEmpty(mapping.modifiers.GetValue()));
    RapidJsonHelper::AddString(object, allocator, "device", NameOrEmpty(mapping.device));
    switch (mapping.device)
    {
    case InputDeviceType::Keyboard:
        RapidJsonHelper::AddString(object, allocator, "key", NameOrEmpty(mapping.key));
        break;
    case InputDeviceType::MouseAxis:
        RapidJsonHelper::AddString(object, allocator, "axis", NameOrEmpty(mapping.mouseAxis));
        break;
    case InputDeviceType::MouseButton:
        RapidJsonHelper::AddString(object, allocator, "button", NameOrEmpty(mapping.mouseButton));
        break;
    default:
        ASSERT(false);
        break;
    }
}
} // namespace

void InputBindingsFile::Apply(GameInputs& gameInputs, const char* text)
{
    if (text == nullptr || text[0] == '\0')
        return;
    RapidJsonStringParser parser("gameInputs");
    RapidJsonParsedValue root = parser.Parse(text);
    RapidJsonParsedValue entries(parser);
    parser.GetArray(root, "inputMappings", entries);
    for (rapidjson::Value& element : entries.value.GetArray())
    {
        if (!element.IsObject())
        {
            RapidJsonHelper::LogError(parser.Context(), "array element is not an Object");
            continue;
        }
        RapidJsonParsedValue entry(parser);
        entry.value = element;
        const char* name = parser.GetString(entry, "inputName");
        if (name[0] == '\0')
            continue;
        Input* input = FindRegisteredInput(gameInputs, name);
        if (input == nullptr)
        {
            OUTPUT_PRINT("*** WARNING : Input not found to load mappings : %s", name);
            continue;
        }
        const InputMappingList list = ReadBindings(parser, entry);
        // A binding of another kind of device (a wheel on a key input) would never fire; the file
        // is the player's own but may be damaged, so the input keeps what it had.
        if (!list.DoesMatchInputType(input->GetInputType()))
        {
            RapidJsonHelper::LogError(kInputMappingsContext, "the mappings of '%s' do not suit its input type", name);
            continue;
        }
        input->Mappings() = list;
    }

    const RapidJsonHelper::Context preferencesContext{"GameInputPreferences"};
    rapidjson::Value preferences;
    RapidJsonHelper::GetObject(parser.Context(), root.value, "preferences", preferences);
    GameInputPreferences& loaded = gameInputs.GetPreferences();
    const bool shouldQuickCastOnKeyUp =
        RapidJsonHelper::GetBool(preferencesContext, preferences, "shouldQuickCastOnKeyUp");
    loaded.ReadCastBehavoirs(preferences);
    loaded.ReadMoveWithinRanges(preferences);
    // Setting the flag tells the game inputs, once, that the preferences changed.
    loaded.SetShouldQuickCastOnKeyUp(shouldQuickCastOnKeyUp);
}

DynamicString InputBindingsFile::ToJson(const GameInputs& gameInputs)
{
    RapidJsonStringBuilder builder;
    RapidJsonHelper::Allocator& allocator = builder.GetAllocator();
    rapidjson::Value entries(rapidjson::kArrayType);
    if (g_inputSystem != nullptr)
    {
        for (const Input* input : g_inputSystem->Inputs())
        {
            // Most inputs keep their defaults: that is asked first, the search by name only for the others.
            if (input == nullptr || input->Mappings() == input->DefaultMappings() ||
                FindRegisteredInput(gameInputs, input->GetName()) != input)
                continue;
            rapidjson::Value entry(rapidjson::kObjectType);
            RapidJsonHelper::AddString(entry, allocator, "inputName", input->GetName());
            rapidjson::Value mappings(rapidjson::kArrayType);
            for (int32_t i = 0; i < input->Mappings().Count(); ++i)
            {
                rapidjson::Value mapping(rapidjson::kObjectType);
                WriteBinding(input->Mappings()[i], mapping, allocator);
                mappings.PushBack(mapping, allocator);
            }
            RapidJsonHelper::AddValue(entry, allocator, "mappings", mappings);
            entries.PushBack(entry, allocator);
        }
    }
    builder.AddValue("inputMappings", entries);

    rapidjson::Value preferences(rapidjson::kObjectType);
    preferences.AddMember("shouldQuickCastOnKeyUp", gameInputs.GetPreferences().ShouldQuickCastOnKeyUp(), allocator);
    gameInputs.GetPreferences().WriteCastBehavoirs(preferences, allocator);
    gameInputs.GetPreferences().WriteMoveWithinRanges(preferences, allocator);
    builder.AddValue("preferences", preferences);

    builder.Finalize();
    DynamicString text;
    text.Append(builder.GetString());
    return text;
}

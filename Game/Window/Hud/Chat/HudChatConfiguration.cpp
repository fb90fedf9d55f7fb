/*
 * Creates the chat layout from one of two sources, a fixed default stack or a JSON text, and
 * writes a layout back as JSON. FromFileText decides between them: it lets FromJson read the text,
 * then falls back to BuildDefault when the version differs or no container survived. FromJson
 * drops or clamps unusable tabs, offsets and sizes instead of rejecting the whole layout, so a
 * partly bad one keeps its good containers.
 */
#include "Game/Window/Hud/Chat/HudChatConfiguration.h"

#include "Core/Json/RapidJsonHelper.h"
#include "Core/Json/RapidJsonStringBuilder.h"
#include "Core/Json/RapidJsonStringParser.h"
#include "Core/Utility/Output.h"

#include <algorithm>

namespace
{
// One row per container, lowest first. Invalid pads a row that has a single tab, and BuildDefault
// skips it.
constexpr HudChatChannelType kDefaultContainerTypes[][2] = {
    {HudChatChannelType::General, HudChatChannelType::Combat},
    {HudChatChannelType::Steam, HudChatChannelType::Invalid},
    {HudChatChannelType::Twitch, HudChatChannelType::Invalid},
};

int32_t WithinExtent(int32_t value, int32_t minimum)
{
    return std::clamp(value, minimum, HudChatConfiguration::kMaxExtent);
}

// The channel types of one "channelTypes" array: known names only, each channel once in the whole
// layout (one channel window cannot sit in two containers) and three tabs at most.
void ReadChannelTypes(const RapidJsonHelper::Context& context, const rapidjson::Value& array,
                      HudChatContainerConfiguration::ChannelTypes& placed, HudChatContainerConfiguration& entry)
{
    for (const rapidjson::Value& element : array.GetArray())
    {
        if (!element.IsString())
        {
            RapidJsonHelper::LogError(context, "array element is not a String");
            continue;
        }
        const HudChatChannelType type = FromString<HudChatChannelType>(element.GetString());
        // A channel already placed is dropped without a log entry: after a container with General
        // and Combat, one listing Combat and Steam keeps just Steam.
        if (type == HudChatChannelType::Invalid || placed.Contains(type))
            continue;
        // A channel over the limit is not added to placed, so a later container can still take it.
        if (entry.channelTypes.Count() >= HudChatContainerConfiguration::kMaxTabCount)
            continue;
        entry.channelTypes.PushBack(type);
        placed.PushBack(type);
    }
}
} // namespace

HudChatConfiguration HudChatConfiguration::BuildDefault(const HudChatConfigurationDefaults& defaults)
{
    HudChatConfiguration configuration;
    const int32_t width = defaults.channelContainerSize.x;
    const int32_t height = defaults.channelContainerSize.y;
    // Offsets name the top edge, and y falls going up. With bottom offset 10, height 200 and
    // spacing 5, the tops are -210, -415 and -620, which leaves 10 pixels under the lowest
    // container and 5 between neighbours.
    int32_t top = -(defaults.channelContainerBottomOffset + height);
    for (const auto& types : kDefaultContainerTypes)
    {
        HudChatContainerConfiguration& entry = configuration.containers.PushBack();
        for (HudChatChannelType type : types)
        {
            if (type != HudChatChannelType::Invalid)
                entry.channelTypes.PushBack(type);
        }
        entry.bottomLeftOffset = Point(0, top);
        entry.size = Size(width, height);
        top -= defaults.channelContainerSpacing + height;
    }
    return configuration;
}

HudChatConfiguration HudChatConfiguration::FromJson(const char* text)
{
    HudChatConfiguration configuration;
    RapidJsonStringParser parser(kContextName);
    RapidJsonParsedValue root = parser.Parse(text);
    const RapidJsonHelper::Context& context = parser.Context();
    // Replaces the member's default of kVersion, so a text without a version yields 0 and
    // FromFileText discards what was read.
    configuration.version = parser.GetIntOrZero(root, "version");
    RapidJsonParsedValue containers(parser);
    parser.GetArray(root, "containers", containers);
    // Declared outside the loop so that it spans all containers; one per container would let a
    // channel turn up in two.
    HudChatContainerConfiguration::ChannelTypes placed;
    const int32_t count = static_cast<int32_t>(containers.value.Size());
    for (int32_t i = 0; i < count; ++i)
    {
        rapidjson::Value container;
        RapidJsonHelper::GetArrayObject(context, containers.value, i, container);
        HudChatContainerConfiguration entry;
        rapidjson::Value channelTypes;
        RapidJsonHelper::GetArray(context, container, "channelTypes", channelTypes);
        ReadChannelTypes(context, channelTypes, placed, entry);
        rapidjson::Value layout;
        RapidJsonHelper::GetObject(context, container, "layout", layout);
        const Point offset = RapidJsonHelper::GetPoint(context, layout, "bottomLeftOffset");
        const Size size = RapidJsonHelper::GetSize(context, layout, "size");
        entry.bottomLeftOffset = Point(WithinExtent(offset.x, -kMaxExtent), WithinExtent(offset.y, -kMaxExtent));
        // A negative size is no size; the container raises it to its minimum.
        entry.size = Size(WithinExtent(size.width, 0), WithinExtent(size.height, 0));
        // A container left without tabs is dropped; if that happens to all of them, FromFileText
        // sees an empty list and uses the default.
        if (entry.channelTypes.Count() > 0)
            configuration.containers.PushBack(entry);
    }
    return configuration;
}

HudChatConfiguration HudChatConfiguration::FromFileText(const DynamicString& text,
                                                        const HudChatConfigurationDefaults& defaults)
{
    HudChatConfiguration configuration;
    configuration.version = kVersion;
    if (!text.IsEmpty())
    {
        configuration = FromJson(text);
        if (configuration.version != kVersion)
        {
            OUTPUT_PRINT("WARNING : HudChatConfiguration version differs. Restoring defaults...");
            configuration = BuildDefault(defaults);
        }
    }
    // Also the path for empty text, which leaves the list empty. After a version mismatch it is
    // not taken, since the default already has three containers.
    if (configuration.containers.IsEmpty())
    {
        OUTPUT_PRINT("WARNING : HudChatConfiguration was not loaded from JSON properly. Restoring defaults...");
        configuration = BuildDefault(defaults);
    }
    return configuration;
}

DynamicString HudChatConfiguration::ToJson() const
{
    RapidJsonStringBuilder builder;
    RapidJsonHelper::Allocator& allocator = builder.GetAllocator();
    builder.AddInt("version", version);
    rapidjson::Value array(rapidjson::kArrayType);
    for (const HudChatContainerConfiguration& entry : containers)
    {
        rapidjson::Value container(rapidjson::kObjectType);
        rapidjson::Value types(rapidjson::kArrayType);
        // The allocator makes RapidJSON copy the name, and it is the builder's own because the
        // values end up in the builder's document.
        for (HudChatChannelType type : entry.channelTypes)
            types.PushBack(rapidjson::Value(ToString(type), allocator), allocator);
        RapidJsonHelper::AddValue(container, allocator, "channelTypes", types);
        rapidjson::Value layout(rapidjson::kObjectType);
        RapidJsonHelper::AddPoint(layout, allocator, "bottomLeftOffset", entry.bottomLeftOffset);
        RapidJsonHelper::AddSize(layout, allocator, "size", entry.size);
        RapidJsonHelper::AddValue(container, allocator, "layout", layout);
        // PushBack moves the value and leaves container null, so a fresh one is built on every
        // pass.
        array.PushBack(container, allocator);
    }
    builder.AddValue("containers", array);
    builder.Finalize();
    DynamicString text;
    text.Append(builder.GetString());
    return text;
}

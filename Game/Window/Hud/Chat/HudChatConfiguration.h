// The chat's layout ("hudchat.json" in the user's cloud folder): which channels each container
// window shows as tabs and where it sits, relative to the chat root window's bottom-left corner.
// The file is outside input: a reader keeps each channel in one container only, at most three
// tabs a container, and offsets and sizes within a bound, so that no file can make a broken
// rectangle; the container windows then raise sizes to their minimum and clamp into the root.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedVector.h"
#include "Game/Window/Hud/HudEnums.h"

#include <cstdint>

// The "defaults" section of the chat's definition: the size of each default container, the gap
// below the lowest and the gap between stacked ones, in root-window pixels.
class HudChatConfigurationDefaults : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Point("channelContainerSize", channelContainerSize);
        io.Int("channelContainerBottomOffset", channelContainerBottomOffset);
        io.Int("channelContainerSpacing", channelContainerSpacing);
    }

    Point channelContainerSize{0, 0};
    int32_t channelContainerBottomOffset = 0;
    int32_t channelContainerSpacing = 0;
};

class HudChatContainerConfiguration
{
public:
    // The tabs of one container; the first is shown first. A container window lays out three tabs
    // at most.
    static constexpr int32_t kMaxTabCount = 3;
    using ChannelTypes = FixedVector<HudChatChannelType, kHudChatChannelTypeCount>;

    ChannelTypes channelTypes;
    // The top-left corner from the root's bottom-left corner (y negative above the bottom edge).
    Point bottomLeftOffset{0, 0};
    Size size{0, 0};
};

class HudChatConfiguration
{
public:
    static constexpr int32_t kVersion = 1;
    static constexpr const char* kFileName = "hudchat.json";
    static constexpr const char* kContextName = "HudChatConfiguration";
    // A layout file above this is refused: a real one is a few hundred bytes.
    static constexpr int32_t kMaxFileBytes = 64 * 1024;
    // Offsets and sizes are held within this, so that placing a container cannot overflow.
    static constexpr int32_t kMaxExtent = 1 << 16;

    // Version 1, three containers stacked upwards from the bottom-left corner: General and Combat,
    // then Steam, then Twitch.
    static HudChatConfiguration BuildDefault(const HudChatConfigurationDefaults& defaults);

    // The configuration of a layout file's text; logs "JSON Error (HudChatConfiguration) : %s" for
    // each malformed member. Version 0 for a root without an integer "version".
    static HudChatConfiguration FromJson(const char* text);
    // The pretty-printed form, four spaces per level, members in the file's order.
    DynamicString ToJson() const;

    // The layout of a file's text (empty for no file): the file's when it is of version 1 and
    // names a usable container, else the default after the warning that says why.
    static HudChatConfiguration FromFileText(const DynamicString& text, const HudChatConfigurationDefaults& defaults);

    int32_t version = kVersion;
    DynamicVector<HudChatContainerConfiguration> containers;
};

/*
 * Loads a layout from an in-memory cloud file, checks the containers that result, then has a
 * second chat of the same size load and save what the first one saved. Both work on the one
 * platform object, so the first saved text is copied out before the second save overwrites it.
 */
#include "Fuzz/FuzzHudChatConfiguration.h"

#include "Fuzz/FuzzCheck.h"
#include "Support/HudChatBed.h"
#include "Support/MemoryOnlinePlatform.h"
#include "Support/ScopedSteam.h"

#include <algorithm>
#include <set>
#include <string>

void FuzzHudChatConfiguration(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    // Without the four size bytes there is no root size, and size - 4 below would wrap.
    if (size < 4)
        return;
    // Bytes 128 and 2 give 128 + 2 * 256 = 640; two bytes of 255 give 65535, cut to 4096.
    const int32_t width = std::min((data[0] | (data[1] << 8)), 4096);
    const int32_t height = std::min((data[2] | (data[3] << 8)), 4096);
    MemoryOnlinePlatform platform;
    platform.files["hudchat.json"] = std::string(reinterpret_cast<const char*>(data + 4), size - 4);
    ScopedSteam steam(platform);
    HudChatBed bed(width, height);
    bed.chat.Load();
    const Rect& root = bed.chat.GetRootWindow().Area();
    // Shared by all containers, so a channel type met twice fails its insert, be it within one
    // container or across two.
    std::set<HudChatChannelType> placed;
    FUZZ_CHECK(bed.chat.ContainerCount() >= 1 && bed.chat.ContainerCount() <= kHudChatChannelTypeCount);
    for (int32_t i = 0; i < bed.chat.ContainerCount(); ++i)
    {
        HudChatChannelContainerWindow& container = bed.chat.GetContainer(i);
        FUZZ_CHECK(container.TabCount() >= 1 && container.TabCount() <= HudChatChannelContainerWindow::kMaxTabCount);
        for (HudChatChannelType type : container.ChannelTypes())
            FUZZ_CHECK(placed.insert(type).second);
        const Rect& area = container.Area();
        FUZZ_CHECK(area.left >= root.left && area.right <= root.right && area.top >= root.top &&
                   area.bottom <= root.bottom && area.left <= area.right && area.top <= area.bottom);
    }
    bed.chat.Save();
    const std::string saved = platform.files["hudchat.json"];
    HudChatBed again(width, height);
    again.chat.Load();
    again.chat.Save();
    FUZZ_CHECK(platform.files["hudchat.json"] == saved);
}

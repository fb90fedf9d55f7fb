// A chat manager under a parent of a chosen size, its definition filled in code: tabs 100 x 26 on a
// top bar of 30, resize zones of 6 pixels, default containers of 400 x 150 stacked 6 apart from
// 200 above the bottom edge. With no fonts the minimum size is the tabs' width by the top bar.
#pragma once

#include "Core/Window/Window.h"
#include "Game/Window/Hud/Chat/HudChatChannelContainerWindow.h"
#include "Game/Window/Hud/Chat/HudChatChannelWindow.h"
#include "Game/Window/Hud/Chat/HudChatManager.h"
#include "Support/PoolRegistryScope.h"

#include <string>
#include <vector>

struct HudChatBed
{
    explicit HudChatBed(int32_t width = 1280, int32_t height = 720)
    {
        HudChatChannelContainerWindowDef& look = chat.GetDef().channelContainerWindowDef;
        look.topBarHeight = 30;
        look.tabButtonSize = Size(100, 26);
        look.startResizeHotSpotEdgeWidth = 6;
        HudChatConfigurationDefaults& defaults = chat.GetDef().defaults;
        defaults.channelContainerSize = Point(400, 150);
        defaults.channelContainerBottomOffset = 200;
        defaults.channelContainerSpacing = 6;
        parent.SetArea(Rect(0, 0, width, height));
        parent.AddChild(chat.GetRootWindow());
        chat.GetRootWindow().OnParentAreaChanged();
    }
    ~HudChatBed()
    {
        chat.ApplyConfiguration(HudChatConfiguration());
        parent.RemoveChild(chat.GetRootWindow());
    }

    // The tabs of each container, by name.
    std::vector<std::vector<std::string>> ContainerTypes()
    {
        std::vector<std::vector<std::string>> types;
        for (int32_t i = 0; i < chat.ContainerCount(); ++i)
        {
            types.emplace_back();
            for (HudChatChannelType type : chat.GetContainer(i).ChannelTypes())
                types.back().push_back(ToString(type));
        }
        return types;
    }

    PoolRegistryScope pools;
    Window parent{"ChatParent"};
    HudChatManager chat;
};

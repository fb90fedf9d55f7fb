// The viewer counter of the hero status window ("TwitchPanel"): over its underlay, the label
// "viewersLabel" shows how many viewers the player's stream chat has while the player is logged in
// to the streaming service, and nothing at no viewers. The HUD's streaming status answers; without
// one the player is not logged in. It never takes the mouse.
#pragma once

#include "Game/Window/Hud/HeroStatusWindow/TwitchPanelDef.h"
#include "Game/Window/Screen/ScreenLabel.h"
#include "Game/Window/Screen/ScreenPanel.h"
#include "Game/Window/Screen/ScreenTextCallback.h"

#include <cstdint>

class Hud;

class TwitchPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "TwitchPanel";
    static constexpr const char* kViewersLabelName = "viewersLabel";

    // owner: not owned, may be null.
    explicit TwitchPanel(const Hud* owner);
    ~TwitchPanel() override;
    TwitchPanel(const TwitchPanel&) = delete;
    TwitchPanel& operator=(const TwitchPanel&) = delete;

    // Whether the streaming status says the player is logged in; false without one.
    bool IsLoggedIn() const;
    // buffer: capacity characters. The viewer text while logged in with viewers, else empty.
    void GetViewersText(char* buffer, int32_t capacity) const;

    TwitchPanelDef& GetDef() { return def; }
    ScreenLabel& GetViewersLabel() { return viewersLabel; }

private:
    class ViewersText final : public ScreenTextCallback
    {
    public:
        explicit ViewersText(const TwitchPanel& owner)
            : owner(owner)
        {
        }
        void FillText(const Window& window, char* buffer, int32_t capacity) const override;

    private:
        const TwitchPanel& owner;
    };

    const Hud* owner;
    ScreenLabel viewersLabel{kViewersLabelName};
    ViewersText viewersText{*this};
    TwitchPanelDef def{viewersLabel.GetDef()};
};

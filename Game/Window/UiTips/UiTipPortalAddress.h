// The front end's portal address as the tips read it: the root segment and, under it, the page the
// tips care about (Other for every page they leave alone). The portal hands each new address to the
// UI tip system.
#pragma once

#include <cstdint>

enum class UiTipPortalRoot : int32_t
{
    Home,
    Lan,
    Lobby,
    Play,
    InGame,
    Watch,
    Store,
    Profile,
};

enum class UiTipPortalPage : int32_t
{
    Other,
    // Play.
    Tutorial,
    MatchedGames,
    // Lobby.
    Avatar,
    PostGame,
    // Profile.
    Assets,
    Heroes,
};

struct UiTipPortalAddress
{
    UiTipPortalRoot root = UiTipPortalRoot::Home;
    UiTipPortalPage page = UiTipPortalPage::Other;
};

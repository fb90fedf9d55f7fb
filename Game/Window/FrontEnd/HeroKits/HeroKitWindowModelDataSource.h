// Where a hero kit model's kits come from: the logged-in account (or the offline kits without a
// login), another player's kits (read only), or the active player's in a lobby (edits also go to
// the match client).
#pragma once

enum class HeroKitWindowModelDataSource
{
    CurrentQorAccount = 0,
    OtherQorAccount = 1,
    LobbyActivePlayer = 2,
};

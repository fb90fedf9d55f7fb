// The LAN page's definition "FrontEnd-Lan": the panel's own keys, then one nested window definition
// per child in the order the panel adds them ("backdrop" through "playLastHitChallengeGameButton").
// The panel and its windows own their definitions; this names them.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Window/WindowDef.h"

class ScreenPanelDef;

class LanPanelDef : public WindowDef
{
public:
    static constexpr const char* kSetName = "FrontEnd-Lan";
    static constexpr int32_t kChildCount = 17;
    // The children's keys, in the definition's order.
    static constexpr const char* kChildKeys[kChildCount] = {
        "backdrop",
        "backdropOverlay",
        "nameTextEntry",
        "passwordTextEntry",
        "worldNameComboBox",
        "hostButton",
        "joinButton",
        "watchButton",
        "addressTextEntry",
        "portTextEntry",
        "loadSavedGameButton",
        "watchRecordedGameButton",
        "lobbyModeLabel",
        "lobbyModeComboBox",
        "playSiegeTutorialButton",
        "playDuelTutorialButton",
        "playLastHitChallengeGameButton",
    };

    // children: each child's definition, in the order of kChildKeys.
    LanPanelDef(ScreenPanelDef& panel, Archivable* const (&children)[kChildCount]);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    ScreenPanelDef& panel;
    Archivable* children[kChildCount] = {};

private:
    template <typename Io>
    void Visit(Io& io);
};

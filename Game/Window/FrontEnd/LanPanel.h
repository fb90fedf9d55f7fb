// The LAN page of the portal ("LanPanel"): plays without the online service's match making. It hosts
// a match on this machine and joins it, joins a host by address, loads a saved game as host, plays a
// recording back, and starts the two practice tutorials and the last-hit challenge, each through
// the game's host world and client world. Its entries are kept in the "Lan" settings. A host's seats
// are the panel's player in the first seat of team 0 and a computer player in every other seat of
// the game mode's configuration; once the host's own client has joined, every seat's hero is drawn
// from the global random stream and locked, so the start-game countdown runs. A port that is no
// whole number from 1 to 65535, or an address that does not resolve, is refused before anything
// starts or is torn down: the log says why and the front end shows its connect-failed text. Main
// thread only.
#pragma once

#include "Core/File/FileSystem.h"
#include "Core/Network/IpAddressAndPort.h"
#include "Core/String/FixedString.h"
#include "Core/Window/ButtonPressedMethod.h"
#include "Game/Window/FrontEnd/LanPanelDef.h"
#include "Game/Window/FrontEnd/Play/LobbyModeComboBox.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenComboBox.h"
#include "Game/Window/Screen/ScreenLabel.h"
#include "Game/Window/Screen/ScreenPanel.h"
#include "Game/Window/Screen/ScreenTextEntry.h"
#include "Game/World/PlayerSlots/PlayerSlotHumanDetails.h"

#include <cstdint>

class FrontEnd;
class WorldClientSetupParams;
class WorldServerSetupParams;
struct WorldServerSetupChecksumParams;

class LanPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "LanPanel";
    static constexpr int32_t kMaxNameLength = 16;
    static constexpr int32_t kMaxPort = 65535;
    // A host's connection time-out while a debugger holds the process.
    static constexpr float kDebuggerConnectionTimeout = 99999.0f;
    // The hero of the last-hit challenge: the shipped roster's archer.
    static constexpr const char* kLastHitChallengeHero = "Hero_Frostquill";
    static constexpr const char* kChecksumIntervalWarning =
        "WARNING : Forcing ValidateChecksumTickInterval to be a multiple of SendCommandsTickInterval or else "
        "validation will never be done!";

    explicit LanPanel(FrontEnd& frontEnd);
    ~LanPanel() override;
    LanPanel(const LanPanel&) = delete;
    LanPanel& operator=(const LanPanel&) = delete;

    // Once the definitions are read: the lobby-mode list filled, the entries from the "Lan" settings
    // (the address, when none is kept, this machine's own) and the world list from every game mode
    // of every world package, the kept one selected.
    void Refresh();
    // Each "Lan" setting written, and its change told, only when it differs from the entry.
    void SaveSettings();
    // Sets up the host world with the parameters and joins it with the game's client world.
    void HostGame(const WorldServerSetupParams& serverParams);
    void JoinGame();
    void WatchRecordedGame();
    // Once the host's own client holds its seat: every hero picked at random and locked.
    void Update();

    // The press of each button, as the panel's callback dispatches it.
    void OnButtonPressed(Button& button, ButtonPressType pressType);

    // Who plays: the online service's player when logged in (else level 999), with the name of
    // the name entry, the platform user's id and the auto-attack setting.
    PlayerSlotHumanDetails MakePlayerDetails() const;
    // The checksum validation of a LAN host; the warning is logged when the configured interval
    // was no multiple of the send-commands interval.
    static WorldServerSetupChecksumParams MakeChecksumParams();
    // The millisecond timer's absolute value; 1 for 0.
    static int32_t MakeRandomSeed(uint32_t milliseconds);
    // The port of the text: a whole number from 1 to kMaxPort, else 0.
    static int32_t ParsePort(const char* text);
    // The program's own version as "%d.%d.%d.%d".
    static FixedString<64> ProgramVersion();
    // The file name only when the debug setting is on; empty otherwise.
    static FilePath DiagnosticFileName(bool isOn, const char* extension);
    // Hosting waits for the host's own client to pick the heroes.
    bool IsAutoPickPending() const { return isAutoPickPending; }

    // Frames in which the panel drew with its backdrop's brush.
    int32_t GetDrawnFrameCount() const { return drawnFrameCount; }
    void OnRender(const WindowRenderContext& context) override;

    LanPanelDef& GetLanDef() { return lanDef; }
    ScreenTextEntry& NameEntry() { return nameTextEntry; }
    ScreenTextEntry& PasswordEntry() { return passwordTextEntry; }
    ScreenTextEntry& AddressEntry() { return addressTextEntry; }
    ScreenTextEntry& PortEntry() { return portTextEntry; }
    ScreenComboBox& WorldBox() { return worldNameComboBox; }
    LobbyModeComboBox& LobbyModeBox() { return lobbyModeComboBox; }
    ScreenButton& HostButton() { return hostButton; }
    ScreenButton& JoinButton() { return joinButton; }
    ScreenButton& WatchButton() { return watchButton; }
    ScreenButton& LoadSavedGameButton() { return loadSavedGameButton; }
    ScreenButton& WatchRecordedGameButton() { return watchRecordedGameButton; }
    ScreenButton& PlaySiegeTutorialButton() { return playSiegeTutorialButton; }
    ScreenButton& PlayDuelTutorialButton() { return playDuelTutorialButton; }
    ScreenButton& PlayLastHitChallengeGameButton() { return playLastHitChallengeGameButton; }

private:
    void Host();
    void LoadSavedGame();
    void PlayTutorial(int32_t tutorialType);
    void PlayLastHitChallenge();
    // The port entry's port; 0, logged and shown as a failure to connect, when it is none.
    int32_t ReadPortOrRefuse(const char* action);
    void Refuse(const char* action, const char* why, const char* text);
    // The client's diagnostic names, its player and its recording.
    void FillClientParams(WorldClientSetupParams& params, const char* password, const IpAddressAndPort& endPoint,
                          float connectionTimeout) const;
    // The open-file dialog's chosen file; empty when cancelled.
    static FilePath ChooseFile(const char* description, const char* pattern, const char* folder, const char* extension);
    // The first free name of the user folder's "Record" folder, without the folder.
    static FilePath RecordFileName(int64_t gameId, const char* extension);
    // The host's seats: the player first on team 0, computers everywhere else.
    bool MakeHostSeats(const char* gameModeId, WorldServerSetupParams& params, Qor::LobbyMode lobbyMode,
                       int32_t seed) const;
    // This machine's address; the loopback one when the machine has none to give.
    static IpAddress LocalAddress();

    FrontEnd& frontEnd;
    ScreenPanel backdrop{"backdrop"};
    ScreenPanel backdropOverlay{"backdropOverlay"};
    ScreenTextEntry nameTextEntry{"nameTextEntry"};
    ScreenTextEntry passwordTextEntry{"passwordTextEntry"};
    ScreenComboBox worldNameComboBox{"worldNameComboBox"};
    ScreenButton hostButton{"hostButton"};
    ScreenButton joinButton{"joinButton"};
    ScreenButton watchButton{"watchButton"};
    ScreenTextEntry addressTextEntry{"addressTextEntry"};
    ScreenTextEntry portTextEntry{"portTextEntry"};
    ScreenButton loadSavedGameButton{"loadSavedGameButton"};
    ScreenButton watchRecordedGameButton{"watchRecordedGameButton"};
    ScreenLabel lobbyModeLabel{"lobbyModeLabel"};
    LobbyModeComboBox lobbyModeComboBox;
    ScreenButton playSiegeTutorialButton{"playSiegeTutorialButton"};
    ScreenButton playDuelTutorialButton{"playDuelTutorialButton"};
    ScreenButton playLastHitChallengeGameButton{"playLastHitChallengeGameButton"};
    ButtonPressedMethod<&LanPanel::OnButtonPressed> buttonPressed{*this};
    LanPanelDef lanDef;
    bool isAutoPickPending = false;
    int32_t drawnFrameCount = 0;
};

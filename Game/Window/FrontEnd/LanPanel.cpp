/*
 * Turns the entries and button presses of a screen panel into setups of the game's server world
 * and client world. A press is matched to an action; hosting and loading a saved game build server
 * parameters and meet in HostGame, which sets the server up before the client that joins it, while
 * joining, playback and the practice games set up the client alone. Ports and addresses are
 * checked ahead of any teardown, so a refused entry leaves the running client as it was. A newly
 * hosted match is finished later by Update, which waits on isAutoPickPending until a human seat
 * has its socket.
 */
#include "Game/Window/FrontEnd/LanPanel.h"

#include "Core/File/FileDialogParams.h"
#include "Core/File/FileSystem.h"
#include "Core/Math/RandomStream.h"
#include "Core/Network/IpAddress.h"
#include "Core/String/StringLib.h"
#include "Core/Time/MillisecondClock.h"
#include "Core/Utility/CoreApp.h"
#include "Core/Utility/Output.h"
#include "Game/Core/Game.h"
#include "Game/Core/GameSettings.h"
#include "Game/Debug/Debug.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Qor/QorClient.h"
#include "Game/Steam/Steam.h"
#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/WorldGameMode.h"
#include "Game/World/WorldPackageSystem.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientLobby.h"
#include "Game/WorldClient/WorldClientSetupParams.h"
#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerSetupParams.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr const char* kDiagnosticsFolder = "Diagnostics";
// Used for naming new recordings and as the folder where the playback dialog opens, so the two
// must stay the same.
constexpr const char* kRecordFolder = "Record";
constexpr const char* kSaveFolder = "Save";
// The player's level while the online service does not know them.
constexpr int32_t kLoggedOutPlayerLevel = 999;
// The checksum interval of the debug setting "lanValidateChecksumTickInterval" when there are no
// debug tools to hold it.
constexpr int32_t kDefaultChecksumTickInterval = 5000;

// The debug switch, off without the debug tools.
bool IsDebugOn(Setting<bool> Debug::*setting)
{
    // The null test has to come first: the member pointer is applied to g_debug only when the
    // object exists.
    return g_debug != nullptr && (g_debug->*setting).GetValue();
}

// A text setting written, and its change told, only when it differs.
void SaveText(Setting<SettingString>& setting, const char* text)
{
    // The comparison is exact, so a change of letter case counts as a change. The text must not be
    // null, which is why SaveSettings passes an empty one when no world is selected.
    if (std::strcmp(setting.GetValue().GetBuffer(), text) == 0)
        return;
    // The value goes in before the notification, so whoever is told reads the new text.
    setting.SetValue(SettingString(text));
    setting.NotifyChanged(false);
}

// Four numbers joined by dots, the form Refresh offers in the address entry and JoinGame later
// reads back from it.
FixedString<64> DottedAddress(const IpAddress& address)
{
    return FixedString<64>("%d.%d.%d.%d", address.Octet(0), address.Octet(1), address.Octet(2), address.Octet(3));
}

// The entry's text as UTF-8.
FixedString<TextEntry::kUtf8BufferSize> EntryText(const TextEntry& entry)
{
    // Zero-filled, so the text is terminated even if the entry writes nothing.
    char text[TextEntry::kUtf8BufferSize] = {};
    entry.GetTextUtf8(text, TextEntry::kUtf8BufferSize);
    // Passed through "%s" so that a percent sign typed by the player is copied as text and not
    // read as a format. The result is a value: a caller that keeps a pointer into it must hold it
    // in a local.
    return FixedString<TextEntry::kUtf8BufferSize>("%s", text);
}
} // namespace

// The definition is given the addresses of the child windows' definitions. That works because the
// header declares lanDef after those windows, and members are built in the order of declaration;
// moving it above them would take definitions from windows not yet built.
LanPanel::LanPanel(FrontEnd& frontEnd_)
    : ScreenPanel(kWindowName)
    , frontEnd(frontEnd_)
    , lanDef(GetDef(), {&backdrop.GetDef(), &backdropOverlay.GetDef(), &nameTextEntry.GetDef(),
                        &passwordTextEntry.GetDef(), &worldNameComboBox.GetDef(), &hostButton.GetDef(),
                        &joinButton.GetDef(), &watchButton.GetDef(), &addressTextEntry.GetDef(),
                        &portTextEntry.GetDef(), &loadSavedGameButton.GetDef(), &watchRecordedGameButton.GetDef(),
                        &lobbyModeLabel.GetDef(), &lobbyModeComboBox.GetDef(), &playSiegeTutorialButton.GetDef(),
                        &playDuelTutorialButton.GetDef(), &playLastHitChallengeGameButton.GetDef()})
{
    AddChild(backdrop);
    // The overlay hangs under the backdrop and not under the panel, so the destructor has to
    // detach it from there too.
    backdrop.AddChild(backdropOverlay);
    AddChild(nameTextEntry);
    AddChild(passwordTextEntry);
    AddChild(worldNameComboBox);
    AddChild(hostButton);
    AddChild(joinButton);
    AddChild(watchButton);
    AddChild(addressTextEntry);
    AddChild(portTextEntry);
    AddChild(loadSavedGameButton);
    AddChild(watchRecordedGameButton);
    AddChild(lobbyModeLabel);
    AddChild(lobbyModeComboBox);
    AddChild(playSiegeTutorialButton);
    AddChild(playDuelTutorialButton);
    AddChild(playLastHitChallengeGameButton);
    // Last, so that an open list is drawn above every other child.
    AddChild(worldNameComboBox.Popup());
    AddChild(lobbyModeComboBox.Popup());
    CreateFocusController(true);
    nameTextEntry.SetMaxLength(kMaxNameLength);
    // All these buttons share one callback, and OnButtonPressed tells them apart. A new button
    // needs a place in this list and a branch there, or its press ends in the final assertion.
    for (ScreenButton* button : {&hostButton, &joinButton, &watchButton, &loadSavedGameButton, &watchRecordedGameButton,
                                 &playSiegeTutorialButton, &playDuelTutorialButton, &playLastHitChallengeGameButton})
        button->SetPressedCallback(&buttonPressed);
}

LanPanel::~LanPanel()
{
    // Undoes the constructor in reverse. The children are members, destroyed before the base
    // class's destructor runs, so they are detached here while both sides still exist.
    RemoveChild(lobbyModeComboBox.Popup());
    RemoveChild(worldNameComboBox.Popup());
    RemoveChild(playLastHitChallengeGameButton);
    RemoveChild(playDuelTutorialButton);
    RemoveChild(playSiegeTutorialButton);
    RemoveChild(lobbyModeComboBox);
    RemoveChild(lobbyModeLabel);
    RemoveChild(watchRecordedGameButton);
    RemoveChild(loadSavedGameButton);
    RemoveChild(portTextEntry);
    RemoveChild(addressTextEntry);
    RemoveChild(watchButton);
    RemoveChild(joinButton);
    RemoveChild(hostButton);
    RemoveChild(worldNameComboBox);
    RemoveChild(passwordTextEntry);
    RemoveChild(nameTextEntry);
    backdrop.RemoveChild(backdropOverlay);
    RemoveChild(backdrop);
}

// Serves two callers: HostGame connects its own client to this address, and Refresh offers it when
// no join address is kept.
IpAddress LanPanel::LocalAddress()
{
    // The host listens on every address of this machine: where the machine names none (a sandbox,
    // a test), the loopback one reaches it.
    const IpAddress local = IpAddress::GetLocalHostAddress();
    return local.IsValid() ? local : IpAddress::FromOctets(127, 0, 0, 1);
}

void LanPanel::Refresh()
{
    // Filled ahead of the settings check because the lobby modes do not depend on the settings.
    lobbyModeComboBox.Fill();
    // A game object made without its setting groups (a tool's, a test's) keeps the entries empty.
    if (g_gameSettings == nullptr)
        return;
    const SettingString& address = g_gameSettings->LanJoinAddress.GetValue();
    // The dotted text is a temporary that lives to the end of this statement, long enough for the
    // call. Once a host or join saves the settings, the address shown here becomes the kept one.
    addressTextEntry.SetTextUtf8(address.IsEmpty() ? DottedAddress(LocalAddress()).GetBuffer() : address.GetBuffer());
    portTextEntry.SetTextUtf8(FixedString<32>("%d", g_gameSettings->LanPort.GetValue()));
    nameTextEntry.SetTextUtf8(g_gameSettings->LocalPlayerName.GetValue());
    ListBox& worlds = worldNameComboBox.Popup();
    // Emptied first, so that a second Refresh does not list each game mode twice.
    worlds.ClearItems();
    if (g_worldPackageSystem != nullptr)
    {
        // Counts on across the worlds: one with two modes followed by one with three gives 0 to 4,
        // not 0, 1, 0, 1, 2.
        int32_t index = 0;
        for (const WorldData& world : g_worldPackageSystem->GetWorldDatas())
            for (const WorldGameMode& gameMode : world.metaData.gameModes)
                worlds.AddItemWithText(gameMode.id, index++);
    }
    // Selects by text, so it can only follow the filling of the list.
    worlds.SelectItemByText(g_gameSettings->LanWorldId.GetValue());
}

void LanPanel::SaveSettings()
{
    if (g_gameSettings == nullptr)
        return;
    SaveText(g_gameSettings->LocalPlayerName, EntryText(nameTextEntry));
    SaveText(g_gameSettings->LanJoinAddress, EntryText(addressTextEntry));
    // Host, LoadSavedGame and JoinGame have passed this text through ParsePort before they get
    // here, so atoi reads the same number. It is a conversion, not a check.
    const int32_t port = std::atoi(EntryText(portTextEntry));
    if (g_gameSettings->LanPort.GetValue() != port)
    {
        g_gameSettings->LanPort.SetValue(port);
        g_gameSettings->LanPort.NotifyChanged(false);
    }
    // No selection gives null, which is kept as an empty id.
    const char* world = worldNameComboBox.Popup().SelectedItemText();
    SaveText(g_gameSettings->LanWorldId, world != nullptr ? world : "");
}

PlayerSlotHumanDetails LanPanel::MakePlayerDetails() const
{
    PlayerSlotHumanDetails details;
    details.accountId = 0;
    details.playerLevel = 0;
    details.unitAiEnabled = true;
    // The online service's details replace the whole structure, so the name, account id and
    // auto-attack choice must be written after this, or they would be lost for a logged-in player.
    if (g_qorClient != nullptr && g_qorClient->Login().IsLoggedIn())
        details = g_qorClient->MakeLocalPlayerDetails();
    else
        details.playerLevel = kLoggedOutPlayerLevel;
    // Cleared because Append adds to what is there: an online name "Red" and an entry "Blue" would
    // otherwise become "RedBlue".
    details.playerName.Clear();
    details.playerName.Append(EntryText(nameTextEntry));
    details.accountId = g_steam != nullptr ? static_cast<int64_t>(g_steam->GetUserId()) : 0;
    // Auto-attack counts as on when there are no settings to ask.
    details.unitAiEnabled = g_gameSettings == nullptr || g_gameSettings->enableAutoAttack.GetValue();
    return details;
}

// Shared by Host and LoadSavedGame, so a new match and a resumed one are validated alike.
WorldServerSetupChecksumParams LanPanel::MakeChecksumParams()
{
    WorldServerSetupChecksumParams params;
    params.SetInterval(g_debug != nullptr ? g_debug->lanValidateChecksumTickInterval.GetValue()
                                          : kDefaultChecksumTickInterval);
    params.first = true;
    params.rejoin = true;
    params.quick = false;
    params.save = true;
    params.canForce = true;
    return params;
}

int32_t LanPanel::MakeRandomSeed(uint32_t milliseconds)
{
    // The mask drops the top bit before the cast, so the number is between 0 and 2147483647 and
    // abs never meets the one negative value it cannot represent. For example, 0x80000005 becomes
    // 5.
    const int32_t seed = std::abs(static_cast<int32_t>(milliseconds & 0x7FFFFFFFu));
    // Zero is never handed out: both 0 and 0x80000000 mask to 0 and give 1.
    return seed == 0 ? 1 : seed;
}

int32_t LanPanel::ParsePort(const char* text)
{
    // strtol would skip leading spaces and take a sign, so " 80", "+80" and "-1" are turned away
    // here. Empty text fails as well, since its terminator is below '0'.
    if (text == nullptr || *text < '0' || *text > '9')
        return 0;
    // strtol sets errno on overflow but does not clear it on success; a value left by an earlier
    // call would refuse a good port.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // The whole text must be the number: "80x" stops at the x and is refused, as are "0" and
    // "70000". Leading zeros pass, so "0080" is 80.
    if (errno != 0 || *end != '\0' || value < 1 || value > kMaxPort)
        return 0;
    return static_cast<int32_t>(value);
}

FixedString<64> LanPanel::ProgramVersion()
{
    // A fixed text stands in when there is no application object, so a recording still gets a
    // version string.
    if (g_coreApp == nullptr)
        return FixedString<64>("0.0.0.0");
    return FixedString<64>("%s", g_coreApp->GetExeVersion().ToString().GetBuffer());
}

FilePath LanPanel::DiagnosticFileName(bool isOn, const char* extension)
{
    // The unique name is only made when the log is on. Callers pass the result on either way, so
    // an empty path is how they say that no such log is wanted.
    return isOn ? Game::MakeUniqueFilePath(kDiagnosticsFolder, 0, extension) : FilePath();
}

FilePath LanPanel::RecordFileName(int64_t gameId, const char* extension)
{
    // A world records into the user folder's "Record" folder itself: it is given the name alone.
    const FilePath path = Game::MakeUniqueFilePath(kRecordFolder, gameId, extension);
    // Stays empty when there is no file system to split the path.
    FilePath name;
    if (g_fileSystem != nullptr)
        g_fileSystem->GetFileNameNoPath(name, path);
    return name;
}

void LanPanel::Refuse(const char* action, const char* why, const char* text)
{
    // The log gets the action, the reason and the offending text; the player sees one general
    // connect-failed message whatever the reason.
    OUTPUT_PRINT("LanPanel : %s refused : %s \"%s\"", action, why, text);
    frontEnd.ShowMessage(frontEnd.GetDef().strings.worldClientConnectFailedMessage.GetText());
}

// Zero can mean failure because ParsePort never returns it for a valid port. The refusal has
// already been logged and shown by then, so callers simply return.
int32_t LanPanel::ReadPortOrRefuse(const char* action)
{
    const auto text = EntryText(portTextEntry);
    const int32_t port = ParsePort(text);
    if (port == 0)
        Refuse(action, "the port must be a whole number from 1 to 65535, not", text);
    return port;
}

bool LanPanel::MakeHostSeats(const char* gameModeId, WorldServerSetupParams& params, Qor::LobbyMode lobbyMode,
                             int32_t seed) const
{
    const WorldGameMode* gameMode =
        g_worldPackageSystem != nullptr ? g_worldPackageSystem->FindGameModeRecordOrReport(gameModeId) : nullptr;
    // Failing here or at the seat search leaves params untouched; Host then reports the refusal.
    if (gameMode == nullptr)
        return false;
    PlayerSlots seats;
    seats.Setup(gameMode->playerSlotConfiguration, gameMode->aiDifficulty);
    // Returns -1 when team 0 has no free seat, so a game mode hosted from here must offer at least
    // one.
    const int32_t first = seats.FindFreeSlotOnTeam(0);
    if (!ASSERT(first != -1))
        return false;
    // The player sits down before the loop below, which then passes over that seat. With ten open
    // seats the result is one human and nine computers; filling first would leave the player no
    // seat.
    seats.Slot(first).OccupyWithHuman(MakePlayerDetails());
    for (int32_t i = 0; i < seats.Count(); ++i)
    {
        PlayerSlot& slot = seats.Slot(i);
        // Only empty seats are given to the computer; a seat the configuration has set to another
        // status keeps it.
        if (slot._coreState.status != PlayerSlotStatus::Unoccupied)
            continue;
        slot._coreState.status = PlayerSlotStatus::OccupiedWithAi;
        slot._coreState._playerAiDifficulty = gameMode->aiDifficulty;
    }
    // Comes last, when every seat has its final occupant.
    params.SetupForGivenSlots(*gameMode, lobbyMode, seed, seats);
    return true;
}

void LanPanel::Host()
{
    const int32_t port = ReadPortOrRefuse("Host");
    if (port == 0)
        return;
    const char* gameModeId = worldNameComboBox.Popup().SelectedItemText();
    // Held in a local because the parameters are given a pointer to its buffer, which must stay
    // valid until HostGame returns.
    const auto password = EntryText(passwordTextEntry);
    const Qor::LobbyMode lobbyMode = lobbyModeComboBox.SelectedLobbyMode();
    WorldServerSetupParams params;
    if (!MakeHostSeats(gameModeId != nullptr ? gameModeId : "", params, lobbyMode,
                       MakeRandomSeed(GetMillisecondTime())))
    {
        Refuse("Host", "no game mode is chosen:", gameModeId != nullptr ? gameModeId : "");
        return;
    }
    // These fields are written after MakeHostSeats has run its setup on the same object, so the
    // values here have the last word.
    params.Port = port;
    params.Password = password.GetBuffer();
    params.WillExecuteDebugCommands = true;
    params.ChecksumParams = MakeChecksumParams();
    params.InfiniteClientPauses = true;
    params.GameRewardInfo.rewardPointsFromWin = 100;
    params.GameRewardInfo.rewardPointsFromLoss = 50;
    params.GameRewardInfo.rewardPointsFromOverTime = 50;
    params.GameRewardInfo.minGameDuration = 0;
    params.GameRewardInfo.maxGameDuration = 600;
    params.IsAfkDetectionEnabled = false;
    params.IsNoHeroPickedKickingEnabled = false;
    // Server and client logs come from the same process when hosting, so each side has its own
    // extension; the client's are set in FillClientParams.
    params.SetReceivePacketLogFileName(DiagnosticFileName(IsDebugOn(&Debug::enablePacketLog), ".server.recv.packets"));
    params.SetSendPacketLogFileName(DiagnosticFileName(IsDebugOn(&Debug::enablePacketLog), ".server.send.packets"));
    params.SetWorldEventLogFileName(
        DiagnosticFileName(IsDebugOn(&Debug::enableWorldEventLog), ".worldevents.server.txt"));
    params.SetEventCaptureFileName(DiagnosticFileName(IsDebugOn(&Debug::enableEventCapture), ".server.ecap"));
    params.SetRecordFileName(RecordFileName(params.GameId, ".server.record"), ProgramVersion());
    // Time spent stopped at a breakpoint would count towards an ordinary time-out and drop the
    // connection. HostGame passes the same value to the client, so both ends wait.
    if (g_coreApp != nullptr && g_coreApp->IsDebuggerAttached())
        params.ConnectionTimeout = kDebuggerConnectionTimeout;
    HostGame(params);
}

void LanPanel::HostGame(const WorldServerSetupParams& serverParams)
{
    if (!ASSERT(g_game != NULL))
        return;
    SaveSettings();
    // The port comes from the server's parameters and not from the entry, so the client connects
    // where this server was told to listen.
    const IpAddressAndPort endPoint(LocalAddress(), serverParams.Port);
    WorldClient& client = g_game->GetWorldClient();
    // The old client goes first, since it may still be joined to the server world that is about to
    // be set up anew.
    client.Teardown("LanPanel::HostGame");
    // The server has to be set up before the client below tries to connect to it.
    g_game->GetWorldServer().Setup(serverParams);
    // Until the custom game's lobby seats and picks, the heroes come at random once the host's own
    // client holds its seat; a saved game brings its own.
    isAutoPickPending = serverParams.SetupType == WorldServerSetupType::StartNewGame;
    WorldClientSetupParams params;
    // Password and time-out are taken from the server's parameters, so the host's own client
    // cannot disagree with its server.
    FillClientParams(params, serverParams.Password, endPoint, serverParams.ConnectionTimeout);
    client.Setup(params);
}

// Common to HostGame and JoinGame, which differ only in the password, end point and time-out they
// pass. The caller runs the client's Setup afterwards.
void LanPanel::FillClientParams(WorldClientSetupParams& params, const char* password, const IpAddressAndPort& endPoint,
                                float connectionTimeout) const
{
    const bool packets = IsDebugOn(&Debug::enablePacketLog);
    const bool capture = IsDebugOn(&Debug::enableEventCapture);
    params.SetupType = WorldClientSetupType::JoinGame;
    params.player = MakePlayerDetails();
    params.Password = password;
    params.HasConnection = true;
    params.ConnectionEndPoint = endPoint;
    params.connectionTimeoutSeconds = connectionTimeout;
    params.ReceivePacketLogFileName = DiagnosticFileName(packets, ".client.recv.packets").GetBuffer();
    params.SendPacketLogFileName = DiagnosticFileName(packets, ".client.send.packets").GetBuffer();
    params.SetWorldEventLog(
        DiagnosticFileName(IsDebugOn(&Debug::enableWorldEventLog), ".worldevents.client.txt").GetBuffer());
    params.NetworkEventCaptureFileName = DiagnosticFileName(capture, ".client.network.ecap").GetBuffer();
    params.EventCaptureFileName = DiagnosticFileName(capture, ".client.ecap").GetBuffer();
    // A log starts afresh instead of growing an earlier one.
    params.WorldEventLogFileShouldAppend = false;
    params.SetRecording(RecordFileName(params.GameId, ".record"), ProgramVersion());
}

void LanPanel::JoinGame()
{
    const auto addressText = EntryText(addressTextEntry);
    const IpAddress address = IpAddress::FromHostText(addressText);
    // Joining the all-ones address or port 0 could never reach a host: refused before the match
    // that runs now is torn down.
    if (!address.IsValid())
    {
        Refuse("JoinGame", "the address does not resolve:", addressText);
        return;
    }
    // Read only after the address has passed, so one press shows one message even when both
    // entries are wrong.
    const int32_t port = ReadPortOrRefuse("JoinGame");
    // The port is tested first, so the assertion about the game object is not reached on a refused
    // entry.
    if (port == 0 || !ASSERT(g_game != NULL))
        return;
    SaveSettings();
    const auto password = EntryText(passwordTextEntry);
    WorldClient& client = g_game->GetWorldClient();
    // From here the previous match is gone; whatever can refuse the join belongs above this point.
    client.Teardown("LanPanel::JoinGame");
    // Drops a pick still waiting from an earlier hosting, so Update does not act on it after the
    // player has joined elsewhere.
    isAutoPickPending = false;
    WorldClientSetupParams params;
    // FillClientParams overwrites the time-out, so the value of a freshly made object is passed in
    // to keep the class's own default.
    FillClientParams(params, password, IpAddressAndPort(address, port),
                     WorldClientSetupParams().connectionTimeoutSeconds);
    client.Setup(params);
}

FilePath LanPanel::ChooseFile(const char* description, const char* pattern, const char* folder, const char* extension)
{
    // Returned empty both without a file system and when no file is chosen; callers treat either
    // as a cancel.
    FilePath chosen;
    if (g_fileSystem == nullptr)
        return chosen;
    FileDialogParams dialog;
    FileDialogFilter filter;
    filter.description = description;
    filter.pattern = pattern;
    dialog.filters.PushBack(filter);
    // The dialog starts in the named folder under the user's folder.
    g_fileSystem->GetUserFilePath(dialog.initialFolder, folder);
    dialog.defaultExtension = extension;
    g_fileSystem->ShowOpenFileDialog(chosen, dialog);
    return chosen;
}

void LanPanel::LoadSavedGame()
{
    // The file is asked for before the port is checked, so cancelling ends quietly with no
    // message.
    const FilePath file = ChooseFile("Save Game File (*.save)", "*.save", kSaveFolder, ".save");
    if (file.IsEmpty())
        return;
    const int32_t port = ReadPortOrRefuse("LoadSavedGame");
    if (port == 0)
        return;
    WorldServerSetupParams params;
    // Takes the place of MakeHostSeats: no game mode, lobby mode or seed is read from the panel,
    // and the fields below are set on top of what this fills in.
    params.SetupForSavedGame(file);
    params.Port = port;
    params.StartGamePaused = true;
    params.SetReceivePacketLogFileName(DiagnosticFileName(IsDebugOn(&Debug::enablePacketLog), ".server.recv.packets"));
    params.SetSendPacketLogFileName(DiagnosticFileName(IsDebugOn(&Debug::enablePacketLog), ".server.send.packets"));
    params.SetWorldEventLogFileName(
        DiagnosticFileName(IsDebugOn(&Debug::enableWorldEventLog), ".worldevents.server.txt"));
    params.SetEventCaptureFileName(DiagnosticFileName(IsDebugOn(&Debug::enableEventCapture), ".server.ecap"));
    params.WillExecuteDebugCommands = true;
    params.ChecksumParams = MakeChecksumParams();
    params.InfiniteClientPauses = true;
    HostGame(params);
}

void LanPanel::WatchRecordedGame()
{
    const FilePath file = ChooseFile("Recorded Game File (*.record)", "*.record", kRecordFolder, ".record");
    if (file.IsEmpty() || !ASSERT(g_game != NULL))
        return;
    // Playback needs the client world only; the server world is not touched.
    WorldClient& client = g_game->GetWorldClient();
    client.Teardown("LanPanel::WatchRecordedGame");
    isAutoPickPending = false;
    WorldClientSetupParams params;
    params.SetupForWatchRecordedGame(file);
    // Has its own extension, so a playback's events are not mistaken for those of a live client.
    params.SetWorldEventLog(
        DiagnosticFileName(IsDebugOn(&Debug::enableWorldEventLog), ".worldevents.playback.txt").GetBuffer());
    params.WorldEventLogFileShouldAppend = false;
    client.Setup(params);
}

// The number must be a value of Qor::TutorialType, as the cast below checks nothing;
// OnButtonPressed passes the two practice kinds.
void LanPanel::PlayTutorial(int32_t tutorialType)
{
    if (!ASSERT(g_game != NULL))
        return;
    WorldClient& client = g_game->GetWorldClient();
    WorldClientSetupParams params;
    params.SetupForTutorial(static_cast<Qor::TutorialType>(tutorialType), MakePlayerDetails());
    // A tutorial sets up no server, so pausing has to be allowed without one.
    params.IsPauseEnabledWithNoServer = true;
    // Setup may not succeed, so IsSetup is asked before the lobby is used.
    client.Setup(params);
    // Until the hero-pick lobby offers the choice, the practice starts with its heroes at random.
    if (client.IsSetup())
        client.GetLobby().FinishOfflineSetup();
}

void LanPanel::PlayLastHitChallenge()
{
    if (!ASSERT(g_game != NULL))
        return;
    EntityDefId hero;
    hero.SetName(kLastHitChallengeHero);
    WorldClient& client = g_game->GetWorldClient();
    WorldClientSetupParams params;
    params.SetupForLastHitChallenge(MakePlayerDetails(), hero, EntityDefId());
    // As in PlayTutorial, the offline lobby is finished only when this setup has taken.
    client.Setup(params);
    if (client.IsSetup())
        client.GetLobby().FinishOfflineSetup();
}

void LanPanel::Update()
{
    // Without a game or a random stream the request stays pending, so a later call can still serve
    // it.
    if (!isAutoPickPending || g_game == nullptr || g_randomStream == nullptr)
        return;
    WorldServer& server = g_game->GetWorldServer();
    // The host world has gone before anyone joined, so the request is dropped and cannot fall on a
    // match set up later.
    if (!server.IsSetup())
    {
        isAutoPickPending = false;
        return;
    }
    Lobby& lobby = server.GetLobby();
    // MakeHostSeats marks the player's seat as human before any client connects, so occupancy
    // alone proves nothing; the seat must also have a socket.
    bool hasJoined = false;
    for (int32_t i = 0; i < lobby.playerSlots.Count(); ++i)
    {
        const PlayerSlot& slot = lobby.playerSlots.Slot(i);
        hasJoined = hasJoined || (slot.IsOccupiedWithHuman() && slot._serverState._hasSocket);
    }
    if (!hasJoined)
        return;
    // Cleared before the picking, so it happens once per hosted match.
    isAutoPickPending = false;
    // Humans draw before computers from the same stream. Swapping the two calls would give
    // different heroes for the same stream state.
    lobby.AutoPickHumanHeroes(*g_randomStream);
    lobby.AutoPickAiHeroes(*g_randomStream);
    // Locking follows both picks, when each side has had its heroes drawn.
    lobby.LockAllHeroes();
}

void LanPanel::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    // A frame counts only if the backdrop has a brush to draw with, so the count stays at 0 while
    // the panel is rendered without its image.
    if (backdrop.GetDef().underlay.GetBrush() != nullptr)
        ++drawnFrameCount;
}

void LanPanel::OnButtonPressed(Button& button, ButtonPressType)
{
    // Buttons are recognised by address, which works because they are members of this panel. The
    // kind of press is ignored: whichever press the callback reports runs the action.
    if (&button == &hostButton)
        Host();
    else if (&button == &joinButton)
        JoinGame();
    else if (&button == &watchButton)
        ASSERT_AS(false, "false");
    else if (&button == &loadSavedGameButton)
        LoadSavedGame();
    else if (&button == &watchRecordedGameButton)
        WatchRecordedGame();
    else if (&button == &playSiegeTutorialButton)
        PlayTutorial(static_cast<int32_t>(Qor::TutorialType::PracticeSiege));
    else if (&button == &playDuelTutorialButton)
        PlayTutorial(static_cast<int32_t>(Qor::TutorialType::PracticeDuel));
    else if (&button == &playLastHitChallengeGameButton)
        PlayLastHitChallenge();
    else
        ASSERT_AS(false, "false");
}

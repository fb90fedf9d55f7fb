// How a client match starts: the kind of match, which files it plays back or writes, which host
// it joins and who the local player is, and a few switches. The front end, the online-service
// client, the LAN join and the stress test fill one, pick a mode with a preset below (a joined
// game is filled field by field) and hand it to the world client, which keeps a copy for the
// whole match and logs it. It lives in memory only.
#pragma once

#include "Core/Network/IpAddressAndPort.h"
#include "Core/String/FixedString.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Qor/Generated/MatchSearch.h"
#include "Game/ServiceRecords/HeroKit.h"
#include "Game/ServiceRecords/QorEnums.h"
#include "Game/World/PlayerSlots/PlayerSlotHumanDetails.h"
#include "Game/WorldClient/WorldClientNetworkThread.h"
#include "Game/WorldClient/WorldClientPostGameBehavoir.h"
#include "Game/WorldClient/WorldClientSetupType.h"

#include <cstdint>

class WorldClientSetupHook;

class WorldClientSetupParams
{
public:
    static constexpr int32_t kTextCapacity = 256;
    // Texts hold at most 255 characters; a longer one is cut and reported.
    using Text = FixedString<kTextCapacity>;

    // Each preset sets the kind and the fields it names; every other field keeps its value.
    void SetupForWatchRecordedGame(const char* recordingFileName);
    void SetupForTryHero(const EntityDefId& hero, const EntityDefId& skin, const Qor::HeroKit& kit,
                         const PlayerSlotHumanDetails& human);
    // Leaves PostGameBehavoir as it is.
    void SetupForTutorial(Qor::TutorialType tutorialType, const PlayerSlotHumanDetails& human);
    void SetupForLastHitChallenge(const PlayerSlotHumanDetails& human, const EntityDefId& hero,
                                  const EntityDefId& skin);
    void SetupForLastHitChallengeCheckpoint(const PlayerSlotHumanDetails& human, const char* savedGameFileName);
    void SetWorldEventLog(const char* fileName);
    void SetAppendingWorldEventLog(const char* fileName);
    void SetRecording(const char* fileName, const char* gameVersion);

    // One line per key, "> ", the key padded to 32 columns, "= " and the value. A custom game's
    // password is never printed, only whether there is one.
    void Log() const;

    WorldClientSetupType SetupType = kWorldClientSetupTypeUnset;
    // Invalid (-1) when the match is no tutorial.
    Qor::TutorialType TutorialType = Qor::TutorialType::Invalid;
    // The recording to play back, or the saved game of a checkpoint.
    Text setupFileName;
    // The hero of the practice modes, its skin and its kit.
    EntityDefId HeroDefId;
    EntityDefId heroSkinDefId;
    Qor::HeroKit heroKit;
    int64_t GameId = 0;
    Qor::Region Region = Qor::Region::None;
    // The match search that found the game, when there was one.
    bool hasMatchSearch = false;
    Qor::MatchSearch MatchSearch;
    Text Password;
    PlayerSlotHumanDetails player;
    // The secret of the player's seat that the host gave at the last accepted join, presented at
    // a rejoin; 0 before the first. Kept with the rest of the rejoin state, never printed.
    int64_t seatSecret = 0;
    bool HasConnection = false;
    IpAddressAndPort ConnectionEndPoint;
    // The ENet peer's time-out.
    float connectionTimeoutSeconds = 60.0f;
    // A started match whose host has sent nothing for this long (while it is not paused) is taken
    // as lost: the client raises Disconnected and stops its world. 0 never.
    int32_t hostSilenceTimeoutMilliseconds = WorldClientNetworkThread::kDefaultHostSilenceTimeoutMilliseconds;
    Text WorldEventLogFileName;
    bool WorldEventLogFileShouldAppend = false;
    Text EventCaptureFileName;
    Text NetworkEventCaptureFileName;
    Text SendPacketLogFileName;
    Text ReceivePacketLogFileName;
    Text RecordFileName;
    Text RecordGameVersion;
    bool ShouldSendGameSignals = true;
    bool HasEffects = true;
    bool IsChatConstrained = false;
    // A debugging aid: the join crashes on purpose, to try the crash report of a joining client.
    bool ShouldCrashWhenJoiningGame = false;
    // The pause key pauses a world that has no host.
    bool IsPauseEnabledWithNoServer = false;
    WorldClientPostGameBehavoir PostGameBehavoir = WorldClientPostGameBehavoir::OpenLobby;
    // Not owned; null for none.
    WorldClientSetupHook* Hook = nullptr;
};

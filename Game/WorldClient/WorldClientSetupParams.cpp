/*
 * Fills in the record that starts a client match and prints it. A preset writes the match kind
 * together with the fields it is given, and the log and recording setters can be called before or
 * after it, since they touch other fields. Nothing here clears the record first, so one that is
 * used twice still holds what an earlier preset wrote and a later one does not mention. Log reads
 * the finished record and turns numbers, enums and flags into text before handing them to one
 * print helper.
 */
#include "Game/WorldClient/WorldClientSetupParams.h"

#include "Core/Utility/Output.h"
#include "Game/Network/Packets/PacketLogLine.h"

namespace
{
// "> ", the key padded to 32 columns, "= " and the value.
void LogSetupLine(const char* key, const char* value)
{
    // The minus sign aligns the key to the left: "Region" is followed by 26 blanks, so the equals
    // signs line up. A key of more than 32 characters is not cut and pushes its sign to the right.
    OUTPUT_PRINT("> %-32s= %s", key, value);
}

// Invalid is answered here and does not reach ToString.
const char* TutorialTypeText(Qor::TutorialType type)
{
    return type == Qor::TutorialType::Invalid ? "n/a" : ToString(type);
}

// Returned by value, so the caller's temporary owns the text.
FixedString<256> MatchSearchText(bool hasMatchSearch, const Qor::MatchSearch& search)
{
    // Without the flag the search is not read, so default or leftover enum values cannot pass for
    // a real search.
    if (!hasMatchSearch)
        return FixedString<256>("n/a");
    return FixedString<256>("{ QueueType:%s , MatchType:%s , LobbyMode:%s , Region:%s }", LogEnumText(search.queueType),
                            LogEnumText(search.matchType), LogEnumText(search.lobbyMode), LogEnumText(search.region));
}
}

void WorldClientSetupParams::SetupForWatchRecordedGame(const char* recordingFileName)
{
    SetupType = WorldClientSetupType::WatchRecordedGame;
    // The checkpoint preset uses the same field for a saved game, so SetupType alone tells which
    // of the two it holds.
    setupFileName = recordingFileName;
}

void WorldClientSetupParams::SetupForTryHero(const EntityDefId& hero, const EntityDefId& skin, const Qor::HeroKit& kit,
                                             const PlayerSlotHumanDetails& human)
{
    SetupType = WorldClientSetupType::TryHero;
    HeroDefId = hero;
    heroSkinDefId = skin;
    heroKit = kit;
    player = human;
    IsPauseEnabledWithNoServer = true;
    // A fresh record holds OpenLobby, so this mode has to replace it.
    PostGameBehavoir = WorldClientPostGameBehavoir::None;
}

// Hero, skin and kit are not touched: a record that went through SetupForTryHero before keeps
// them.
void WorldClientSetupParams::SetupForTutorial(Qor::TutorialType tutorialType, const PlayerSlotHumanDetails& human)
{
    SetupType = WorldClientSetupType::Tutorial;
    TutorialType = tutorialType;
    player = human;
    IsPauseEnabledWithNoServer = true;
}

void WorldClientSetupParams::SetupForLastHitChallenge(const PlayerSlotHumanDetails& human, const EntityDefId& hero,
                                                      const EntityDefId& skin)
{
    SetupType = WorldClientSetupType::LastHitChallenge;
    player = human;
    HeroDefId = hero;
    heroSkinDefId = skin;
    // Written although false is the default, because a record that went through the try-hero or
    // tutorial preset before holds true.
    IsPauseEnabledWithNoServer = false;
    PostGameBehavoir = WorldClientPostGameBehavoir::None;
}

void WorldClientSetupParams::SetupForLastHitChallengeCheckpoint(const PlayerSlotHumanDetails& human,
                                                                const char* savedGameFileName)
{
    SetupType = WorldClientSetupType::LastHitChallengeCheckpoint;
    player = human;
    setupFileName = savedGameFileName;
    IsPauseEnabledWithNoServer = false;
    PostGameBehavoir = WorldClientPostGameBehavoir::None;
}

// Name and flag are written together in both log setters, so the last call decides both: an
// appending "a" followed by a plain "b" leaves "b", not appending.
void WorldClientSetupParams::SetWorldEventLog(const char* fileName)
{
    WorldEventLogFileName = fileName;
    WorldEventLogFileShouldAppend = false;
}

void WorldClientSetupParams::SetAppendingWorldEventLog(const char* fileName)
{
    WorldEventLogFileName = fileName;
    WorldEventLogFileShouldAppend = true;
}

void WorldClientSetupParams::SetRecording(const char* fileName, const char* gameVersion)
{
    RecordFileName = fileName;
    RecordGameVersion = gameVersion;
}

// A new field appears here only when it gets its own line. Skin, kit, both time-outs and the crash
// switch are not printed.
void WorldClientSetupParams::Log() const
{
    // A record that still holds the unset kind asserts here, so choose the kind before logging.
    LogSetupLine("SetupType", ToString(SetupType));
    LogSetupLine("TutorialType", TutorialTypeText(TutorialType));
    LogSetupLine("setupFileName", setupFileName.GetBuffer());
    LogSetupLine("HeroDefId", HeroDefId.GetName());
    // The temporary text lives until the whole call ends, which is long enough for the pointer
    // from GetBuffer; keeping that pointer for a later statement would leave it dangling. The cast
    // matches %lld where int64_t is a plain long.
    LogSetupLine("GameId", FixedString<32>("%lld", static_cast<long long>(GameId)).GetBuffer());
    LogSetupLine("Region", LogEnumText(Region));
    LogSetupLine("MatchSearch", MatchSearchText(hasMatchSearch, MatchSearch).GetBuffer());
    LogSetupLine("HasPassword", LogBoolText(!Password.IsEmpty()));
    LogSetupLine("PlayerName", player.playerName.GetBuffer());
    LogSetupLine("PlayerAccountId", FixedString<32>("%lld", static_cast<long long>(player.accountId)).GetBuffer());
    LogSetupLine("PlayerLevel", FixedString<32>("%d", player.playerLevel).GetBuffer());
    LogSetupLine("HasConnection", LogBoolText(HasConnection));
    LogSetupLine("ConnectionEndPoint", ConnectionEndPoint.ToString().GetBuffer());
    LogSetupLine("WorldEventLogFileName", WorldEventLogFileName.GetBuffer());
    LogSetupLine("WorldEventLogFileShouldAppend", LogBoolText(WorldEventLogFileShouldAppend));
    LogSetupLine("EventCapture", EventCaptureFileName.GetBuffer());
    LogSetupLine("NetworkEventCapture", NetworkEventCaptureFileName.GetBuffer());
    LogSetupLine("SendPacketLog", SendPacketLogFileName.GetBuffer());
    LogSetupLine("ReceivePacketLog", ReceivePacketLogFileName.GetBuffer());
    LogSetupLine("RecordFileName", RecordFileName.GetBuffer());
    LogSetupLine("RecordGameVersion", RecordGameVersion.GetBuffer());
    LogSetupLine("ShouldSendGameSignals", LogBoolText(ShouldSendGameSignals));
    LogSetupLine("HasEffects", LogBoolText(HasEffects));
    LogSetupLine("IsChatConstrained", LogBoolText(IsChatConstrained));
    LogSetupLine("IsPauseEnabledWithNoServer", LogBoolText(IsPauseEnabledWithNoServer));
    LogSetupLine("PostGameBehavoir", ToString(PostGameBehavoir));
    LogSetupLine("Hook", LogBoolText(Hook != nullptr));
}

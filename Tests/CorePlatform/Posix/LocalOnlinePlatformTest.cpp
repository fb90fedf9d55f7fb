/*
 * Runs LocalOnlinePlatform at two levels: directly, as a store of files in the Cloud folder of the
 * user folder, and beneath the game's Steam wrapper, where its settings supply the user, the
 * language and the ticket. The Steam fixture extends the file fixture, so the platform is built
 * before the wrapper that receives it. Settings must be in place before SetupUser or a ticket
 * request, and a ticket's result arrives when the wrapper runs its callbacks. Errors and notices
 * are checked through the captured output, which both fixtures share.
 */
#include "CorePlatform/Posix/LocalOnlinePlatform.h"

#include "Core/File/FileStream.h"
#include "Game/Steam/Steam.h"
#include "Game/Steam/SteamRequestEncryptedAppTicketCallback.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingGameSlots.h"
#include "Support/ScopedPlatformSystems.h"
#include "Support/ScopedSteam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// A platform whose writes stop where a crash or a full disk would stop them: after the new bytes
// are complete beside the file, before they take its place.
class CutBeforeRenameOnlinePlatform : public LocalOnlinePlatform
{
protected:
    // Reports a failed move without touching either path, so the inherited WriteCloudFile has to
    // deal with the finished new bytes itself.
    bool MoveIntoPlace(const std::string&, const std::string&) override { return false; }
};

class LocalOnlinePlatformTest : public ::testing::Test
{
protected:
    std::string CloudFolder() { return systems.UserFolder("Cloud"); }
    // Goes to the disk directly instead of through the platform, in binary so that line endings
    // come back unchanged. A missing file reads as an empty string.
    std::string ReadLocalCloudFile(const std::string& name)
    {
        std::ifstream file(CloudFolder() + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // The directory iterator gives no fixed order, so a comparison with a literal list holds for
    // at most one name. A folder that does not exist makes it throw.
    std::vector<std::string> LocalCloudFolderNames()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(CloudFolder()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // Declared first, so the platform systems exist before the platform is built and are destroyed
    // after it.
    ScopedPlatformSystems systems;
    OutputCapture output;
    LocalOnlinePlatform platform;
};
}

TEST_F(LocalOnlinePlatformTest, FilesAreKeptWholeInTheCloudFolderOfTheUserFolder)
{
    ASSERT_TRUE(platform.Start());
    EXPECT_FALSE(platform.CloudFileExists("notes.json"));
    EXPECT_EQ(platform.GetCloudFileSize("notes.json"), 0);

    // This text has 16 bytes and the next one 2. Writing over the start of the file without
    // shortening it would leave 14 old bytes behind and a size of 16.
    const std::string text = "{\r\n    \"a\": 1\r\n}";
    ASSERT_TRUE(platform.WriteCloudFile("notes.json", text.data(), static_cast<int32_t>(text.size())));
    ASSERT_TRUE(platform.WriteCloudFile("notes.json", "{}", 2));
    EXPECT_TRUE(platform.CloudFileExists("notes.json"));
    EXPECT_EQ(platform.GetCloudFileSize("notes.json"), 2);
    char buffer[8] = {};
    EXPECT_EQ(platform.ReadCloudFile("notes.json", buffer, 2), 2);
    EXPECT_EQ(std::string(buffer, 2), "{}");
    // The second write replaced the first whole, and nothing was left beside it.
    EXPECT_EQ(ReadLocalCloudFile("notes.json"), "{}");
    EXPECT_EQ(LocalCloudFolderNames(), std::vector<std::string>{"notes.json"});
    EXPECT_TRUE(output.IsClean());
}

TEST_F(LocalOnlinePlatformTest, NamesThatCouldLeaveTheCloudFolderAreRefused)
{
    ASSERT_TRUE(platform.Start());
    // The rule is wider than leaving the folder needs: the empty name is refused, and so is
    // \"a..b\", where the two dots are merely part of a name. Both kinds of slash count as
    // separators, although a backslash is an ordinary character in a Linux file name.
    for (const char* name : {"", "../escape.json", "sub/file.json", "sub\\file.json", "..", "a..b"})
    {
        SCOPED_TRACE(name);
        output.Clear();
        EXPECT_FALSE(platform.WriteCloudFile(name, "x", 1));
        EXPECT_FALSE(platform.CloudFileExists(name));
        // Two equal reports are expected, one from the write and one from the existence check.
        // Clearing the output at the start of the round keeps those of the previous name out of
        // the count.
        EXPECT_EQ(output.Errors(),
                  std::vector<std::string>(2, "Refused cloud file name : '" + std::string(name) + "'"));
    }
    EXPECT_EQ(LocalCloudFolderNames(), std::vector<std::string>{});
    // From the Cloud folder, \"../escape.json\" would land one level up, in the user folder
    // itself.
    EXPECT_FALSE(std::filesystem::exists(systems.UserFolder("") + "/escape.json"));
}

TEST_F(LocalOnlinePlatformTest, AWriteCutBeforeItsRenameKeepsTheOldFile)
{
    // Start is not called in this test, since writing works without it. The second platform below
    // finds the same folder, so its failed write is aimed at the file made here.
    ASSERT_TRUE(platform.WriteCloudFile("hero_preferences.json", "old", 3));
    CutBeforeRenameOnlinePlatform cut;
    EXPECT_FALSE(cut.WriteCloudFile("hero_preferences.json", "new and longer", 14));
    EXPECT_EQ(ReadLocalCloudFile("hero_preferences.json"), "old");
    EXPECT_EQ(LocalCloudFolderNames(), std::vector<std::string>{"hero_preferences.json"});
}

TEST_F(LocalOnlinePlatformTest, AFileAboveTheReadCapIsRefused)
{
    const std::string path = CloudFolder() + "/huge.json";
    // The temporary stream closes at the end of the statement, so the file exists when
    // resize_file, which cannot create one, extends it to one byte above the cap.
    std::ofstream(path).put('x');
    // Sparse: no disk space is spent on it.
    std::filesystem::resize_file(path, FileStream::kMaxReadFileSize + 1u);
    // Existence does not depend on the size, whereas the size query and the read both answer 0 for
    // such a file. A caller therefore cannot tell it from an empty one by these numbers; the
    // logged error makes the difference.
    EXPECT_TRUE(platform.CloudFileExists("huge.json"));
    EXPECT_EQ(platform.GetCloudFileSize("huge.json"), 0);
    char buffer[4];
    EXPECT_EQ(platform.ReadCloudFile("huge.json", buffer, sizeof(buffer)), 0);
    ASSERT_FALSE(output.Errors().empty());
    // Searching backwards from position 0 can match only at the start, so this checks a prefix and
    // leaves the rest of the message free.
    EXPECT_EQ(output.Errors()[0].rfind("Cloud file is too large to read : huge.json", 0), 0u) << output.Errors()[0];
}

namespace
{
// Keeps the results in order of arrival, which lets a test tell apart no answer yet, a single
// answer and an answer given twice.
class RecordingTicketCallback : public SteamRequestEncryptedAppTicketCallback
{
public:
    void OnSteamRequestEncryptedAppTicketComplete(bool isOk) override { results.push_back(isOk); }
    std::vector<bool> results;
};

// The game's Steam wrapper on the stand-in, as a user of this build runs it.
class LocalSteamTest : public LocalOnlinePlatformTest
{
protected:
    // Hands out the platform's own settings by reference, so a value set here is the one the next
    // call on the platform or the wrapper sees.
    LocalOnlinePlatformSettings& Settings() { return platform.GetSettings(); }
    int32_t LineCount(const std::string& line) const
    {
        const std::vector<std::string> lines = output.PrintedLines();
        return static_cast<int32_t>(std::count(lines.begin(), lines.end(), line));
    }
    // Finds the text anywhere inside a print, while LineCount needs a whole line to be equal.
    bool IsInLog(const std::string& text) const
    {
        for (const std::string& line : output.Prints())
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    RecordingGameSlots slots;
    // Built last and destroyed first, so the wrapper does not outlive the platform or the slots
    // that record its signals.
    ScopedSteam steam{platform};
};
} // namespace

TEST_F(LocalSteamTest, StartingNamesTheStandInAndItsCloudFolder)
{
    EXPECT_TRUE(steam.steam.IsSetup());
    EXPECT_EQ(LineCount("SteamAPI_Init successful"), 1);
    EXPECT_EQ(LineCount("Steam : local stand-in (no Steam client, no network service), cloud folder " + CloudFolder()),
              1);
}

TEST_F(LocalSteamTest, TheUserAndTheLanguageComeFromLocalSteamUnlessOverridden)
{
    Settings().userId.SetValue("76561198000000042");
    Settings().personaName.SetValue("Edda");
    Settings().gameLanguage.SetValue("french");
    // Empty arguments let the settings through. The later call passes an id and a name of its own,
    // and these win although the settings still hold the other values.
    steam.steam.SetupUser("", "");
    EXPECT_EQ(steam.steam.GetUserId(), 76561198000000042u);
    EXPECT_STREQ(steam.steam.GetPlayerName(), "Edda");
    EXPECT_EQ(steam.steam.GetLanguage(), SteamLanguage::French);
    EXPECT_EQ(platform.GetOwnRichPresence("gamestate"), "InFrontEnd");
    EXPECT_EQ(slots.Types(), std::vector<GameSignalType>{GameSignalType::SteamReady});

    steam.steam.SetupUser("76561198000000099", "Tester");
    EXPECT_EQ(steam.steam.GetUserId(), 76561198000000099u);
    EXPECT_STREQ(steam.steam.GetPlayerName(), "Tester");
    EXPECT_TRUE(output.IsClean());
}

TEST_F(LocalSteamTest, EmptySettingsGiveNoIdTheDefaultNameAndEnglish)
{
    steam.steam.SetupUser("", "");
    EXPECT_EQ(steam.steam.GetUserId(), 0u);
    EXPECT_STREQ(steam.steam.GetPlayerName(), LocalOnlinePlatform::kDefaultPersonaName);
    EXPECT_EQ(steam.steam.GetLanguage(), SteamLanguage::English);
    EXPECT_EQ(LineCount("*** WARNING *** SteamApps()->GetCurrentGameLanguage() returned empty string. Defaulting to "
                        "English."),
              1);
    // The language warning is an ordinary printed line and does not spoil a clean capture. An
    // empty user id is no error either, unlike one that fails to parse.
    EXPECT_TRUE(output.IsClean());
}

// The name every peer and every recording of a match sees is the one the player set, or the same
// neutral name for everyone: never the system's login name.
TEST_F(LocalSteamTest, ThePlayersNameIsTheChosenOneOrTheDefault)
{
    // The lookup gives null when the user id has no entry in the password database, so the login
    // name then becomes an empty string.
    const passwd* entry = getpwuid(getuid());
    const std::string loginName = entry != nullptr ? entry->pw_name : "";
    // A setting made of spaces and tabs counts as unset, but one with visible characters is taken
    // as it is: \" Edda Vik \" keeps its outer spaces.
    const struct
    {
        std::string setting;
        std::string name;
    } cases[] = {
        {"", LocalOnlinePlatform::kDefaultPersonaName},
        {"   ", LocalOnlinePlatform::kDefaultPersonaName},
        {" \t ", LocalOnlinePlatform::kDefaultPersonaName},
        {"Edda", "Edda"},
        {" Edda Vik ", " Edda Vik "},
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE(testing::Message() << "PersonaName \"" << item.setting << "\"");
        Settings().personaName.SetValue(item.setting.c_str());
        EXPECT_EQ(platform.GetPersonaName(), item.name);
        steam.steam.SetupUser("", "");
        EXPECT_EQ(steam.steam.GetPlayerName(), item.name);
        // A player may choose a name that equals the login name, hence the first half. For the
        // blank settings the first half is false, and the name must differ from the login name.
        EXPECT_TRUE(item.name == item.setting || steam.steam.GetPlayerName() != loginName);
    }
    EXPECT_TRUE(output.IsClean());
}

TEST_F(LocalSteamTest, AUserIdThatIsNoNumberGivesNoIdAndAReport)
{
    // The whole text has to be a number: the digits before the x are not taken as a shorter id,
    // and one error is reported.
    Settings().userId.SetValue("76561198x");
    steam.steam.SetupUser("", "");
    EXPECT_EQ(steam.steam.GetUserId(), 0u);
    EXPECT_EQ(output.Errors().size(), 1u);
}

TEST_F(LocalSteamTest, TheTicketCompletesAtTheNextRunCallbacksAndIsNeverLogged)
{
    struct Case
    {
        std::string text;
        bool isOk;
        const char* why;
    };
    // Two hexadecimal digits make one byte, so this text fills the limit exactly and the \"00\"
    // added in the last case goes one byte over. An odd count, as in the seven digits of
    // \"0A1b2C3\", is refused as not hexadecimal.
    const std::string longest(2 * LocalOnlinePlatformSettings::kMaxTicketBytes, 'E');
    const Case cases[] = {
        {"0A1b2C3d", true, nullptr},
        {longest, true, nullptr},
        {"", false, "no ticket configured in LocalSteam.EncryptedAppTicket"},
        {"0A1b2C3", false, "LocalSteam.EncryptedAppTicket is not hexadecimal"},
        {"0A1b2C3g", false, "LocalSteam.EncryptedAppTicket is not hexadecimal"},
        {longest + "00", false, "LocalSteam.EncryptedAppTicket is too long"},
    };
    SteamEncryptedAppTicketManager& manager = steam.steam.GetEncryptedAppTicketManager();
    for (const Case& c : cases)
    {
        output.Clear();
        Settings().encryptedAppTicket.SetValue(c.text.c_str());
        RecordingTicketCallback callback;
        manager.RequestTicket(&callback);
        // Even a request that is bound to fail stays silent until RunCallbacks. The callback
        // object is a local, so it must live until that call has delivered the result.
        EXPECT_TRUE(callback.results.empty());
        steam.steam.RunCallbacks();
        EXPECT_EQ(callback.results, std::vector<bool>{c.isOk}) << c.text;
        // The manager hands the ticket back in lower case: \"0A1b2C3d\" is returned as
        // \"0a1b2c3d\".
        std::string lowered = c.text;
        std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](char ch) { return std::tolower(ch); });
        if (c.isOk)
            EXPECT_EQ(std::string(manager.GetTicket()), lowered);
        else
            EXPECT_EQ(LineCount(std::string("Steam : encrypted app ticket request failed (local stand-in) : ") + c.why),
                      1)
                << c.text;
        // An empty text would be found in any print, so it is left out. The others are searched
        // for in both spellings, because the ticket exists as typed and in lower case.
        if (!c.text.empty())
        {
            EXPECT_FALSE(IsInLog(c.text)) << c.text;
            EXPECT_FALSE(IsInLog(lowered)) << c.text;
        }
    }
}

TEST_F(LocalSteamTest, EveryMissingServiceIsSaidOnceWhenFirstAskedFor)
{
    SteamAccount* other = steam.steam.GetAccount(76561198000000077u);
    // The same requests are made twice and the notices counted after both rounds, so a count of 1
    // proves that the repeat was silent.
    for (int32_t round = 0; round < 2; ++round)
    {
        EXPECT_STREQ(other->Name(), "???");
        other->UpdateFriendState();
        EXPECT_EQ(other->GetFriendState(), SteamFriendState::Offline);
        EXPECT_EQ(other->GetSmallAvatar(), nullptr);
        steam.steam.GetFriendsManager().SendMessage(76561198000000077u, "hello");
        steam.steam.GetOverlays().OpenWebPage("https://example.org/store");
        steam.steam.GetOverlays().OpenUserDialog("friendadd", 76561198000000077u);
        EXPECT_FALSE(platform.IsOverlayEnabled());
        EXPECT_EQ(platform.UserStats(), nullptr);
        EXPECT_EQ(platform.Networking(), nullptr);
    }
    EXPECT_EQ(platform.GetFriendCount(OnlinePlatformFriends::kFriendFlagImmediate), 0);
    // A refused chat message is not announced as sent.
    EXPECT_TRUE(slots.signals.empty());
    for (const char* service :
         {"Friends", "Overlay", "Purchases", "Statistics and leaderboards", "Voice and peer-to-peer"})
        EXPECT_EQ(LineCount(std::string("Steam : ") + service + " not available (local stand-in)"), 1) << service;
    // Unlike the notice about the service, the refusal belongs to a single message and is printed
    // in both rounds.
    EXPECT_EQ(LineCount("Steam refused the friend message to 76561198000000077"), 2);
    EXPECT_TRUE(output.IsClean());
}

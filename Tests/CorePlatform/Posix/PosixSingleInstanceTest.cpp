/*
 * Checks a guard that lets one running instance hold a name and lets later ones ask it to come to
 * the front. The holder listens on a Unix socket with an abstract name; a guard that finds the
 * name taken becomes a duplicate and can send a one-byte request. The holder counts requests when
 * TakeComeToFrontRequests is polled. The name depends on a text, the user and the data folder, so
 * the environment must be set before a guard is created. ConnectRaw plays peers that send a wrong
 * byte, a late one or none.
 */
#include "CorePlatform/Posix/PosixSingleInstance.h"

#include "Support/ScopedEnvironment.h"
#include "Support/ScopedTempFolder.h"
#include "Support/ScopedTestClock.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
constexpr const char* kMutexText = "Application Instance Mutex (MVael-Win32)";

// Each test keeps its guards to a data folder of its own, so runs in parallel never meet.
class PosixSingleInstanceTest : public ::testing::Test
{
protected:
    // Both members exist when this body runs, so guards created in a test take their name from
    // this folder unless the test sets another.
    PosixSingleInstanceTest() { environment.Set("XDG_DATA_HOME", folder / "data"); }

    ScopedTempFolder folder;
    ScopedEnvironment environment;
};

// A raw connection to the guard's name, as another program could make one.
int ConnectRaw(const std::string& name)
{
    const int handle = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // The first byte of sun_path stays zero, which marks an abstract name with no file behind it.
    // copy() adds no terminator, and none is needed because the length below bounds the name. The
    // name must fit in the bytes that remain.
    name.copy(address.sun_path + 1, name.size());
    // In an abstract name each byte counts, trailing zeros too, so passing the full structure size
    // would ask for another name. On Linux a 60-character name gives 2 + 1 + 60 = 63.
    const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (connect(handle, reinterpret_cast<const sockaddr*>(&address), length) != 0)
    {
        close(handle);
        return -1;
    }
    return handle;
}

// Builds the name that Create(kMutexText) uses, provided the environment is the same as when the
// guard was created.
std::string CurrentName()
{
    return PosixSingleInstance::MakeName(kMutexText, static_cast<uint32_t>(getuid()),
                                         PosixSingleInstance::ResolvedDataFolder().c_str());
}
}

TEST_F(PosixSingleInstanceTest, SecondGuardIsDuplicateAndItsRequestReachesTheFirst)
{
    PosixSingleInstance first;
    ASSERT_TRUE(first.Create(kMutexText));
    EXPECT_TRUE(first.IsHeld());
    EXPECT_FALSE(first.IsDuplicate());
    EXPECT_EQ(first.TakeComeToFrontRequests(), 0);

    PosixSingleInstance second;
    EXPECT_FALSE(second.Create(kMutexText));
    EXPECT_TRUE(second.IsDuplicate());
    EXPECT_FALSE(second.IsHeld());
    // Finding the name taken is an expected outcome, not a failure, so there is no text.
    EXPECT_STREQ(second.FailureText(), "");

    EXPECT_TRUE(second.AskToComeToFront());
    EXPECT_TRUE(second.AskToComeToFront());
    EXPECT_EQ(first.TakeComeToFrontRequests(), 2);
    // Taking the requests also resets the count.
    EXPECT_EQ(first.TakeComeToFrontRequests(), 0);
}

TEST_F(PosixSingleInstanceTest, NameIsFreeOnceTheHolderIsGone)
{
    {
        // The inner block destroys the holder, which must free the name without any other call.
        PosixSingleInstance first;
        ASSERT_TRUE(first.Create(kMutexText));
    }
    PosixSingleInstance next;
    EXPECT_TRUE(next.Create(kMutexText));
    EXPECT_FALSE(next.IsDuplicate());
}

TEST_F(PosixSingleInstanceTest, GuardsOverOtherDataFoldersOrTextsDoNotMeet)
{
    PosixSingleInstance first;
    ASSERT_TRUE(first.Create(kMutexText));

    PosixSingleInstance otherText;
    EXPECT_TRUE(otherText.Create("Another Mutex"));

    ScopedEnvironment otherFolder;
    // The first guard already holds its name; the new folder matters to guards created from here
    // on.
    otherFolder.Set("XDG_DATA_HOME", folder / "other");
    PosixSingleInstance otherData;
    EXPECT_TRUE(otherData.Create(kMutexText));
    EXPECT_FALSE(otherData.IsDuplicate());
}

TEST_F(PosixSingleInstanceTest, TheDefaultDataFolderAndItsWrittenFormsAreOneInstance)
{
    ScopedEnvironment defaultFolder;
    defaultFolder.Set("HOME", folder.Path());
    // Without XDG_DATA_HOME the data folder falls back to .local/share under HOME.
    defaultFolder.Clear("XDG_DATA_HOME");
    PosixSingleInstance first;
    ASSERT_TRUE(first.Create(kMutexText));
    ASSERT_FALSE(first.IsDuplicate());

    // The first form spells out the default; the second adds a dot, a double slash and a trailing
    // slash. Both must resolve to the same folder and so to the same name.
    for (const std::string& written : {folder / ".local/share", folder / "./.local//share/"})
    {
        ScopedEnvironment writtenFolder;
        writtenFolder.Set("XDG_DATA_HOME", written);
        PosixSingleInstance second;
        EXPECT_FALSE(second.Create(kMutexText)) << written;
        EXPECT_TRUE(second.IsDuplicate()) << written;
    }
}

TEST_F(PosixSingleInstanceTest, OnlyTheRequestByteCountsAsARequest)
{
    PosixSingleInstance first;
    ASSERT_TRUE(first.Create(kMutexText));

    // A connection that says nothing, one that says something else, and a real request.
    const int silent = ConnectRaw(CurrentName());
    ASSERT_GE(silent, 0);
    close(silent);
    const int other = ConnectRaw(CurrentName());
    ASSERT_GE(other, 0);
    ASSERT_EQ(write(other, "x", 1), 1);
    close(other);
    PosixSingleInstance second;
    EXPECT_FALSE(second.Create(kMutexText));
    EXPECT_TRUE(second.AskToComeToFront());

    // The holder has not polled until now, so this one call deals with all that was sent and still
    // counts 1.
    EXPECT_EQ(first.TakeComeToFrontRequests(), 1);
}

TEST_F(PosixSingleInstanceTest, SilentPeerIsNeverWaitedForAndIsDroppedOnlyAfterItsTime)
{
    // Time moves by hand, so the limit for silent peers is reached without waiting.
    ScopedTestClock clock;
    PosixSingleInstance first;
    ASSERT_TRUE(first.Create(kMutexText));
    // Whether the holder has let go of the connection: the peer then reads its end.
    const auto isDropped = [](int peer) {
        char byte = 0;
        // recv gives 0 when the other end has closed. While it is open with nothing to read,
        // MSG_DONTWAIT makes recv return -1 at once instead of blocking.
        return recv(peer, &byte, 1, MSG_DONTWAIT) == 0;
    };

    // A peer whose byte comes late is kept, and its request counts when it comes.
    const int late = ConnectRaw(CurrentName());
    ASSERT_GE(late, 0);
    EXPECT_EQ(first.TakeComeToFrontRequests(), 0);
    EXPECT_FALSE(isDropped(late));
    ASSERT_EQ(write(late, "F", 1), 1);
    EXPECT_EQ(first.TakeComeToFrontRequests(), 1);
    EXPECT_TRUE(isDropped(late));
    close(late);

    // A peer that stays silent is kept until its time is up, beside real requests.
    const int silent = ConnectRaw(CurrentName());
    ASSERT_GE(silent, 0);
    // This poll comes before the clock moves, since the holder takes the connection in here and
    // its time can start.
    EXPECT_EQ(first.TakeComeToFrontRequests(), 0);
    // One millisecond short of the limit, the peer is still kept; the Advance(1) below reaches the
    // limit exactly, and that is enough to drop it.
    clock.Advance(PosixSingleInstance::kSilentPeerMilliseconds - 1);
    PosixSingleInstance second;
    EXPECT_FALSE(second.Create(kMutexText));
    EXPECT_TRUE(second.AskToComeToFront());
    EXPECT_EQ(first.TakeComeToFrontRequests(), 1);
    EXPECT_FALSE(isDropped(silent));
    clock.Advance(1);
    EXPECT_EQ(first.TakeComeToFrontRequests(), 0);
    EXPECT_TRUE(isDropped(silent));
    close(silent);
}

TEST_F(PosixSingleInstanceTest, AskingWithoutAnyHolderFails)
{
    // Never created: it knows no name to ask.
    PosixSingleInstance never;
    EXPECT_FALSE(never.AskToComeToFront());

    // Created as a duplicate, but the holder went before the request.
    auto* holder = new PosixSingleInstance();
    ASSERT_TRUE(holder->Create(kMutexText));
    PosixSingleInstance late;
    EXPECT_FALSE(late.Create(kMutexText));
    delete holder;
    EXPECT_FALSE(late.AskToComeToFront());
}

TEST(PosixSingleInstanceNameTest, NameCarriesTextUserAndFolderAndFitsTheAddress)
{
    const std::string name = PosixSingleInstance::MakeName(kMutexText, 1000, "/home/a/.local/share");
    EXPECT_EQ(name.rfind(kMutexText, 0), 0u);
    EXPECT_NE(name.find(" uid 1000 "), std::string::npos);
    EXPECT_NE(name, PosixSingleInstance::MakeName(kMutexText, 1001, "/home/a/.local/share"));
    EXPECT_NE(name, PosixSingleInstance::MakeName(kMutexText, 1000, "/tmp/other"));
    // Equal inputs must give equal names, or two processes would never meet.
    EXPECT_EQ(name, PosixSingleInstance::MakeName(kMutexText, 1000, "/home/a/.local/share"));

    const std::string longText(300, 'm');
    // The 300 characters are too many, so the text is cut while the user part stays whole.
    // 4000000000 is above the signed 32-bit maximum of 2147483647, so it also shows that the id is
    // written as unsigned.
    const std::string longName = PosixSingleInstance::MakeName(longText.c_str(), 4000000000u, "/x");
    EXPECT_EQ(longName.size(), static_cast<size_t>(PosixSingleInstance::kMaxNameLength));
    EXPECT_NE(longName.find(" uid 4000000000 "), std::string::npos);
}

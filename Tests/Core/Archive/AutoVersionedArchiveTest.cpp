/*
 * Checks how a versioned settings file is loaded. A file with the wanted version is read as it is;
 * one that is absent, corrupt or of another version is written anew from the object's current
 * values and read back. The fixture points the global file and data systems at its own, based on a
 * temporary folder, and restores them afterwards. Most tests plant a file with Store, call Load
 * and compare the bytes from Stored, while a provider that opens nothing covers the failure path.
 */
#include "Core/Archive/AutoVersionedArchive.h"

#include "Core/Archive/Archive.h"
#include "Core/Archive/AutoVersionedArchiveProvider.h"
#include "Core/Data/DataFileArchiveProvider.h"
#include "Core/Data/DataSystem.h"
#include "Core/Math/Size.h"
#include "Core/Utility/Setting.h"
#include "Core/Utility/SettingGroup.h"
#include "CorePlatform/Posix/PosixFileSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A settings group as stored: its values under their names.
struct SoundGroup : public Archivable
{
    // These defaults appear in the rewritten files wherever a test sets nothing else.
    int32_t volume = 70;
    bool muted = false;
    char device[32] = "Default";

    void Read(Archive& archive) override
    {
        archive.ReadInt("volume", volume);
        archive.ReadBool("muted", muted);
        archive.ReadString("device", device, sizeof(device));
    }
    void Write(Archive& archive) override
    {
        archive.WriteInt("volume", volume);
        archive.WriteBool("muted", muted);
        archive.WriteString("device", device, sizeof(device));
    }
};

// Byte order mark at the start of the stored files; comparisons are byte for byte, so it has to be
// included.
const char* const kBom = "\xEF\xBB\xBF";

// Builds the whole expected file: mark, format line, version, then the values in the order
// SoundGroup::Write stores them, with CRLF line ends and the device in quotes. A change to that
// order must be made here too.
std::string SettingFile(int32_t version, int32_t volume, const char* muted, const char* device)
{
    return std::string(kBom) + "TXT\r\nversionNumber " + std::to_string(version) + "\r\nvolume " +
           std::to_string(volume) + "\r\nmuted " + muted + "\r\ndevice \"" + device + "\"\r\n";
}

class AutoVersionedArchiveTest : public testing::Test
{
protected:
    AutoVersionedArchiveTest()
    {
        // The old globals are kept for the destructor to put back.
        previousFileSystem = g_fileSystem;
        g_fileSystem = &fileSystem;
        previousDataSystem = g_dataSystem;
        g_dataSystem = &dataSystem;
        dataSystem.SetupFileSystem(folder.Path().c_str());
        path = folder / "Sound.setting";
        // Last, so that output from the setup does not count against tests that expect none.
        capture.Clear();
    }

    ~AutoVersionedArchiveTest() override
    {
        // The body runs before the members are destroyed, so the globals no longer point at
        // fileSystem and dataSystem when those go.
        g_dataSystem = previousDataSystem;
        g_fileSystem = previousFileSystem;
    }

    void Store(const std::string& bytes)
    {
        // Binary mode keeps the CRLF line ends as given. Opening truncates an earlier file, and
        // the stream closes on return, so Load sees the full content.
        std::ofstream stream(path, std::ios::binary);
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    std::string Stored() const
    {
        // A file that cannot be opened gives an empty string.
        std::ifstream stream(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }

    bool Printed(const std::string& line) const
    {
        // Matches one complete print, line end included, anywhere among those captured.
        return std::find(capture.Prints().begin(), capture.Prints().end(), line + "\n") != capture.Prints().end();
    }

    // Members are destroyed in reverse order, so the capture and the pools outlive the file
    // system, data system and provider below them.
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedTempFolder folder;
    std::string path;
    PosixFileSystem fileSystem;
    FileSystem* previousFileSystem = nullptr;
    DataSystem dataSystem;
    DataSystem* previousDataSystem = nullptr;
    DataFileArchiveProvider provider;
};

// Every open attempt fails, also after a new version was written.
class UnopenableProvider : public AutoVersionedArchiveProvider
{
public:
    // Claims the file is there, so Load tries to open it instead of treating it as missing.
    bool Exists(const char*) override { return true; }
    Archive* OpenToRead(const char*, bool, int32_t) override
    {
        ++reads;
        return nullptr;
    }
    Archive* OpenToWrite(const char*, bool, int32_t, int32_t) override
    {
        ++writes;
        return nullptr;
    }
    void Close(Archive*) override {}
    // The counters let a test check how often Load tried each kind of open.
    int32_t reads = 0;
    int32_t writes = 0;
};
}

TEST_F(AutoVersionedArchiveTest, MissingFileIsCreatedFromTheCurrentValuesAndReadBack)
{
    SoundGroup group;
    // Differs from the default of 70, so the file shows that the object's current value was
    // stored.
    group.volume = 55;
    AutoVersionedArchive::Load(provider, path.c_str(), group, 2);
    EXPECT_TRUE(Printed("AutoVersionedArchive : " + path + " not found... New Version being created."));
    EXPECT_EQ(SettingFile(2, 55, "false", "Default"), Stored());
    EXPECT_EQ(55, group.volume);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(AutoVersionedArchiveTest, FileOfTheVersionIsReadAsItIs)
{
    Store(SettingFile(2, 12, "true", "Headset"));
    SoundGroup group;
    AutoVersionedArchive::Load(provider, path.c_str(), group, 2);
    EXPECT_EQ(12, group.volume);
    EXPECT_TRUE(group.muted);
    EXPECT_STREQ("Headset", group.device);
    // Nothing printed and the same bytes afterwards: a matching version causes no rewrite.
    EXPECT_TRUE(capture.Prints().empty());
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(SettingFile(2, 12, "true", "Headset"), Stored());
}

TEST_F(AutoVersionedArchiveTest, FileOfAnotherVersionIsReplacedAndReadBack)
{
    // Versions below and above the wanted 2 are treated alike: any difference replaces the file,
    // with the same printed line.
    for (int32_t storedVersion : {1, 3, 0})
    {
        SCOPED_TRACE(storedVersion);
        // Without this, Printed could find the line from the round before.
        capture.Clear();
        Store(SettingFile(storedVersion, 12, "true", "Headset"));
        SoundGroup group;
        // The object's 90 has to win over the stored 12, and none of the stored values may reach
        // the group.
        group.volume = 90;
        AutoVersionedArchive::Load(provider, path.c_str(), group, 2);
        EXPECT_TRUE(Printed("AutoVersionedArchive : " + path + " is an older version... New version being created."));
        EXPECT_EQ(SettingFile(2, 90, "false", "Default"), Stored());
        EXPECT_EQ(90, group.volume);
        EXPECT_FALSE(group.muted);
        EXPECT_TRUE(capture.IsClean());
    }
}

TEST_F(AutoVersionedArchiveTest, CorruptFileIsReplacedAndReadBack)
{
    // Nothing at all, a format line cut short, unrelated text, and the mark with nothing after it.
    const std::string corruptFiles[] = {"", "TX", "hello world\r\n", std::string(kBom)};
    for (const std::string& corrupt : corruptFiles)
    {
        SCOPED_TRACE(corrupt);
        capture.Clear();
        Store(corrupt);
        SoundGroup group;
        // Not the default, so both the new file and the read back must carry the object's value.
        group.muted = true;
        AutoVersionedArchive::Load(provider, path.c_str(), group, 4);
        EXPECT_TRUE(
            Printed("AutoVersionedArchive : " + path + " is a corrupt archive file... New Version being created."));
        EXPECT_EQ(SettingFile(4, 70, "true", "Default"), Stored());
        EXPECT_TRUE(group.muted);
        EXPECT_TRUE(capture.IsClean());
    }
}

TEST_F(AutoVersionedArchiveTest, UnknownContentOfTheVersionIsReadAsTheArchiveAllows)
{
    // A setting that was removed since: the close does not complain about what is left.
    Store(SettingFile(2, 33, "false", "Default") + "oldSetting 5\r\n");
    SoundGroup group;
    AutoVersionedArchive::Load(provider, path.c_str(), group, 2);
    EXPECT_EQ(33, group.volume);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(AutoVersionedArchiveTest, ObjectKeepsItsValuesWhenNoArchiveOpens)
{
    UnopenableProvider unopenable;
    SoundGroup group;
    group.volume = 3;
    // The failed read makes the file count as corrupt; writing a new one and reading that back
    // then fail too. That is two reads and one write, with two asserts among the three failures.
    AutoVersionedArchive::Load(unopenable, "Sound.setting", group, 1);
    EXPECT_EQ(3, group.volume);
    EXPECT_EQ(2, unopenable.reads);
    EXPECT_EQ(1, unopenable.writes);
    EXPECT_EQ((Strings{"archive != NULL", "archive != NULL"}), capture.Asserts());
    EXPECT_EQ(
        (Strings{"AutoVersionedArchive : Sound.setting is a corrupt archive file... New Version being created.\n"}),
        capture.Prints());
}

TEST_F(AutoVersionedArchiveTest, SettingsGroupIsStoredUnderItsChecksum)
{
    Setting<int32_t> volume("MasterVolume", "Sound", 80);
    Setting<Size> windowSize("WindowSize", "Sound", Size(1280, 800));
    SettingGroup group("Sound");
    group.AddSetting(&volume);
    group.AddSetting(&windowSize);
    // The checksum is passed as the version number, so a group with another checksum would have
    // its stored file replaced.
    int32_t checksum = 0;
    group.GetChecksum(checksum);

    // No file exists yet, so this call creates it from the values given above. A Size is stored as
    // width, comma, height.
    AutoVersionedArchive::Load(provider, path.c_str(), group, checksum);
    EXPECT_EQ(std::string(kBom) + "TXT\r\nversionNumber " + std::to_string(checksum) +
                  "\r\nMasterVolume 80\r\nWindowSize 1280, 800\r\n",
              Stored());

    // A value changed in the file is read back while the group's layout is the same.
    Store(std::string(kBom) + "TXT\r\nversionNumber " + std::to_string(checksum) +
          "\r\nMasterVolume 35\r\nWindowSize 1024, 768\r\n");
    AutoVersionedArchive::Load(provider, path.c_str(), group, checksum);
    EXPECT_EQ(35, volume.GetValue());
    EXPECT_EQ(Size(1024, 768), windowSize.GetValue());
    // A value that came from the file does not mark the setting as changed.
    EXPECT_FALSE(volume.IsChanged());
    EXPECT_TRUE(capture.IsClean());

    // The group was given pointers to these locals, so they are taken out, last added first, while
    // all of them still exist.
    group.RemoveSetting(&windowSize);
    group.RemoveSetting(&volume);
}

/*
 * Checks sets of sound definitions in two ways: a small set written to a temporary text file and
 * read back, and the game's own sound data read through its manifest. Both use the same helper to
 * open, read and close a set. The second test is a check on data as much as on code, so editing
 * the sound files can make it fail.
 */
#include "Core/Sound/SoundDefSet.h"

#include "Core/Data/DataManifest.h"
#include "Core/Data/DataSystem.h"
#include "CorePlatform/Posix/PosixFileSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedGlobal.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
bool ReadSet(DataSystem& dataSystem, const DataAddress& address, SoundDefSet& set)
{
    // A null archive is the one failure reported through the result. Problems met while reading
    // still return true, so callers also look at the captured output.
    Archive* archive = dataSystem.OpenArchiveToRead(dataSystem.OpenStreamToReadInternal(address), false, 0, false);
    if (archive == nullptr)
        return false;
    set.Read(*archive);
    dataSystem.CloseArchive(archive, true, false);
    return true;
}

TEST(SoundDefSetTest, SetRoundTripsThroughATextFile)
{
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedDataFolder data;
    DataSystem& dataSystem = data.GetDataSystem();

    SoundDefSet written;
    // The two definitions differ on purpose. The first has one file name and the second has none,
    // so an empty list must survive the trip as well, and must not pick up the name from its
    // neighbour.
    written.soundDefs.SetCount(2);
    written.soundDefs[0].id = "first";
    written.soundDefs[0].type = SoundType::Chronicler;
    written.soundDefs[0].startVolume = 1.0f;
    written.soundDefs[0].fileNames.PushBack("first_bank");
    written.soundDefs[1].id = "second";
    written.soundDefs[1].type = SoundType::VoiceSolo;
    written.soundDefs[1].startVolume = 0.5f;
    written.soundDefs[1].is3d = true;
    written.soundDefs[1].stopFadeDistance = 30.0f;
    // The path has to agree with the address built below from the folder Sound, the name Set and
    // the extension .sound, or the read will not find the file.
    const std::string path = data.Path("Sound/Set.sound");
    std::filesystem::create_directories(data.Path("Sound"));
    Archive* writer =
        dataSystem.OpenArchiveToWrite(dataSystem.OpenFileStreamToWrite(path.c_str()), ArchiveFormat::Text, false, 0);
    written.Write(*writer);
    // The writer is closed before the same file is opened again for reading.
    dataSystem.CloseArchive(writer);

    SoundDefSet read;
    const DataAddress address = dataSystem.GetAddress("Sound", ".sound", "Set", "test", true);
    ASSERT_TRUE(ReadSet(dataSystem, address, read));
    // Fatal, because the lines below index both definitions.
    ASSERT_EQ(read.soundDefs.Count(), 2);
    EXPECT_STREQ(read.soundDefs[0].id, "first");
    EXPECT_EQ(read.soundDefs[0].type, SoundType::Chronicler);
    ASSERT_EQ(read.soundDefs[0].fileNames.Count(), 1);
    EXPECT_STREQ(read.soundDefs[0].fileNames[0], "first_bank");
    EXPECT_STREQ(read.soundDefs[1].id, "second");
    EXPECT_TRUE(read.soundDefs[1].is3d);
    EXPECT_EQ(read.soundDefs[1].stopFadeDistance, 30.0f);
    EXPECT_EQ(read.soundDefs[1].fileNames.Count(), 0);
    EXPECT_TRUE(capture.IsClean());
}

TEST(SoundDefSetTest, ShippedSoundDataReadsCleanlyAndNamesBanksThatExist)
{
    OutputCapture capture;
    PoolRegistryScope pools;
    PosixFileSystem fileSystem;
    // The file system becomes global before the data system is created and set up. Locals are
    // destroyed in reverse order, so each global guard goes before the object it points to.
    const ScopedGlobal<FileSystem> fileSystemGlobal(g_fileSystem, &fileSystem);
    DataSystem dataSystem;
    const ScopedGlobal<DataSystem> dataSystemGlobal(g_dataSystem, &dataSystem);
    dataSystem.SetupFileSystem(TestPaths::DataDir());

    DataManifest manifest;
    manifest.Load("Sound", ".soundManifest", "_SoundManifest", "test");
    // The seven sets here and the 76 sounds below are fixed totals. Adding or removing shipped
    // sounds means updating them, and in return an entry that vanishes by accident is noticed.
    ASSERT_EQ(manifest.GetItems().Count(), 7);
    int32_t soundCount = 0;
    for (const DataManifest::Item& item : manifest.GetItems())
    {
        // Together with the trace on the sound's id below, this makes a failure message name the
        // set and sound at fault, which the loop alone would not tell.
        SCOPED_TRACE(item.GetBuffer());
        SoundDefSet set;
        ASSERT_TRUE(ReadSet(dataSystem, dataSystem.GetAddress("Sound", ".sound", item, "test", true), set));
        ASSERT_GT(set.soundDefs.Count(), 0);
        for (int32_t i = 0; i < set.soundDefs.Count(); ++i)
        {
            const SoundDef& def = set.soundDefs[i];
            SCOPED_TRACE(def.id.GetBuffer());
            ++soundCount;
            EXPECT_NE(def.type, SoundType::Invalid);
            EXPECT_GT(def.maxInstances, 0);
            EXPECT_GE(def.minRestartTime, 0.0f);
            // A shipped sound needs at least one file name, although the format itself allows
            // none. Every name must then resolve to an existing .fsb bank in the Sound folder.
            ASSERT_GT(def.fileNames.Count(), 0);
            for (const SoundDef::FileName& fileName : def.fileNames)
                EXPECT_TRUE(dataSystem.GetAddress("Sound", ".fsb", fileName, def.id, true).IsValid());
        }
    }
    EXPECT_EQ(soundCount, 76);
    EXPECT_TRUE(capture.IsClean());

    // Runs after the output check and while both globals are still in place.
    dataSystem.TeardownProvider();
}
} // namespace

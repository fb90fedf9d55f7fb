/*
 * Covers the sound id, a name that finds its definition through the global sound system and caches
 * the answer, found or missing. The cache holds until the system's generation moves on or the name
 * changes, whether by SetName, by an editor or by an archive. The fixture writes a manifest and
 * one set with the single sound "click", then sets up a fake system over them. Several tests null
 * g_soundSystem for a moment to see the cache without a lookup.
 */
#include "Core/Sound/SoundId.h"

#include "Core/Reflect/ReflectionValue.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/Sound/SoundDef.h"
#include "Core/Sound/SoundDefSet.h"
#include "Core/Sound/SoundSettings.h"
#include "Core/Type/StringHash.h"
#include "Support/FakeSoundSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <string>

namespace
{
// What a text archive starts with: the UTF-8 byte order mark, the format marker and a version
// line. The last hex escape ends by itself, since T is not a hex digit.
const char kHeader[] = "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\n";

class SoundIdTest : public ::testing::Test
{
protected:
    // The order matters: the globals are in place and both files are written before Setup, which
    // reads them. Clearing the capture last leaves each test with its own output only.
    SoundIdTest()
    {
        previousSettings = g_soundSettings;
        g_soundSettings = &settings;
        previousSystem = g_soundSystem;
        g_soundSystem = &system;
        data.Write("Sound/_SoundManifest.soundManifest",
                   std::string(kHeader) + "manifestItemCount 1\r\nmanifestItem \"Interface\"\r\n");
        WriteSet(0.5f);
        system.Setup();
        capture.Clear();
    }

    // The system is torn down while the globals still point at this fixture, and then the earlier
    // ones return. The members themselves are destroyed after this body.
    ~SoundIdTest() override
    {
        system.Teardown();
        g_soundSystem = previousSystem;
        g_soundSettings = previousSettings;
    }

    // Writing only changes the file; loaded definitions stay as they are until a set-up or a
    // reload reads it. The volume is printed with six decimals, so 0.25 becomes 0.250000.
    void WriteSet(float clickVolume)
    {
        data.Write("Sound/Interface.sound",
                   std::string(kHeader) +
                       "soundDefCount 1\r\nsoundDef\r\n\tid \"click\"\r\n\ttype \"UserInterface\"\r\n\tstartVolume " +
                       std::to_string(clickVolume) +
                       "\r\n\tmaxInstances 1\r\n\tminRestartTime 0.0\r\n\tis3d false\r\n\tfileNameCount 0\r\n");
    }

    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedDataFolder data;
    SoundSettings settings;
    SoundSettings* previousSettings;
    FakeSoundSystem system;
    SoundSystem* previousSystem;
};

TEST_F(SoundIdTest, ResolvesItsNameOnceAndAgainAfterTheDefinitionsChange)
{
    SoundId id("click");
    SoundDef* def = id.GetSoundDef();
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->startVolume, 0.5f);
    EXPECT_TRUE(id.IsValid());

    WriteSet(0.25f);
    // The cached pointer is not told of the reload. The id notices by itself on its next
    // GetSoundDef.
    system.ReloadSoundDefSet(system.GetSoundDefSet(0));
    SoundDef* reloaded = id.GetSoundDef();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->startVolume, 0.25f) << "the reload moved the generation on, so the name was looked up again";

    // After a new set-up too.
    system.Teardown();
    system.Setup();
    // The pointers taken earlier belong to sets that are gone, so the comparison is with the
    // definition loaded now.
    EXPECT_EQ(id.GetSoundDef(), &system.GetSoundDefSet(0)->soundDefs[0]);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SoundIdTest, EmptyOrUnknownNamesStayInvalid)
{
    SoundId empty;
    EXPECT_EQ(empty.GetSoundDef(), nullptr);
    EXPECT_FALSE(empty.IsValid());
    EXPECT_TRUE(capture.IsClean()) << "an empty name is never looked up";

    SoundId unknown("thunder");
    EXPECT_FALSE(unknown.IsValid());
    // The same call twice on purpose: a second lookup would add a second error to the list below.
    EXPECT_FALSE(unknown.IsValid());
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"Failed to find Sound: thunder\n\nError Context:\n"}))
        << "the miss is cached until the definitions change";
}

// Ids are made in place of whatever the storage held: an id is never zeroed before its
// construction, so its construction alone leaves the empty name and no cached definition.
TEST_F(SoundIdTest, AnIdMadeInUsedStorageStartsEmptyAndLooksUpItsName)
{
    // Placement new needs storage aligned for SoundId, which a plain byte array does not promise.
    alignas(SoundId) unsigned char storage[sizeof(SoundId)];
    std::memset(storage, 0xA5, sizeof(storage));
    SoundId* id = new (storage) SoundId();
    EXPECT_STREQ(id->GetName(), "");
    // Without a sound system the cache is answered as it stands.
    g_soundSystem = nullptr;
    // With no system to ask, the answer can only be what the constructor stored. A null here shows
    // that the filler bytes did not survive in the cached pointer.
    EXPECT_EQ(id->GetSoundDef(), nullptr);
    g_soundSystem = &system;
    EXPECT_EQ(id->GetSoundDef(), nullptr);
    EXPECT_TRUE(capture.IsClean());

    id->SetName("click");
    EXPECT_EQ(id->GetSoundDef(), &system.GetSoundDefSet(0)->soundDefs[0]);
    // An object made by placement new is not destroyed with its storage, so the destructor is
    // called by hand.
    id->~SoundId();
}

TEST_F(SoundIdTest, WithoutASoundSystemTheCacheIsAnsweredAsItStands)
{
    SoundId id("click");
    SoundDef* def = id.GetSoundDef();
    // Without a system there is no generation to compare with, so the definition found above is
    // returned unchanged.
    g_soundSystem = nullptr;
    EXPECT_EQ(id.GetSoundDef(), def);
    id.SetName("other");
    EXPECT_EQ(id.GetSoundDef(), nullptr) << "a new name drops the old definition";
    // Put back so that the fixture tears down under the same globals it set up with.
    g_soundSystem = &system;
}

TEST_F(SoundIdTest, EditorsShowTheNameAndAnEditedNameIsLookedUpAnew)
{
    SoundId id("thunder");
    ASSERT_FALSE(id.IsValid());
    // Drops the error reported for "thunder", so the final check covers only the edit and the new
    // lookup.
    capture.Clear();
    ReflectionValueList list;
    // The value works on the id itself: the text set through it below shows up in id.GetName().
    ReflectionValue* value = list.AddObject("hitSound", "Unit", &id);
    char text[ReflectionValue::kTextCapacity];
    EXPECT_STREQ("thunder", value->ToString(text));
    EXPECT_TRUE(value->SetFromString("click"));
    EXPECT_STREQ("click", id.GetName());
    EXPECT_STREQ("click", value->ToString(text));
    EXPECT_EQ(id.GetSoundDef(), &system.GetSoundDefSet(0)->soundDefs[0]) << "the cached miss of the old name is gone";
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SoundIdTest, ArchivesItsNameAndChecksumsItsHash)
{
    SoundId id("click");
    ASSERT_TRUE(id.IsValid());
    DataSystem& dataSystem = data.GetDataSystem();
    const std::string path = data.Path("Sound/id.txt");
    Archive* writer =
        dataSystem.OpenArchiveToWrite(dataSystem.OpenFileStreamToWrite(path.c_str()), ArchiveFormat::Text, false, 0);
    writer->WriteField("clickSound", id);
    // Closed before the file is opened again below, so that everything written is there to be
    // read.
    dataSystem.CloseArchive(writer);
    // Binary mode keeps the \r\n pairs that the comparison expects; text mode may turn them into
    // \n.
    std::ifstream stream(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()),
              std::string(kHeader) + "clickSound \"click\"\r\n");

    SoundId read("unrelated");
    // Stores a miss for "unrelated", which reading the new name has to throw away. Its error is
    // cleared at the end of the test.
    ASSERT_FALSE(read.IsValid());
    Archive* reader = dataSystem.OpenArchiveToRead(dataSystem.OpenFileStreamToRead(path.c_str()), false, 0, false);
    ASSERT_NE(reader, nullptr);
    reader->ReadField("clickSound", read);
    dataSystem.CloseArchive(reader, true, false);
    EXPECT_STREQ(read.GetName(), "click");
    EXPECT_EQ(read.GetSoundDef(), id.GetSoundDef()) << "reading drops the cached miss of the old name";

    int32_t checksum = 0;
    id.GetChecksum(checksum);
    // Starting from 0, the checksum is the hash of the name. The cast compares the same 32 bits as
    // unsigned.
    EXPECT_EQ(static_cast<uint32_t>(checksum), ComputeStringHash("click"));
    capture.Clear();
}

TEST_F(SoundIdTest, PlayingHandsTheDefinitionToTheSoundSystem)
{
    SoundId id("click");
    EXPECT_EQ(id.PlaySound2d(), nullptr);
    SoundId none;
    EXPECT_EQ(none.PlaySound2d(), nullptr);
    // Both calls reached the system, including the one from the empty id, which hands over a null
    // definition. The size is asserted first because the next lines index the list.
    ASSERT_EQ(system.playedDefs.size(), 2u);
    EXPECT_EQ(system.playedDefs[0], id.GetSoundDef());
    EXPECT_EQ(system.playedDefs[1], nullptr);
    EXPECT_TRUE(capture.IsClean());
}
} // namespace

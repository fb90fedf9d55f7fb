/*
 * Checks how elements pass through an archive. Types that archive themselves get the item label
 * from the vector helpers, while plain values go through the typed operations of ArchiveElement.
 * Both tests write to a recording archive and then read back in the order of writing.
 */
#include "Core/Type/ArchiveElement.h"

#include "Core/Type/FixedVector.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A name-keyed id that archives itself as its name under the label its owner gives.
struct NamedId : public ArchivableField
{
    // Holds 15 characters and the terminator.
    char name[16] = {};
    void Read(const char* label, Archive& archive) override { archive.ReadString(label, name, sizeof(name)); }
    void Write(const char* label, Archive& archive) override { archive.WriteString(label, name, sizeof(name)); }
};
}

TEST(ArchiveElementTest, FieldsArchiveThemselvesUnderTheItemLabel)
{
    FixedVector<NamedId, 3> written;
    std::strcpy(written.PushBack().name, "GlowSound");
    std::strcpy(written.PushBack().name, "RevealVocal");

    RecordingArchive archive;
    WriteFixedVector(archive, "soundCount", "sound", written);
    EXPECT_EQ((Strings{"soundCount", "sound", "sound"}), archive.Labels());
    // Entry 0 is the count, so the second name is entry 2.
    EXPECT_EQ("RevealVocal", archive.Entries()[2].value);

    FixedVector<NamedId, 3> read;
    ReadFixedVector(archive, "soundCount", "sound", read);
    ASSERT_EQ(2, read.Count());
    EXPECT_STREQ("GlowSound", read[0].name);
    EXPECT_STREQ("RevealVocal", read[1].name);
}

TEST(ArchiveElementTest, PlainValuesUseTheArchiveTypedOperations)
{
    RecordingArchive archive;
    // Too large for 32 bits, so a narrowed write or read would show.
    ArchiveElement<int64_t>::Write(archive, "accountId", 76561197960287930LL);
    ArchiveElement<char>::Write(archive, "key", 'q');
    ArchiveElement<bool>::Write(archive, "isZero", false);

    int64_t accountId = 0;
    char key = 0;
    // Starts as true, so that a read that stores nothing fails the check below.
    bool isZero = true;
    ArchiveElement<int64_t>::Read(archive, "accountId", accountId);
    ArchiveElement<char>::Read(archive, "key", key);
    ArchiveElement<bool>::Read(archive, "isZero", isZero);
    EXPECT_EQ(76561197960287930LL, accountId);
    EXPECT_EQ('q', key);
    EXPECT_FALSE(isZero);
    EXPECT_TRUE(archive.IsAtEnd());
}

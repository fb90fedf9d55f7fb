// The records: copies keep every list element, a read replaces what a list held, and unset
// enumerations travel as -1.
#include "Game/Qor/Generated/CustomGameInfo.h"
#include "Game/Qor/Generated/GameReport.h"
#include "Game/Qor/QorMessageArchive.h"
#include "Game/ServiceRecords/HeroKit.h"
#include "Support/OutputCapture.h"
#include "Support/QorFieldFiller.h"
#include "Support/QorMessageBytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
template <typename Record>
std::vector<uint8_t> QorRecordBytes(Record& record)
{
    return QorArchiveBytes([&record](QorMessageArchive& archive) { record.Write(archive); });
}

// True only if the read met no error and also used up the buffer. Without the second condition, a
// record that reads fewer fields than were written would still pass.
template <typename Record>
bool QorReadRecord(const std::vector<uint8_t>& bytes, Record& record)
{
    QorMessageArchive archive;
    archive.SetReadBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    record.Read(archive);
    return archive.HasNoError() && archive.ReadBytePos() == archive.ReadSize();
}
}

TEST(QorRecordsTest, ACopyKeepsEveryNestedListElement)
{
    Qor::GameReport report;
    QorFieldFiller filler;
    report.Visit(filler);
    Qor::GameReport copy = report;
    Qor::GameReport assigned;
    assigned = report;
    // The original is changed two lists deep, after both copies were made. If a copy shared its
    // inner lists with the original, the new name would appear in it as well.
    report.players[1].items[1].name.Append(" changed");
    ASSERT_EQ(2, copy.players.Count());
    EXPECT_STRNE(report.players[1].items[1].name.GetBuffer(), copy.players[1].items[1].name.GetBuffer());
    // Copy construction and assignment are separate paths, so they are compared with each other by
    // their bytes.
    EXPECT_EQ(QorRecordBytes(copy), QorRecordBytes(assigned));
}

TEST(QorRecordsTest, AReadReplacesWhatTheListsHeld)
{
    Qor::HeroKit written;
    written.heroName.Append("Hero");
    written.attributePoints.PushBack(4);
    Qor::HeroKit read;
    QorFieldFiller filler;
    // The target is filled first, so elements that a read only added to, rather than replaced,
    // would show in the counts: one attribute point is expected, and no gear names or guides.
    read.Visit(filler);
    ASSERT_TRUE(QorReadRecord(QorRecordBytes(written), read));
    EXPECT_STREQ("Hero", read.heroName.GetBuffer());
    ASSERT_EQ(1, read.attributePoints.Count());
    EXPECT_EQ(4, read.attributePoints[0]);
    EXPECT_EQ(0, read.gearNames.Count());
    EXPECT_EQ(0, read.itemGuides.Count());
}

TEST(QorRecordsTest, AnUnsetEnumerationTravelsAsMinusOne)
{
    Qor::CustomGameInfo game;
    game.region = Qor::Region::Brazil;
    Qor::CustomGameInfo read;
    // Set beforehand so that the -1 which was read has to overwrite it. A read that skipped unset
    // values would leave BlindPick standing.
    read.lobbyMode = Qor::LobbyMode::BlindPick;
    OutputCapture capture;
    ASSERT_TRUE(QorReadRecord(QorRecordBytes(game), read));
    EXPECT_EQ(Qor::LobbyMode::Invalid, read.lobbyMode);
    EXPECT_EQ(Qor::Region::Brazil, read.region);
    EXPECT_TRUE(capture.IsClean());
}

/*
 * Checks how a brush id's name is stored: that it survives a round trip through the archive forms,
 * which extra line a meta archive receives, how an overlong name is handled, and what exactly is
 * written.
 */
#include "Core/Render/Brush/BrushId.h"

#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A record holding one brush id, so the round-trip helper can carry it.
struct IconRecord : Archivable
{
    BrushId icon;
    void Read(Archive& archive) override { archive.ReadField("icon", icon); }
    void Write(Archive& archive) override { archive.WriteField("icon", icon); }
};
}

TEST(BrushIdTest, TheNameTravelsThroughEveryArchiveForm)
{
    IconRecord record;
    record.icon.SetName("Map_Icon_Small");
    ExpectRoundTrip(record, [](const IconRecord& a, const IconRecord& b) {
        // Compares the text of the names; two char pointers would differ even for equal names.
        return std::string(a.icon.GetName()) == b.icon.GetName();
    });
}

TEST(BrushIdTest, AMetaArchiveAlsoGetsTheRawLineOfANonEmptyName)
{
    OutputCapture capture;
    BrushId icon("Team_Icon");
    BrushId empty;
    RecordingArchive archive;
    archive.WriteField("icon", icon);
    EXPECT_TRUE(archive.RawLines().empty());
    archive.SetMeta(true);
    archive.WriteField("icon", icon);
    archive.WriteField("largeIcon", empty);
    EXPECT_EQ(Strings{"BrushId,Team_Icon"}, archive.RawLines());
    EXPECT_TRUE(capture.IsClean());
}

TEST(BrushIdTest, ANameLongerThanNinetyCharactersIsReportedAndNeverOverrunsTheField)
{
    IconRecord record;
    const RoundTrip::ReadResult result =
        RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Lines({"icon \"" + std::string(91, 'b') + "\""}), record);
    // 91 characters are one too many. The test leaves open whether the name is shortened or
    // dropped, as long as 90 are not exceeded.
    EXPECT_EQ(1u, result.errors.size());
    EXPECT_GE(90u, std::string(record.icon.GetName()).size());
}

// Written under its owner's label as it has always been, in both forms.
TEST(BrushIdWrittenFormsTest, TheValueIsWrittenUnderTheLabel)
{
    BrushId brush;
    brush.SetName("Menu_Button");
    LabelledFieldRecord record(brush);
    // The expected forms are literals, so a change of layout fails here even when reading and
    // writing still agree with each other.
    ExpectWrittenForms({{"brush", record, {"value \"Menu_Button\""}, "0b0000004d656e755f427574746f6e"}});
}

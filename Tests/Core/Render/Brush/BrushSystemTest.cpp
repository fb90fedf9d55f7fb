/*
 * Checks brushes from their stored form up to the lookup by id. The first tests write and read
 * single brushes and sets through memory, in text and binary, and look at the chosen form, the
 * reported errors and what is left after a failed read. The fixture tests put a manifest and its
 * sets into a data folder, call Setup on the system and then ask for brushes directly or through
 * BrushId, which reaches the system through the global pointer. The files must therefore be in
 * place before Setup, and what was resolved earlier is looked up again after the next one. The
 * last test runs the same path over the shipped data.
 */
#include "Core/Render/Brush/BrushSystem.h"

#include "Core/Archive/TextStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Core/Render/Brush/Brush.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Brush/BrushSet.h"
#include "Core/Render/Brush/BrushStateSharing.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeTextureSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/TestPaths.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The lines of a data file's text archive: its header, then the body.
std::string BrushFileText(const std::string& body)
{
    // The three leading bytes are the UTF-8 byte order mark. The escape for the last one ends at
    // the T, which is no hexadecimal digit; a text starting with a letter from A to F would be
    // swallowed by it.
    return "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\n" + body;
}

// The count line comes before the items and is taken from the list, so the two can't disagree.
std::string BrushManifestText(const Strings& items)
{
    std::string body = "manifestItemCount " + std::to_string(items.size()) + "\r\n";
    for (const std::string& item : items)
        body += "manifestItem \"" + item + "\"\r\n";
    return BrushFileText(body);
}

// A set of one brush per id, every state showing "panel" at (0, 0) - (16, 16).
std::string OneStateBrushes(const Strings& ids)
{
    // Tests edit this text by searching for "brushCount 1", "preLoad false" and the quoted texture
    // name, so a change of spelling or spacing here has to be carried over to them.
    std::string body = "texturePool \"BrushMainView\"\r\nbrushCount " + std::to_string(ids.size()) + "\r\n";
    for (const std::string& id : ids)
        body += "brush\r\n\tid \"" + id +
                "\"\r\n\tpreLoad false\r\n\thasStretchMargins false\r\n\tstates \"AllShared\"\r\n"
                "\tsharedState\r\n\t\ttextureName \"panel\"\r\n\t\tpixelBox 0, 0, 16, 16\r\n";
    return BrushFileText(body);
}

std::string ReadFile(const std::string& path)
{
    // Binary mode keeps the carriage returns on platforms that would translate them; the result is
    // compared byte for byte with text that ends its lines in CR LF.
    std::ifstream stream(path, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The brush system installed as g_brushSystem over a data folder of the test's own or the
// shipped one, with a texture system without device.
class BrushSystemTest : public ::testing::Test
{
protected:
    // The old pointer is saved in the initializer list, before the body overwrites the global.
    // Both texture files exist in the folder so that the names resolve to an address; their
    // content is no image, which does no harm as the tests never decode it.
    BrushSystemTest()
        : previous(g_brushSystem)
    {
        g_brushSystem = &system;
        data.Write("Texture/panel.tga", "tga");
        data.Write("Texture/other.tga", "tga");
    }

    // Runs before the members are destroyed, so the system gives back its texture references while
    // the texture system is still there. Some tests have torn the system down themselves by then,
    // so a second Teardown in a row has to be harmless.
    ~BrushSystemTest() override
    {
        system.Teardown();
        g_brushSystem = previous;
    }

    // The manifest and the files are given separately so that a test can list a set that has no
    // file. Call it before Setup, which is what reads them.
    void WriteSets(const Strings& manifest, const std::vector<std::pair<std::string, std::string>>& sets)
    {
        data.Write("Brush/_BrushManifest.brushManifest", BrushManifestText(manifest));
        for (const auto& [name, text] : sets)
            data.Write("Brush/" + name + ".brush", text);
    }

    PoolRegistryScope pools;
    ScopedDataFolder data;
    FakeTextureSystem textures;
    BrushSystem system;
    BrushSystem* previous;
};

// Five state definitions from a texture name and a box per state.
struct StateTable
{
    const char* name;
    const char* textures[kBrushStateCount];
    Rect boxes[kBrushStateCount];
    // The form the writer is expected to choose. It is never copied into the brush: the writer has
    // to find it from the names and boxes alone.
    BrushStateSharing written;
};

// Sets names and boxes only. The sameAsNormal marks stay as they were, so a test can't take them
// from a brush filled here and has to compare the images instead.
void FillStates(Brush& brush, const StateTable& table)
{
    for (int32_t state = 0; state < kBrushStateCount; ++state)
    {
        brush.defs[state].textureName = table.textures[state];
        brush.defs[state].pixelBox = table.boxes[state];
    }
}

// Equal in size and different in place, so a comparison of sizes alone would not tell them apart.
const Rect kBox(0, 0, 32, 16);
const Rect kOtherBox(0, 16, 32, 32);
}

TEST(BrushWriteTest, EachBrushIsWrittenInTheMostCompactFormAndReadsBackWhole)
{
    // From top to bottom the tables take away what the states have in common. In the second one
    // Disabled differs in both name and box while the other four agree, so two state objects are
    // enough. In the last one neither the names nor the boxes are all equal and Focused departs
    // from Normal, so each state has to be written out.
    const StateTable tables[] = {
        {"five equal states", {"b", "b", "b", "b", "b"}, {kBox, kBox, kBox, kBox, kBox}, BrushStateSharing::AllShared},
        {"only Disabled differs",
         {"grey", "b", "b", "b", "b"},
         {kOtherBox, kBox, kBox, kBox, kBox},
         BrushStateSharing::DisabledAndNormal},
        {"one box, a texture a state",
         {"d", "n", "f", "p", "c"},
         {kBox, kBox, kBox, kBox, kBox},
         BrushStateSharing::PixelBoxSharedAndTextureNameUnique},
        {"one texture, a box a state",
         {"strip", "strip", "strip", "strip", "strip"},
         {Rect(0, 0, 8, 8), Rect(0, 8, 8, 16), Rect(0, 16, 8, 24), Rect(0, 24, 8, 32), Rect(0, 32, 8, 40)},
         BrushStateSharing::PixelBoxUniqueAndTextureNameShared},
        // A box of its own for Disabled alone still shares the name: the shared-name form wins.
        {"only Disabled's box differs",
         {"b", "b", "b", "b", "b"},
         {kOtherBox, kBox, kBox, kBox, kBox},
         BrushStateSharing::PixelBoxUniqueAndTextureNameShared},
        {"Focused differs too",
         {"d", "n", "f", "n", "n"},
         {kBox, kBox, kOtherBox, kBox, kBox},
         BrushStateSharing::AllUnique},
    };
    for (const StateTable& table : tables)
    {
        SCOPED_TRACE(table.name);
        Brush source;
        source.id = "Menu_Button";
        source.preLoad = true;
        source.stretchMargins.left = 3;
        source.stretchMargins.bottom = 5;
        FillStates(source, table);
        const std::string text = RoundTrip::Write(RoundTrip::Form::Text, source);
        // The closing quote is part of the search, so a form whose name merely begins with the
        // expected one would not pass.
        EXPECT_NE(std::string::npos, text.find(std::string("states \"") + ToString(table.written) + "\""));
        for (RoundTrip::Form form : RoundTrip::kAllForms)
        {
            SCOPED_TRACE(RoundTrip::FormName(form));
            Brush read;
            // Each form is written afresh and read into a new brush, so nothing left from the form
            // before can hide a field that was not read.
            const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, source), read);
            EXPECT_TRUE(result.IsClean());
            // A reader that stopped early could still have filled the fields checked below; this
            // shows that nothing was left over.
            EXPECT_TRUE(result.consumedAll);
            EXPECT_STREQ("Menu_Button", read.GetId());
            EXPECT_TRUE(read.preLoad);
            EXPECT_EQ(source.stretchMargins, read.stretchMargins);
            for (int32_t state = 0; state < kBrushStateCount; ++state)
            {
                EXPECT_EQ(source.defs[state].pixelBox, read.defs[state].pixelBox) << state;
                EXPECT_STREQ(source.defs[state].textureName, read.defs[state].textureName) << state;
                // The mark is worked out while reading and is not part of the written data, so the
                // expected value comes from comparing the source images with Normal's. For "only
                // Disabled differs" that gives false for state 0 and true for the other four.
                EXPECT_EQ(source.defs[state].IsSameImage(source.defs[1]), read.defs[state].sameAsNormal) << state;
            }
        }
    }
}

TEST(BrushWriteTest, MarginsAreWrittenOnlyWhenOneIsNotZero)
{
    Brush brush;
    FillStates(brush, {"", {"b", "b", "b", "b", "b"}, {kBox, kBox, kBox, kBox, kBox}, BrushStateSharing::AllShared});
    // The search is case-sensitive: "hasStretchMargins" has a capital S and so does not count as a
    // hit for the margins block.
    EXPECT_EQ(std::string::npos, RoundTrip::Write(RoundTrip::Form::Text, brush).find("stretchMargins"));
    EXPECT_NE(std::string::npos, RoundTrip::Write(RoundTrip::Form::Text, brush).find("hasStretchMargins false"));
    // A negative margin counts too: the test is for not zero, not for above zero. One such margin
    // brings out all four, as the full form below shows.
    brush.stretchMargins.top = -1;
    EXPECT_NE(std::string::npos, RoundTrip::Write(RoundTrip::Form::Text, brush).find("top -1"));
    // The whole form data has always been written in.
    ExpectWrittenForms(brush,
                       {"id \"\"", "preLoad false", "hasStretchMargins true", "stretchMargins", "\tleft 0", "\tright 0",
                        "\ttop -1", "\tbottom 0", "states \"AllShared\"", "sharedState", "\ttextureName \"b\"",
                        "\tpixelBox 0, 0, 32, 16"},
                       "0000000000010000000000000000ffffffff0000000009000000416c6c5368617265640100000062"
                       "00000000000000002000000010000000");
}

TEST(BrushReadTest, StatesThatShareNormalsImageAreMarkedSameAsNormal)
{
    struct Case
    {
        const char* name;
        Strings lines;
        bool sameAsNormal[kBrushStateCount];
    };
    // Each case has a different Normal image to compare with. In the first, Focused, Pressed and
    // CursorOver have no lines of their own and take Normal's. In the second the box is common, so
    // the names decide: "a" and "c" differ from Normal's "b". In the third the name is common and
    // the boxes decide: only Pressed repeats Normal's 0, 8, 8, 8.
    const Case cases[] = {
        {"DisabledAndNormal",
         {"id \"Quiet\"", "preLoad false", "hasStretchMargins false", "states \"DisabledAndNormal\"", "state:Disabled",
          "\ttextureName \"grey\"", "\tpixelBox 0, 0, 8, 8", "state:Normal", "\ttextureName \"blue\"",
          "\tpixelBox 0, 8, 8, 8"},
         {false, true, true, true, true}},
        // The same box and a texture of its own: not the Normal image.
        {"a texture a state",
         {"id \"Names\"", "preLoad false", "hasStretchMargins false", "states \"PixelBoxSharedAndTextureNameUnique\"",
          "sharedPixelBox 0, 0, 8, 8", "textureName:Disabled \"a\"", "textureName:Normal \"b\"",
          "textureName:Focused \"b\"", "textureName:Pressed \"c\"", "textureName:CursorOver \"b\""},
         {false, true, true, false, true}},
        {"a box a state",
         {"id \"Boxes\"", "preLoad false", "hasStretchMargins false", "states \"PixelBoxUniqueAndTextureNameShared\"",
          "sharedTextureName \"strip\"", "pixelBox:Disabled 0, 0, 8, 8", "pixelBox:Normal 0, 8, 8, 8",
          "pixelBox:Focused 0, 16, 8, 8", "pixelBox:Pressed 0, 8, 8, 8", "pixelBox:CursorOver 0, 0, 8, 8"},
         {false, true, false, true, false}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.name);
        Brush brush;
        std::string text;
        for (const std::string& line : item.lines)
            text += line + "\r\n";
        EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, text, brush).IsClean());
        for (int32_t state = 0; state < kBrushStateCount; ++state)
            EXPECT_EQ(item.sameAsNormal[state], brush.defs[state].sameAsNormal) << state;
    }
}

// Two kinds of bad name: a texture name too long for its field, and a sharing form that does not
// exist. Either one costs a single error and does not end the reading.
TEST(BrushReadTest, BadNamesAreReportedAndReadingGoesOn)
{
    Brush brush;
    const RoundTrip::ReadResult result = RoundTrip::Read(
        RoundTrip::Form::Text,
        RoundTrip::Lines({"id \"Long\"", "preLoad true", "hasStretchMargins false",
                          "states \"PixelBoxUniqueAndTextureNameShared\"",
                          "sharedTextureName \"" + std::string(100, 't') + "\"", "pixelBox:Disabled 0, 0, 8, 8",
                          "pixelBox:Normal 0, 0, 8, 8", "pixelBox:Focused 0, 0, 8, 8", "pixelBox:Pressed 0, 0, 8, 8",
                          "pixelBox:CursorOver 0, 0, 8, 8"}),
        brush);
    // The shared name ends up in five states, yet the failed copy is reported once, not once per
    // state.
    ASSERT_EQ(1u, result.errors.size());
    EXPECT_EQ(0u, result.errors[0].find("StringCopy failed. ")) << result.errors[0];
    // State 4 is the last to be read, so its box shows that the reader got through all the lines
    // after the bad name. Of the name itself only the upper limit on its length is checked, not
    // how much of it is kept.
    EXPECT_GE(80, brush.defs[4].textureName.Length());
    EXPECT_EQ(Rect(0, 0, 8, 8), brush.defs[4].pixelBox);

    Brush unknown;
    const RoundTrip::ReadResult unknownResult = RoundTrip::Read(
        RoundTrip::Form::Text,
        RoundTrip::Lines({"id \"Odd\"", "preLoad false", "hasStretchMargins false", "states \"SomeShared\""}), unknown);
    // The text ends right after the unknown form. The list holds exactly one error, so the reader
    // did not go on to ask for state fields that aren't there.
    EXPECT_EQ(Strings{"Invalid Enum String found: SomeShared"}, unknownResult.errors);
    EXPECT_TRUE(unknownResult.consumedAll);
}

TEST(BrushSetReadTest, ACountBelowZeroOrBeyondTheDataLeftIsReportedAndLeavesTheSetEmpty)
{
    // The round-trip reader takes a body without the file header. The header's length is that of a
    // file with an empty body, so the cut follows any change made to the header.
    const std::string oneBrush = OneStateBrushes({"Only"}).substr(std::string(BrushFileText("")).size());
    struct Case
    {
        const char* count;
        const char* error;
    };
    // Three separate limits, each with its own message. The largest 32-bit count also exceeds the
    // data left, but is reported as too large, so that check comes first.
    const Case cases[] = {
        {"-1", "brushCount element count is negative. requested = -1"},
        {"5000", "brushCount element count exceeds the data left."},
        {"2147483647", "brushCount element count is too large."},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.count);
        std::string text = oneBrush;
        // 12 is the length of "brushCount 1". The data behind it still holds one brush, so 5000
        // asks for far more than is there.
        text.replace(text.find("brushCount 1"), 12, std::string("brushCount ") + item.count);
        BrushSet set;
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, set);
        ASSERT_FALSE(result.errors.empty());
        // Only the start of the first error is compared; further errors may follow once the count
        // has been refused.
        EXPECT_EQ(0u, result.errors[0].find(item.error)) << result.errors[0];
        EXPECT_EQ(0, set.brushes.Count());
        // The pool stands before the count in the data, so it has been read by the time the count
        // is refused and is kept.
        EXPECT_EQ(TexturePoolType::BrushMainView, set.texturePool);
    }
    // In the binary form too, where a count is all that tells where the brushes end.
    BrushSet source;
    source.texturePool = TexturePoolType::Font;
    source.brushes.SetCount(2);
    std::string binary = RoundTrip::Write(RoundTrip::Form::Binary, source);
    BrushSet whole;
    EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Binary, binary, whole).IsClean());
    EXPECT_EQ(2, whole.brushes.Count());
    // One byte short is enough: the first of the two brushes is still complete, but the set must
    // come out empty rather than hold the part that could be read.
    binary.resize(binary.size() - 1);
    BrushSet cut;
    EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Binary, binary, cut).failed);
    EXPECT_EQ(0, cut.brushes.Count());
}

TEST(BrushWriteTest, AMetaArchiveRecordsTheTexturesOfStateObjectsAndPerStateNamesOnly)
{
    PoolRegistryScope pools;
    ScopedDataFolder data;
    const StateTable tables[] = {
        {"", {"grey", "b", "b", "b", "b"}, {kOtherBox, kBox, kBox, kBox, kBox}, BrushStateSharing::DisabledAndNormal},
        {"",
         {"d", "n", "f", "p", "c"},
         {kBox, kBox, kBox, kBox, kBox},
         BrushStateSharing::PixelBoxSharedAndTextureNameUnique},
        {"",
         {"s", "s", "s", "s", "s"},
         {kBox, kOtherBox, kBox, kBox, kBox},
         BrushStateSharing::PixelBoxUniqueAndTextureNameShared},
    };
    // Matched to the tables by index. Two state objects give two records and five names of their
    // own give five, while a texture name shared by all states gives none, even though the boxes
    // differ.
    const Strings expected[] = {
        {"TextureId,grey", "TextureId,b"},
        {"TextureId,d", "TextureId,n", "TextureId,f", "TextureId,p", "TextureId,c"},
        {},
    };
    for (size_t i = 0; i < std::size(tables); ++i)
    {
        Brush brush;
        FillStates(brush, tables[i]);
        MemoryStream stream;
        TextStreamArchive archive(&stream, false);
        // The meta mode has to be on before the brush is written, as the records are made during
        // the write.
        archive.SetMeta(true);
        brush.Write(archive);
        const std::string text(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize());
        Strings lines;
        std::istringstream input(text);
        for (std::string line; std::getline(input, line);)
        {
            // Splitting at the line feed leaves the carriage return on the line. The length runs
            // from the start of the record to the last character that isn't one: "TextureId,b"
            // followed by a carriage return ends at index 10, so 10 + 1 - 0 = 11 characters are
            // kept.
            if (line.find("TextureId,") != std::string::npos)
                lines.push_back(
                    line.substr(line.find("TextureId,"), line.find_last_not_of("\r") + 1 - line.find("TextureId,")));
        }
        EXPECT_EQ(expected[i], lines) << text;
    }
}

TEST_F(BrushSystemTest, TheFirstSetListedWinsAndAMissingBrushIsReportedWithItsContext)
{
    // "Shared" is in both sets, at different places, so the address of the brush found tells which
    // set it came from. "Missing" is listed without a file.
    WriteSets({"First", "Missing", "Second"}, {{"First", OneStateBrushes({"Shared", "OnlyFirst"})},
                                               {"Second", OneStateBrushes({"OnlySecond", "Shared"})}});
    OutputCapture capture;
    const int32_t before = system.GetGeneration();
    system.Setup();
    const int32_t setUp = system.GetGeneration();
    EXPECT_GT(setUp, before);
    // A set whose file is missing keeps its place in the list, empty and with its name, so the
    // sets after it have the same index as in the manifest.
    ASSERT_EQ(3, system.BrushSetCount());
    EXPECT_STREQ("Missing", system.GetBrushSet(1)->name);
    EXPECT_EQ(0, system.GetBrushSet(1)->brushes.Count());
    ASSERT_EQ(1u, capture.Errors().size());
    EXPECT_EQ(0u, capture.Errors()[0].find("File not found: ")) << capture.Errors()[0];
    // Forgets the expected file error, so that the lookups below can be checked for silence.
    capture.Clear();

    EXPECT_EQ(&system.GetBrushSet(0)->brushes[0], system.FindBrush("Shared", "here"));
    EXPECT_EQ(&system.GetBrushSet(2)->brushes[0], system.FindBrush("OnlySecond", "here"));
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(nullptr, system.FindBrush("Nowhere", "Window \"main\""));
    EXPECT_EQ(Strings{"Failed to find Brush: Nowhere\n\nError Context:\nWindow \"main\""}, capture.Errors());

    DataAddress address;
    address.provider = DataProvider::FileSystem;
    address.path = data.Path("Brush/Second.brush").c_str();
    // The same path finds the set under either provider, so the match goes by path alone; the path
    // of a file that belongs to no set finds nothing.
    EXPECT_EQ(system.GetBrushSet(2), system.FindBrushSet(address));
    address.provider = DataProvider::Packages;
    EXPECT_EQ(system.GetBrushSet(2), system.FindBrushSet(address));
    address.path = data.Path("Brush/Other.brush").c_str();
    EXPECT_EQ(nullptr, system.FindBrushSet(address));

    // Every state holds a reference of the set's texture, given back at teardown.
    Texture* panel = system.GetBrushSet(0)->brushes[0].GetStateImage(BrushState::Normal).nonAtlasTexture;
    ASSERT_NE(nullptr, panel);
    // First and Second hold two brushes each and every brush has five states, all of them showing
    // "panel". The missing set adds nothing.
    EXPECT_EQ(5 * 4, panel->RefCount());
    system.Teardown();
    // The pointer is still read after the teardown: the texture object outlives its last reference
    // and stays with the texture system.
    EXPECT_EQ(0, panel->RefCount());
    EXPECT_EQ(0, system.BrushSetCount());
    // Teardown moves the generation on as well as Setup, so an id resolved before it can't go on
    // using a brush that is gone.
    EXPECT_GT(system.GetGeneration(), setUp);
    // Another system's set-up never takes a generation this one had: a reference resolved here
    // looks its brush up again there.
    BrushSystem other;
    other.Setup();
    EXPECT_GT(other.GetGeneration(), system.GetGeneration());
    other.Teardown();
}

TEST_F(BrushSystemTest, IdsResolveOncePerGenerationAndAfterARead)
{
    WriteSets({"Icons"}, {{"Icons", OneStateBrushes({"Map", "Team"})}});
    OutputCapture capture;
    // All three ids are made before any set is loaded; making one looks nothing up and reports
    // nothing.
    BrushId map("Map");
    BrushId missing("Gone");
    BrushId empty;
    // Before the set-up the system knows no brush yet: reported, and asked again after it.
    EXPECT_EQ(nullptr, map.GetBrush());
    EXPECT_EQ(1u, capture.Errors().size());
    capture.Clear();
    system.Setup();
    Brush* found = map.GetBrush();
    ASSERT_NE(nullptr, found);
    EXPECT_STREQ("Map", found->GetId());
    EXPECT_EQ(nullptr, empty.GetBrush());
    EXPECT_EQ(nullptr, missing.GetBrush());
    EXPECT_EQ(nullptr, missing.GetBrush());
    // One error for three calls: the empty id never asks, and a failed lookup is remembered for
    // the generation, so the second call for "Gone" stays silent.
    EXPECT_EQ(1u, capture.Errors().size());

    // A copy carries the cached brush; a read name is looked up again at once.
    const BrushId copy = map;
    // The copy is const, so resolving has to work on a const id.
    EXPECT_EQ(found, copy.GetBrush());
    struct Holder : Archivable
    {
        BrushId icon;
        void Read(Archive& archive) override { archive.ReadField("icon", icon); }
        void Write(Archive& archive) override { archive.WriteField("icon", icon); }
    } holder;
    // The holder starts with the brush of "Map" already cached. Were the cache kept through the
    // read, the id would say "Team" and still give back the brush of "Map".
    holder.icon = map;
    EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, "icon \"Team\"\r\n", holder).IsClean());
    ASSERT_NE(nullptr, holder.icon.GetBrush());
    EXPECT_STREQ("Team", holder.icon.GetBrush()->GetId());

    system.Teardown();
    system.Setup();
    // The new generation voids the remembered miss too, so "Gone" is looked up and reported once
    // more, the second error in all.
    EXPECT_EQ(nullptr, missing.GetBrush());
    EXPECT_EQ(2u, capture.Errors().size());
    ASSERT_NE(nullptr, map.GetBrush());
    // Compared with the brush in the newly loaded set and not with the pointer found earlier,
    // which belonged to the set that was torn down.
    EXPECT_EQ(&system.GetBrushSet(0)->brushes[0], map.GetBrush());
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(nullptr, empty.GetBrush());
    EXPECT_EQ(2u, capture.Errors().size());
}

TEST_F(BrushSystemTest, PreloadingMakesTheTexturesOfMarkedBrushesOnly)
{
    // "Eager" is marked and shows "panel"; "Lazy" shows "other".
    std::string set = OneStateBrushes({"Eager", "Lazy"});
    // The first match belongs to "Eager", the first brush written; 13 is the length of "preLoad
    // false".
    set.replace(set.find("preLoad false"), 13, "preLoad true");
    // The last match belongs to "Lazy"; the 7 characters include both quotes.
    set.replace(set.rfind("\"panel\""), 7, "\"other\"");
    WriteSets({"Hud"}, {{"Hud", set}});
    system.Setup();
    const Brush* eager = system.FindBrush("Eager", "");
    const Brush* lazy = system.FindBrush("Lazy", "");
    ASSERT_TRUE(eager != nullptr && lazy != nullptr);
    FakeTexture& panel = FakeTextureSystem::Fake(eager->GetStateImage(BrushState::Normal).nonAtlasTexture);
    FakeTexture& other = FakeTextureSystem::Fake(lazy->GetStateImage(BrushState::Normal).nonAtlasTexture);
    // Makes sure the edits above hit the right brush; otherwise both could show the same texture
    // and the checks below would mean nothing.
    ASSERT_STREQ("other", other.GetName());
    system.PreloadTextures();
    EXPECT_TRUE(panel.hasResource);
    EXPECT_FALSE(other.hasResource);
    // Loading through an id does not depend on the mark: the unmarked brush gets its texture as
    // soon as it is asked for by name.
    BrushId("Lazy").LoadBrushTextures();
    EXPECT_TRUE(other.hasResource);
}

TEST_F(BrushSystemTest, TheShippedSetsLoadEveryFormAndWriteBackAsTheyStand)
{
    // Swaps the test's own folder for the shipped one. It has to happen before Setup, which reads
    // the manifest and the sets from the current provider.
    data.GetDataSystem().TeardownProvider();
    data.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    OutputCapture capture;
    system.Setup();
    EXPECT_TRUE(capture.IsClean()) << (capture.Errors().empty() ? "" : capture.Errors()[0]);
    // The pool checks below go by index and so by the order of the manifest. A set that is added,
    // removed or moved there changes this count or the indexes; the lookups by id don't depend on
    // the order.
    ASSERT_EQ(17, system.BrushSetCount());
    EXPECT_EQ(TexturePoolType::BrushFrontEnd, system.GetBrushSet(0)->texturePool);
    EXPECT_EQ(TexturePoolType::BrushMainView, system.GetBrushSet(1)->texturePool);
    // The brushes the user-interface constants name.
    EXPECT_EQ(TexturePoolType::BrushMainView, system.GetBrushSet(2)->texturePool);
    // The guided tips' outline and text underlay, over the front end and in matches alike.
    EXPECT_EQ(TexturePoolType::BrushMainView, system.GetBrushSet(3)->texturePool);
    // The info card's.
    EXPECT_EQ(TexturePoolType::BrushMainView, system.GetBrushSet(4)->texturePool);
    // The style libraries'.
    EXPECT_EQ(TexturePoolType::BrushMainView, system.GetBrushSet(5)->texturePool);
    EXPECT_NE(nullptr, system.FindBrush("ScreenDialog_FrameUnderlay", ""));
    // The HUD frame's border around the world view, with its clear middle.
    EXPECT_EQ(TexturePoolType::BrushMainView, system.GetBrushSet(6)->texturePool);
    const Brush* border = system.FindBrush("HudFrame_Border", "");
    ASSERT_NE(nullptr, border);
    EXPECT_EQ(16, border->stretchMargins.top);
    EXPECT_STREQ("hud_frame_border", border->GetDef(BrushState::Normal).textureName);
    // The icons of the shipped abilities, items and buffs: one 64-pixel cell each of one atlas.
    EXPECT_EQ(TexturePoolType::BrushMainView, system.GetBrushSet(7)->texturePool);
    const Brush* icon = system.FindBrush("EntityIcon_Ability_Marrowind_BoneLance", "");
    ASSERT_NE(nullptr, icon);
    EXPECT_STREQ("entity_icons", icon->GetDef(BrushState::Normal).textureName);
    EXPECT_EQ(64, icon->GetDef(BrushState::Normal).pixelBox.right - icon->GetDef(BrushState::Normal).pixelBox.left);
    // The replay bar's and the score window's, cells of their own sheets.
    for (int32_t set = 8; set < 10; ++set)
        EXPECT_EQ(TexturePoolType::BrushMainView, system.GetBrushSet(set)->texturePool);
    const Brush* paused = system.FindBrush("HudPlayback_Paused", "");
    ASSERT_NE(nullptr, paused);
    EXPECT_STREQ("hud_replay", paused->GetDef(BrushState::Normal).textureName);
    const Brush* row = system.FindBrush("HudScore_RowUnderlay", "");
    ASSERT_NE(nullptr, row);
    EXPECT_STREQ("hud_score", row->GetDef(BrushState::Normal).textureName);
    EXPECT_EQ(4, row->stretchMargins.left);
    // The units' minimap portraits, cells of one atlas.
    EXPECT_EQ(TexturePoolType::BrushMainView, system.GetBrushSet(10)->texturePool);
    const Brush* portrait = system.FindBrush("MiniMap_Marrowind_Own", "");
    ASSERT_NE(nullptr, portrait);
    EXPECT_STREQ("minimap_portraits", portrait->GetDef(BrushState::Normal).textureName);
    // The glyphs' tier overlays, one 32-pixel cell each of one strip.
    EXPECT_EQ(TexturePoolType::BrushMainView, system.GetBrushSet(11)->texturePool);
    const Brush* tier = system.FindBrush("GlyphTier_3", "");
    ASSERT_NE(nullptr, tier);
    EXPECT_STREQ("glyph_tiers", tier->GetDef(BrushState::Normal).textureName);
    // The cells start at 0, 32 and 64, so the third tier has its left edge at 2 * 32 = 64.
    EXPECT_EQ(64, tier->GetDef(BrushState::Normal).pixelBox.left);
    // The heroes' portraits: a whole cell, its middle band as the wide icon, the picker's icon.
    EXPECT_EQ(TexturePoolType::BrushMainView, system.GetBrushSet(12)->texturePool);
    const Brush* wide = system.FindBrush("HeroWide_Marrowind", "");
    ASSERT_NE(nullptr, wide);
    EXPECT_STREQ("hero_portraits", wide->GetDef(BrushState::Normal).textureName);
    EXPECT_EQ(32, wide->GetDef(BrushState::Normal).pixelBox.bottom - wide->GetDef(BrushState::Normal).pixelBox.top);
    EXPECT_NE(nullptr, system.FindBrush("HeroPicker_Marrowind", ""));
    // The units' small wide icons beside the major alerts' texts, 64 x 32 cells of one atlas.
    EXPECT_EQ(TexturePoolType::BrushMainView, system.GetBrushSet(13)->texturePool);
    const Brush* badge = system.FindBrush("WideIcon_Tower_Highmoor", "");
    ASSERT_NE(nullptr, badge);
    EXPECT_STREQ("unit_wide_icons", badge->GetDef(BrushState::Normal).textureName);
    EXPECT_EQ(32, badge->GetDef(BrushState::Normal).pixelBox.bottom - badge->GetDef(BrushState::Normal).pixelBox.top);
    // The shop's trait icons, 32-pixel cells of one sheet.
    EXPECT_EQ(TexturePoolType::BrushMainView, system.GetBrushSet(14)->texturePool);
    const Brush* trait = system.FindBrush("ShopTrait_Debug", "");
    ASSERT_NE(nullptr, trait);
    EXPECT_STREQ("shop_traits", trait->GetDef(BrushState::Normal).textureName);
    EXPECT_EQ(32, trait->GetDef(BrushState::Normal).pixelBox.right - trait->GetDef(BrushState::Normal).pixelBox.left);
    // The shop's recipe views and guide editors, 32-pixel cells of one sheet; the ring keeps its rim.
    EXPECT_EQ(TexturePoolType::BrushMainView, system.GetBrushSet(15)->texturePool);
    const Brush* ring = system.FindBrush("ShopRecipe_Selected", "");
    ASSERT_NE(nullptr, ring);
    EXPECT_STREQ("shop_recipe", ring->GetDef(BrushState::Normal).textureName);
    EXPECT_EQ(6, ring->stretchMargins.left);
    // The floating menu's action icons, 32-pixel cells of one sheet, eight to a row.
    EXPECT_EQ(TexturePoolType::BrushMainView, system.GetBrushSet(16)->texturePool);
    const Brush* menuIcon = system.FindBrush("FloatingMenu_ViewGameProfile", "");
    ASSERT_NE(nullptr, menuIcon);
    EXPECT_STREQ("floating_menu", menuIcon->GetDef(BrushState::Normal).textureName);
    // The thirteenth action has index 12. With eight to a row that is column 12 % 8 = 4 and row 12
    // / 8 = 1, so the cell starts at 4 * 32 = 128 across and 1 * 32 = 32 down.
    EXPECT_EQ(Rect(128, 32, 160, 64), menuIcon->GetDef(BrushState::Normal).pixelBox) << "the thirteenth action";

    const Brush* button = system.FindBrush("FrontEnd_Button", "");
    ASSERT_NE(nullptr, button);
    EXPECT_EQ(4, button->stretchMargins.left);
    // This brush has a texture of its own for the hovered state, so the check also shows that
    // states are kept apart when read.
    EXPECT_STREQ("button_over", button->GetDef(BrushState::CursorOver).textureName);
    const Brush* frame = system.FindBrush("HUD_Frame", "");
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(8, frame->stretchMargins.bottom);
    EXPECT_TRUE(frame->preLoad);
    const Brush* outline = system.FindBrush("UiTips_Outline", "");
    ASSERT_NE(nullptr, outline);
    EXPECT_EQ(8, outline->stretchMargins.left);
    EXPECT_STREQ("uitips_outline", outline->GetDef(BrushState::Normal).textureName);

    // Gathers the sharing form of every shipped brush, for the check at the end.
    std::string forms;
    for (int32_t i = 0; i < system.BrushSetCount(); ++i)
    {
        BrushSet& set = *system.GetBrushSet(i);
        for (int32_t b = 0; b < set.brushes.Count(); ++b)
        {
            const std::string text = RoundTrip::Write(RoundTrip::Form::Text, set.brushes[b]);
            // Cuts out the rest of the line from "states" up to its line end; the semicolon keeps
            // one brush's form apart from the next.
            forms += text.substr(text.find("states \""),
                                 text.find("\r\n", text.find("states \"")) - text.find("states \"")) +
                     ";";
            // Every state's texture is a shipped file.
            for (int32_t state = 0; state < kBrushStateCount; ++state)
                EXPECT_TRUE(set.brushes[b]
                                .GetStateImage(static_cast<BrushState>(state))
                                .nonAtlasTexture->GetAddress()
                                .IsValid());
        }
        const std::string file = ReadFile(set.address.GetPath());
        // Loading and writing a set must give back the file byte for byte, header included. A
        // shipped file edited by hand therefore has to keep the writer's field order, spacing and
        // line ends, and use the most compact form for each brush.
        EXPECT_EQ(file, BrushFileText(RoundTrip::Write(RoundTrip::Form::Text, set))) << set.name;
    }
    // Every sharing form has to occur in at least one shipped brush, or the test would not have
    // loaded them all. Changing the last brush that uses some form fails here, and the message
    // lists the forms that were found.
    for (int32_t sharing = 0; sharing < kBrushStateSharingCount; ++sharing)
        EXPECT_NE(std::string::npos, forms.find(std::string("\"") + ToString(static_cast<BrushStateSharing>(sharing))))
            << forms;
}

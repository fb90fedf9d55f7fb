/*
 * Checks how lore book pages and libraries are archived, and how a book is looked up by name. Each
 * archive check writes an object, reads the text into a fresh one and writes that again, so two
 * equal texts stand for equal archived fields. An OutputCapture alive around the calls collects
 * what they report, which lets a case expect an exact list of asserts or errors.
 */
#include "Game/World/Lore/LoreBookLibrary.h"

#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The labels of a record's lines, each without its indentation.
Strings Labels(const std::string& text)
{
    // Each line must end in "\r\n", the last one too, because the scan moves on from the line end
    // it finds. For "\tname \"Fen\"\r\n" the start is 1 and the next space is at 5, which gives
    // "name".
    Strings labels;
    size_t at = 0;
    while (at < text.size())
    {
        const size_t end = text.find("\r\n", at);
        const size_t start = text.find_first_not_of('\t', at);
        labels.push_back(text.substr(start, text.find_first_of(" \r", start) - start));
        at = end + 2;
    }
    return labels;
}

LoreBookPage MakePage(LoreBookPageType type)
{
    // Fills the title, the paragraph and the picture whatever the type is, so a label absent from
    // the text is absent because of the type and not because the field was empty.
    LoreBookPage page;
    page.type = type;
    page.titleText.SetId("Lore_Title");
    page.contentParagraph.PushBack(StringId("Lore_Paragraph"));
    page.picture.SetName("Lore_Picture");
    return page;
}
} // namespace

TEST(LoreBookLibraryTest, APageArchivesTheFieldsOfItsTypeOnly)
{
    struct Case
    {
        LoreBookPageType type;
        Strings labels;
        Strings asserts;
    };
    const Case cases[] = {
        {LoreBookPageType::Title, {"type", "titleText"}, {}},
        {LoreBookPageType::ContentNoPicture, {"type", "contentParagraphCount", "contentParagraph"}, {}},
        {LoreBookPageType::ContentBottomPicture, {"type", "contentParagraphCount", "contentParagraph", "picture"}, {}},
        {LoreBookPageType::Invalid, {"type"}, {"false"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(static_cast<int>(each.type));
        LoreBookPage page = MakePage(each.type);
        OutputCapture capture;
        const std::string text = RoundTrip::Write(RoundTrip::Form::Text, page);
        EXPECT_EQ(Labels(text), each.labels);
        EXPECT_EQ(capture.Asserts(), each.asserts);
        LoreBookPage read;
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, read);
        EXPECT_EQ(result.asserts, each.asserts) << "the read asserts as the write does";
        EXPECT_TRUE(result.consumedAll);
        // Fields that the type leaves out are not in the text, so this comparison says nothing
        // about them.
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, read), text);
    }
}

TEST(LoreBookLibraryTest, ABookIsFoundByItsExactNameAndTheFirstOfTwoWins)
{
    LoreBookLibrary library;
    // "Highmoor" stands at 0 and again at 2, so the lookup below must give 0.
    for (const char* name : {"Highmoor", "Fen", "Highmoor"})
        library.loreBook.PushBack().name = name;
    // Only "Fen" gets a page. The first "Highmoor" stays without one, and its pageCount line is
    // followed directly by the next loreBook.
    library.loreBook[1].page.PushBack(MakePage(LoreBookPageType::Title));
    OutputCapture capture;
    EXPECT_EQ(library.FindLoreBookIndex("Highmoor"), 0);
    EXPECT_EQ(library.FindLoreBookIndex("Fen"), 1);
    EXPECT_TRUE(capture.IsClean());
    // Case counts in the comparison. The failed lookup gives -1 and one error, so the capture has
    // to be checked for silence before this call.
    EXPECT_EQ(library.FindLoreBookIndex("highmoor"), -1);
    EXPECT_EQ(capture.Errors(), Strings{"LoreBook not found : highmoor"});

    // A book without pages writes a count of 0 and nothing more for its pages.
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, library);
    EXPECT_NE(text.find("\tname \"Highmoor\"\r\n\tpageCount 0\r\nloreBook\r\n"), std::string::npos) << text;
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        LoreBookLibrary read;
        // The read must replace this book and not add to it, otherwise "Stale" would show up in
        // the text compared below.
        read.loreBook.PushBack().name = "Stale";
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, library), read);
        EXPECT_TRUE(result.IsClean());
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, read), text);
    }
    library.Reset();
    EXPECT_EQ(library.loreBook.Count(), 0);
}

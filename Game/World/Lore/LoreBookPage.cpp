#include "Game/World/Lore/LoreBookPage.h"

#include "Core/Utility/Output.h"

namespace
{
struct PageReader
{
    Archive& archive;
    void Title(StringId& text) { archive.ReadField("titleText", text); }
    void Paragraphs(DynamicVector<StringId>& paragraphs)
    {
        ReadDynamicVector(archive, "contentParagraphCount", "contentParagraph", paragraphs);
    }
    void Picture(BrushId& picture) { archive.ReadField("picture", picture); }
};

struct PageWriter
{
    Archive& archive;
    void Title(StringId& text) { archive.WriteField("titleText", text); }
    void Paragraphs(DynamicVector<StringId>& paragraphs)
    {
        WriteDynamicVector(archive, "contentParagraphCount", "contentParagraph", paragraphs);
    }
    void Picture(BrushId& picture) { archive.WriteField("picture", picture); }
};
} // namespace

template <typename Operations>
void LoreBookPage::ArchiveFieldsOfType(Operations&& operations)
{
    switch (type)
    {
    case LoreBookPageType::Title:
        operations.Title(titleText);
        break;
    case LoreBookPageType::ContentNoPicture:
        operations.Paragraphs(contentParagraph);
        break;
    case LoreBookPageType::ContentBottomPicture:
        operations.Paragraphs(contentParagraph);
        operations.Picture(picture);
        break;
    default:
        ASSERT_AS(false, "false");
        break;
    }
}

void LoreBookPage::Read(Archive& archive)
{
    ReadEnum(archive, "type", type);
    ArchiveFieldsOfType(PageReader{archive});
}

void LoreBookPage::Write(Archive& archive)
{
    WriteEnum(archive, "type", type);
    ArchiveFieldsOfType(PageWriter{archive});
}

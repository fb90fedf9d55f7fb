/*
 * Archives a lore book page through one Visit for reading and writing, so both keep the same field
 * order.
 */
#include "Game/World/Lore/LoreBookPage.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(LoreBookPage)

template <typename Io>
void LoreBookPage::Visit(Io& io)
{
    io.Enum("type", type);
    // When reading, type was filled just above, so it picks the fields to expect; Visit leaves
    // those of other layouts untouched.
    switch (type)
    {
    case LoreBookPageType::Title:
        io.Field("titleText", titleText);
        break;
    case LoreBookPageType::ContentNoPicture:
        io.DynamicList("contentParagraphCount", "contentParagraph", contentParagraph);
        break;
    case LoreBookPageType::ContentBottomPicture:
        io.DynamicList("contentParagraphCount", "contentParagraph", contentParagraph);
        io.Field("picture", picture);
        break;
    default:
        ASSERT_AS(false, "false");
        break;
    }
}

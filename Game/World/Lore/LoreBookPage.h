// One page of a lore book, laid out by its type: a title, or paragraphs with or without a
// picture below them. Only the fields of its type are archived.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"
#include "Core/Type/DynamicVector.h"
#include "Game/World/Lore/LoreBookPageType.h"

class LoreBookPage : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    LoreBookPageType type = LoreBookPageType::Invalid;
    StringId titleText;
    DynamicVector<StringId> contentParagraph;
    BrushId picture;

private:
    // "type", then the fields of the page's type; a page without a type asserts "false" and has none.
    template <typename Io>
    void Visit(Io& io);
};

// A lore book: its name, which its page goods refer to, and its pages in reading order.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"
#include "Game/World/Lore/LoreBookPage.h"

class LoreBook : public Archivable
{
public:
    using Name = FixedString<256>;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    Name name;
    DynamicVector<LoreBookPage> page;

private:
    template <typename Io>
    void Visit(Io& io);
};

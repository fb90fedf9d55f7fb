// The "lorePage" section of a lore page good: the book it belongs to and its page there.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/World/Goods/GoodText.h"

#include <cstdint>

class GoodLorePage : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    GoodText loreBookName;
    int32_t lorePageIndex = -1;

private:
    template <typename Io>
    void Visit(Io& io);
};

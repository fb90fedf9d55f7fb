// The "loreBooks" section of the world constants: the lore books the front end shows, in search
// order.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/World/Lore/LoreBook.h"
#include "Game/World/WorldConstData.h"

#include <cstdint>

class LoreBookLibrary : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void Reset() override;

    // The index of the first book of that name (exact); "LoreBook not found : %s" and -1 when
    // there is none.
    int32_t FindLoreBookIndex(const char* name) const;

    DynamicVector<LoreBook> loreBook;

private:
    template <typename Io>
    void Visit(Io& io);
};

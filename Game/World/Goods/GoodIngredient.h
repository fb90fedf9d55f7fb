// One ingredient of a recipe: the good it takes and how many.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/World/Goods/GoodText.h"

#include <cstdint>

class GoodIngredient : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // A name and a quantity above 0.
    bool IsComplete() const { return !name.IsEmpty() && quantity > 0; }

    GoodText name;
    int32_t quantity = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};

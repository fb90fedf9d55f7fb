// The "recipe" section of a skin or gear recipe good: the good it makes and what it takes.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/World/Goods/GoodIngredient.h"
#include "Game/World/Goods/GoodText.h"

#include <cstdint>

class GoodRecipe : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // A product and at least one ingredient.
    bool IsComplete() const { return !productName.IsEmpty() && ingredient.Count() > 0; }

    GoodText productName;
    int32_t experienceFromCrafting = 0;
    DynamicVector<GoodIngredient> ingredient;

private:
    template <typename Io>
    void Visit(Io& io);
};

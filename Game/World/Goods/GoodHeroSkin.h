// The "heroSkin" section of a skin good: the hero it dresses and whether the store hides it from
// players who do not own it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/World/Goods/GoodText.h"

class GoodHeroSkin : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    GoodText heroName;
    bool hideIfUnowned = true;

private:
    template <typename Io>
    void Visit(Io& io);
};

// The info card's window definition "GameInfoCard": the screen size its pixel values are drawn
// for ("layoutResolution") and everything the card looks like ("rendererDef").
#pragma once

#include "Core/Math/Size.h"
#include "Core/Window/WindowDef.h"
#include "Game/Window/InfoCard/GameInfoCardRendererDef.h"

class GameInfoCardDef : public WindowDef
{
public:
    static constexpr const char* kSetName = "GameInfoCard";

    // "layoutResolution", "rendererDef".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    Size layoutResolution;
    GameInfoCardRendererDef rendererDef;

private:
    template <typename Io>
    void Visit(Io& io);
};

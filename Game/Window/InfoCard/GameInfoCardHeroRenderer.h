// The cards of a hero: its title, short description, attack type and strengths with their
// ratings, the viewed player's games with it and a most-wins remark; a second card explains the
// hero's experience level, a third breaks one attribute value down into its base, its level and
// item bonuses and what the caps take away. Texts come from "heroRendererDef", the type and rating
// looks from the world constants' hero section. A short-lived value the filling window builds on
// its stack, sets the members of and renders at once; allocates nothing once the renderer's
// buffers have grown (the summary's name is the caller's copy).
#pragma once

#include "Game/Entity/Unit/PerLevelUnitValueQuery.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Qor/RestModels/QorHeroSummary.h"

#include <cstdint>

class Entity;
class GameInfoCardRenderer;
class UnitSkinGroupDef;

class GameInfoCardHeroRenderer
{
public:
    explicit GameInfoCardHeroRenderer(GameInfoCardRenderer& renderer);

    // The title, the short description, the attack and strengths blocks, the games (only with a
    // summary's hero name) and the most-wins remark (not at -1). Without a hero: reported, nothing.
    GameInfoCardHeroRenderer& Render();
    // The title alone: the skin's name and icon, else the hero's name and picker icon.
    GameInfoCardHeroRenderer& AddHeroTitle();
    // The experience into the hero's level against what the level needs, both truncated.
    GameInfoCardHeroRenderer& RenderExperience();
    // The attribute query's value of attributeType in its parts; lines under 0.0001 are left out,
    // and the caps section needs a cap.
    GameInfoCardHeroRenderer& RenderAttributeBreakdown();

    // The hero's proxy unit; not owned.
    Entity* hero = nullptr;
    // When set, the title shows it instead of the hero; not owned.
    const UnitSkinGroupDef* skin = nullptr;
    // An empty hero name: no summary is known. Kills, assists and deaths are carried, not shown.
    QorHeroSummary heroSummary;
    // 0 .. 2, or -1 for no remark.
    int32_t mostWinIndex = -1;
    UnitAttributeType attributeType = UnitAttributeType::Invalid;
    PerLevelUnitValueQuery attributeQuery;

private:
    void AddShortDescription();
    void AddAttackAndStrengths();
    void AddGames();
    void AddMostWins();

    GameInfoCardRenderer& renderer;
};

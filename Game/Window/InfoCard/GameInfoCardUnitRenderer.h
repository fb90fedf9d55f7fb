// The card of a unit in a match, for the selection and the unit under the cursor: its name and
// skin, the gold for killing it, a camp's respawn time and the buff the camp (or a baited camp)
// rewards, its main attributes, the buff it rewards itself, its monster and altar tags and its
// short description. Allocates nothing.
#pragma once

class Entity;
class GameInfoCardRenderer;

class GameInfoCardUnitRenderer
{
public:
    // unit: reported when null, and nothing is added. showAttributes: the attribute block.
    static GameInfoCardRenderer& Render(GameInfoCardRenderer& renderer, Entity* unit, bool showAttributes);

    // The buff-reward ability of the camp's first member that names one, as its proxy; null for
    // none.
    static Entity* FindCampBuffRewardAbility(const Entity* campProxy);
};

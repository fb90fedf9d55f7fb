// The card of a buff in the active-buffs window: its title and description, the time it has left
// when its duration bar shows, who it came from in the friend or enemy colour, its value lines
// from the source ability's description sections, and its trait tags. Built on the caller's stack
// for one buff; allocates nothing.
#pragma once

class Entity;
class GameInfoCardRenderer;

class GameInfoCardBuffRenderer
{
public:
    // buff: the buff entity to show; not owned.
    GameInfoCardBuffRenderer(GameInfoCardRenderer& renderer, const Entity* buff);

    // Reports a missing buff and adds nothing then.
    void Render();

private:
    void AddDuration();
    void AddSource();
    void AddInfoCardValues();
    void AddTraitTags();

    GameInfoCardRenderer& renderer;
    const Entity* buff;
};

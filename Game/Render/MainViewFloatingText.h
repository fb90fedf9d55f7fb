// The floating texts of the main view: damage numbers, heals, misses and rewards rising from units
// as short-lived texts. A unit with something to show registers here; every tick the listed units'
// floating-text components turn their values into instances, and the instances move, fade and
// expire; once a frame they are drawn over their units, after the overlays. At most 51 exist at
// once, from the "MainViewFloatingTextInstanceListNodeFactory" pool, never the heap. Presentation
// only: it draws from the render random stream and nothing simulated reads it.
#pragma once

#include "Game/Entity/EntityList.h"
#include "Game/Render/MainViewFloatingTextInstance.h"
#include "Game/WorldClient/WorldClientFloatingText.h"

#include <cstdint>

class Camera;
class Entity;
class MainView;
class Painter;

class MainViewFloatingText : public WorldClientFloatingText
{
public:
    // A new instance is refused while more than this many exist.
    static constexpr int32_t kMaxInstanceCount = 50;
    static constexpr uint32_t kNodeFactoryCapacity = 200;

    // The view's client world gives the time; the view must outlive the floating text.
    explicit MainViewFloatingText(MainView& mainView);
    // Both lists emptied by now (reported otherwise).
    ~MainViewFloatingText();
    MainViewFloatingText(const MainViewFloatingText&) = delete;
    MainViewFloatingText& operator=(const MainViewFloatingText&) = delete;

    // A unit whose floating-text component received a value; listed once (reported otherwise).
    void AddUnit(Entity* unit) override;
    // An instance of the kind with the text, set up to rise from the unit, and added.
    bool AddUnitText(MainViewFloatingTextType type, Entity* unit, const char* text) override;
    // A copy of the instance, stamped with the world's time and full opacity; null, with the
    // warning, while more than kMaxInstanceCount exist.
    MainViewFloatingTextInstance* AddInstance(const MainViewFloatingTextInstance& data);
    // The unit leaves the unit list, when it is there.
    void RemoveUnit(const Entity* unit) override;
    // The unit's instances go at once.
    void RemoveUnitInstances(const Entity* unit) override;
    // Every tick, seconds of it: the listed units' new instances, then every instance moved,
    // faded and slowed as its kind says, or removed once its duration has run.
    void Update(float seconds);
    // Each instance in list order over its unit's render position, unless cinematic mode is on or
    // the unit is behind the camera.
    void Render(Camera& camera, Painter& painter);
    // The view is reset between matches.
    void Clear();

    const EntityList& GetUnitsWithFloatingText() const { return unitsWithFloatingText; }
    const List<MainViewFloatingTextInstance>& GetInstances() const { return instances; }

private:
    float Now() const;

    MainView& mainView;
    EntityList unitsWithFloatingText;
    List<MainViewFloatingTextInstance> instances;
};

// Created with the game systems, before the main view.
extern ListNodeFactory* g_mainViewFloatingTextInstanceListNodeFactory;
ListNodeFactory* CreateMainViewFloatingTextInstanceListNodeFactory();

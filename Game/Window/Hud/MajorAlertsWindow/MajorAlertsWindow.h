// The big announcements of a match in the middle of the HUD ("MajorAlertsWindow"): first blood,
// kills, multi kills and streaks, aces, towers and lane inhibitors, quests started and ended, and
// the alerts a world script, a quest or the day and night raise themselves. The game signals queue
// them; the HUD's step starts the one in front (its sounds and end time on match time, the client
// world's ticks times 0.01 s) and takes it away once it ends; only that one is drawn, its main text
// with the entity icons beside it and its sub text, fading in and out. An alert of a type is shown
// only when the client world's script allows that type (none without a script). A client teardown
// empties the queue. It never takes the mouse. Main thread only.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Core/Window/Window.h"
#include "Game/Core/GameSlot.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlert.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertType.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertsWindowDef.h"

#include <cstdint>

class WindowDefRegistrations;
class WorldClientRoles;

class MajorAlertsWindow : public Window, public GameSlot
{
public:
    static constexpr const char* kWindowName = "MajorAlertsWindow";
    static constexpr const char* kSetName = "Hud-MajorAlertsWindow";

    MajorAlertsWindow();
    // Reports alerts still queued: the client's teardown clears them.
    ~MajorAlertsWindow() override;
    MajorAlertsWindow(const MajorAlertsWindow&) = delete;
    MajorAlertsWindow& operator=(const MajorAlertsWindow&) = delete;

    // The client whose world, match time and active player the alerts follow; none shows nothing.
    void SetClient(WorldClientRoles* newClient) { client = newClient; }
    void RegisterDef(WindowDefRegistrations& registrations);
    void ConnectSlots();
    void DisconnectSlots();
    void LoadBrushTextures();

    // A new alert of def about entity (a unit, a player or a quest; none for a def that shows no
    // entity), for the viewers of teamIndex's side when it is not -1; none when the def needs an
    // entity it did not get. Queued behind the others, or in front with "addToFrontNotBack", where
    // it replaces a front alert that has started.
    MajorAlert* AddAlert(Entity* entity, const MajorAlertDef* def, int32_t teamIndex);
    // The window def's alert of type about entity, when the world script allows the type.
    MajorAlert* ShowAlertOfType(MajorAlertType type, Entity* entity);
    // The unit whose icon and player's name the alert shows second; the texts are built again.
    void SetSecondaryEntity(MajorAlert& alert, Entity* unit);
    // One step of the alert in front: started on its first (sounds played, end time set), its
    // voice line asked for once its delay has passed. True once it ended.
    bool UpdateAlert(MajorAlert& alert);
    // The HUD's step: the front alert updated, and taken away once it ended.
    void Update();
    void ClearAlerts();

    int32_t AlertCount() const { return majorAlerts.Count(); }
    MajorAlert& GetAlert(int32_t index) { return *majorAlerts[index]; }
    MajorAlertsWindowDef& GetDef() { return def; }
    // The client world's ticks times 0.01 s; 0 without a world.
    float MatchTime() const;
    // What the running program tells of the window: the alerts started, the frames that drew an
    // alert's main text in its font, and the first text so drawn (empty before one).
    int32_t StartedAlertCount() const { return startedAlertCount; }
    int32_t TextFrameCount() const { return textFrameCount; }
    const char* FirstDrawnText() const { return firstDrawnText.GetBuffer(); }

    bool IgnoresMouse(const Point&) const override { return true; }
    void OnRender(const WindowRenderContext& context) override;
    void OnParentAreaChanged() override;
    void OnSignal(const GameSignal& signal) override;

private:
    void OnUnitKilled(const GameSignal& signal);
    void OnStructureDestroyed(const GameSignal& signal);
    void OnUnitRespawned(const GameSignal& signal);
    void OnQuestStarted(const GameSignal& signal);
    void OnQuestEnded(const GameSignal& signal);
    void OnShowMajorAlert(const GameSignal& signal);
    bool IsTypeAllowed(MajorAlertType type) const;
    int32_t ActiveTeamIndex() const;
    // The rectangle of a text of the alert's, pulled in around the measured text.
    Rect TextRect(const MajorAlertTextData& data, FontRef& font, const char* text) const;
    // Whether a font drew a text that is not empty.
    bool RenderLine(const WindowRenderContext& context, const Rect& rect, FontRef& font, const MajorAlertTextData& data,
                    const MajorAlert& alert, const char* text, float alpha) const;
    void RenderIcon(const WindowRenderContext& context, const BrushId& icon, const Rect& rect, float alpha) const;

    WorldClientRoles* client = nullptr;
    MajorAlertsWindowDef def;
    DynamicVector<MajorAlert*> majorAlerts;
    int32_t startedAlertCount = 0;
    int32_t textFrameCount = 0;
    FixedString<MajorAlert::kTextCapacity> firstDrawnText;
};

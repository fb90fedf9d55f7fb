// The main view of a match: what the player sees of the client's world, through its camera. The
// client drives it through WorldClientMainView; its state (the camera's) is saved and restored
// with a view under the label "camera".
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Render/MainViewCamera.h"
#include "Game/WorldClient/WorldClientMainView.h"

class WorldClient;

class MainView : public WorldClientMainView, public Archivable
{
public:
    // The client must outlive the view.
    explicit MainView(WorldClient& worldClient);
    virtual ~MainView() = default;
    MainView(const MainView&) = delete;
    MainView& operator=(const MainView&) = delete;

    // "camera": the camera's archived state.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The client's 10 ms step and tick; the view's frame passes hang here.
    void Update(float seconds) override;
    void OnTick() override;
    void FocusCameraOnPosition(const Vector3& position) override;
    void FocusCameraOnUnit(Entity& unit) override;
    // Free is Unlocked, FollowHero LockedHero.
    void SetCameraMode(CameraMode mode) override;
    void ResetCamera(bool shouldRefocus) override;
    void Reset() override;

    WorldClient& GetWorldClient() const { return worldClient; }
    MainViewCamera& GetCamera() { return camera; }
    const MainViewCamera& GetCamera() const { return camera; }

private:
    WorldClient& worldClient;
    MainViewCamera camera;
};

#include "Game/Render/MainView.h"

MainView::MainView(WorldClient& worldClient)
    : worldClient(worldClient)
    , camera(&worldClient, this)
{
}

void MainView::Read(Archive& archive)
{
    archive.ReadObject("camera", camera.State());
}

void MainView::Write(Archive& archive)
{
    archive.WriteObject("camera", camera.State());
}

void MainView::Update(float)
{
}

void MainView::OnTick()
{
}

void MainView::FocusCameraOnPosition(const Vector3& position)
{
    camera.SetFocusPosition(position);
}

void MainView::FocusCameraOnUnit(Entity& unit)
{
    camera.FocusOnUnit(&unit);
}

void MainView::SetCameraMode(CameraMode mode)
{
    camera.SetMode(mode == CameraMode::FollowHero ? MainViewCameraMode::LockedHero : MainViewCameraMode::Unlocked);
}

void MainView::ResetCamera(bool shouldRefocus)
{
    camera.ApplyMode(shouldRefocus);
}

void MainView::Reset()
{
}

/*
 * Moves the camera's world constants between the archive and memory and picks the record of a
 * camera mode. One Visit names the fields for both reading and writing, Reset restores the same
 * fields, and FindModeData chooses among the four mode records. A new field therefore needs a line
 * in Visit and one in Reset, and a new mode a case in FindModeData too.
 */
#include "Game/Render/MainViewCameraConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"

namespace
{
constexpr float kCameraMultiplierLimit = 1.0e6f;
} // namespace

template <typename Fields>
void MainViewCameraConstData::Visit(Fields fields)
{
    // The quoted names are the keys of the data, so renaming one breaks constants already written.
    // Negative multipliers lie within the bounds and reverse a motion.
    fields.Float("mouseMoveUnitsToAngleUnitsMultiplier", mouseMoveUnitsToAngleUnitsMultiplier, -kCameraMultiplierLimit,
                 kCameraMultiplierLimit);
    fields.Float("timeElapsedToStrafeUnitsMinMultiplier", timeElapsedToStrafeUnitsMinMultiplier,
                 -kCameraMultiplierLimit, kCameraMultiplierLimit);
    fields.Float("timeElapsedToStrafeUnitsMaxMultiplier", timeElapsedToStrafeUnitsMaxMultiplier,
                 -kCameraMultiplierLimit, kCameraMultiplierLimit);
    fields.Float("timeElapsedToCraneUnitsMultiplier", timeElapsedToCraneUnitsMultiplier, -kCameraMultiplierLimit,
                 kCameraMultiplierLimit);
    fields.Float("timeElapsedToOrbitAngleUnitsMultiplier", timeElapsedToOrbitAngleUnitsMultiplier,
                 -kCameraMultiplierLimit, kCameraMultiplierLimit);
    fields.Float("listenerZoomScalar", listenerZoomScalar, -kCameraMultiplierLimit, kCameraMultiplierLimit);
    fields.Object("yaw", yaw);
    fields.Object("pitch", pitch);
    fields.Object("zoom", zoom);
    fields.Object("strafe", strafe);
    fields.Object("crane", crane);
    fields.Object("lockedHero", lockedHero);
    fields.Object("unlocked", unlocked);
    fields.Object("orthoTopDown", orthoTopDown);
    fields.Object("heroViewport", heroViewport);
}

DEFINE_READ_WRITE_THROUGH_VISIT(MainViewCameraConstData)

void MainViewCameraConstData::Reset()
{
    // These values repeat the initialisers in the header; a default changed there has to change
    // here as well.
    mouseMoveUnitsToAngleUnitsMultiplier = 0.0f;
    timeElapsedToStrafeUnitsMinMultiplier = 0.0f;
    timeElapsedToStrafeUnitsMaxMultiplier = 0.0f;
    timeElapsedToCraneUnitsMultiplier = 0.0f;
    timeElapsedToOrbitAngleUnitsMultiplier = 0.0f;
    listenerZoomScalar = 1.0f;
    // A fresh record brings its class's own defaults, such as a shiftScalar of 1.
    for (MainViewCameraSpeed* speed : {&yaw, &pitch, &zoom, &strafe, &crane})
        *speed = MainViewCameraSpeed();
    for (MainViewCameraModeData* modeData : {&lockedHero, &unlocked, &orthoTopDown, &heroViewport})
        *modeData = MainViewCameraModeData();
}

const MainViewCameraModeData* MainViewCameraConstData::FindModeData(MainViewCameraMode mode) const
{
    switch (mode)
    {
    case MainViewCameraMode::HeroViewport:
        // The pointer leads into this object, so a later Read or Reset changes what its holder
        // sees.
        return &heroViewport;
    case MainViewCameraMode::Unlocked:
        return &unlocked;
    case MainViewCameraMode::OrthoTopDown:
        return &orthoTopDown;
    case MainViewCameraMode::LockedHero:
        return &lockedHero;
    default:
        return nullptr;
    }
}

// How the main view's camera is placed: in the front end's hero viewport, free over the map, top
// down, or following the active player's hero. Each mode has its own record in the "camera"
// section of the world constants.
#pragma once

#include "Core/Type/EnumNames.h"

#define MAIN_VIEW_CAMERA_MODE_VALUES(VALUE) \
    VALUE(HeroViewport)                     \
    VALUE(Unlocked)                         \
    VALUE(OrthoTopDown)                     \
    VALUE(LockedHero)
DEFINE_LISTED_ENUM(MainViewCameraMode, kMainViewCameraModeCount, MAIN_VIEW_CAMERA_MODE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

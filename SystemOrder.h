// The order in which the program's systems come and go. Every system is a singleton behind a
// global pointer, null before its creation step and after its destruction step. The program
// entry (Application) creates them in four layers (core, platform, render, game), registers
// their settings and counters, sets them up, and at the end tears them down, unregisters and
// destroys them, each in the one fixed order of the lists in SystemOrder.cpp. Later systems
// read earlier ones during their own set-up, and teardown gives resources back before the
// systems that own the pools they came from go. Main thread only.
#pragma once

class ErrorDialog;
class ProfilerLibraryLoader;
class SdlMainWindow;

extern ErrorDialog* g_errorDialog;
// The platform's loader of the profiler library, given to the profiler.
extern ProfilerLibraryLoader* g_profilerLibraryLoader;

class RenderCallbacks;

void CreateCoreSystems();
// mainWindow: null when it could not be made.
void CreatePlatformSystems(SdlMainWindow* mainWindow);
// renderCallbacks: what the render device draws each frame with (null draws nothing).
void CreateRenderSystems(RenderCallbacks* renderCallbacks);
void CreateGameSystems();
void RegisterSettings();
void RegisterCounters();
void SetupCoreAndGame();
void TeardownCoreAndGame();
void UnregisterCounters();
void UnregisterSettings();
void DestroyGameSystems();
void DestroyRenderSystems();
void DestroyPlatformSystems();
void DestroyCoreSystems();

// The registry through which window definitions are filled from ".window" files in the data
// folder "Window" (g_windowDefSystem). Windows register their definitions under set names during
// the user interface's set-up; LoadAllDefs then reads each set's file once for each of its
// definitions, watches the files, lays the tree out again and tells every window. A watched file
// changed on disk is read again the same way. Main thread only.
#pragma once

#include "Core/Data/FileWatcherOwner.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class WindowDef;
class WindowDefSet;

class WindowDefSystem : public FileWatcherOwner
{
public:
    static constexpr const char* kFolder = "Window";
    static constexpr const char* kExtension = ".window";

    WindowDefSystem() = default;
    // Teardown has run by now.
    virtual ~WindowDefSystem();
    WindowDefSystem(const WindowDefSystem&) = delete;
    WindowDefSystem& operator=(const WindowDefSystem&) = delete;

    // Before LoadAllDefs; the set of exactly that name, made when missing. Not owned.
    void RegisterDef(WindowDef* def, const char* setName);
    // From the first set that holds it; the set stays.
    void UnregisterDef(WindowDef* def);
    // Once, after every registration. A set whose file is missing keeps its definitions' defaults.
    void LoadAllDefs();
    // Every definition is unregistered by now.
    void Teardown();

    // The set named after the file name (no folder, no extension), ignoring case; none otherwise.
    WindowDefSet* FindSetByName(const char* fileName) const;
    // The set's file changed on disk: read again, then the tree laid out again.
    virtual void OnSetFileChanged(WindowDefSet& set);
    void OnFileChanged(void* item, const char* path) override;

    bool IsSetup() const { return isSetup; }
    int32_t SetCount() const { return sets.Count(); }
    WindowDefSet& GetSet(int32_t i) const { return *sets[i]; }

private:
    // Each definition reads the file from its beginning, in registration order.
    static void LoadSet(WindowDefSet& set);
    static void RelayoutTree();

    bool isSetup = false;
    // Owned; held by pointer so the file watcher's items stay put when the list grows.
    DynamicVector<WindowDefSet*> sets;
};

extern WindowDefSystem* g_windowDefSystem;

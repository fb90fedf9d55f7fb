// The main view's floating-text instance pool, installed for one test scope before a view that
// takes its nodes from it; the program's is restored afterwards.
#pragma once

#include "Core/Type/ListNodeFactory.h"
#include "Game/Render/MainViewFloatingText.h"

#include <memory>

struct ScopedFloatingTextPool
{
    ScopedFloatingTextPool()
        : previous(g_mainViewFloatingTextInstanceListNodeFactory)
        , factory(CreateMainViewFloatingTextInstanceListNodeFactory())
    {
        g_mainViewFloatingTextInstanceListNodeFactory = factory.get();
    }
    ~ScopedFloatingTextPool() { g_mainViewFloatingTextInstanceListNodeFactory = previous; }
    ScopedFloatingTextPool(const ScopedFloatingTextPool&) = delete;
    ScopedFloatingTextPool& operator=(const ScopedFloatingTextPool&) = delete;

    ListNodeFactory* previous;
    std::unique_ptr<ListNodeFactory> factory;
};

/*
 * Checks the factory that supplies list nodes: what it reports when destroyed with nodes still in
 * use, and how it behaves when its capacity is set after construction and then exceeded.
 */
#include "Core/Type/ListNodeFactory.h"

#include "Core/Type/List.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
}

TEST(ListNodeFactoryTest, ReportsNodesNeverGivenBackWhenDestroyed)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    auto* factory = new ListNodeFactory("LeakyListNodeFactory", List<int32_t>::kNodeSize, 8);
    EXPECT_TRUE(factory->CanExceedMaxObjectCount());
    EXPECT_EQ(8u, factory->MaxObjectCount());
    // A node has to hold at least two pointers besides its value.
    EXPECT_LE(sizeof(void*) * 2 + sizeof(int32_t), factory->ObjectSize());

    // The list must not outlive its family's factory: this one is never destroyed,
    // its nodes go with the factory's block.
    alignas(List<int32_t>) unsigned char storage[sizeof(List<int32_t>)];
    auto* list = new (storage) List<int32_t>(factory);
    list->PushBack(1);
    list->PushBack(2);
    delete factory;
    // One node for each of the two pushes, since the list is never destroyed and gives none back.
    EXPECT_EQ((Strings{"Pool:LeakyListNodeFactory has 2 unreleased objects."}), capture.Errors());
}

TEST(ListNodeFactoryTest, OwnerSetsUpACapacityKnownLater)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    ListNodeFactory factory("LaterListNodeFactory");
    EXPECT_FALSE(factory.IsSetup());
    // Has to come before the first push, because until then the factory has no node size or
    // capacity.
    factory.Setup(List<int32_t>::kNodeSize, 3);
    List<int32_t> list(&factory);
    for (int32_t i = 0; i < 4; ++i)
        list.PushBack(i);
    // The fourth push goes past the capacity of 3, which gives a single print and does not count
    // as an error.
    EXPECT_EQ(1u, capture.Prints().size());
    EXPECT_TRUE(capture.IsClean());
}

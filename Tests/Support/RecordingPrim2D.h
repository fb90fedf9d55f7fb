// A 2D batch that draws nothing and records what the device side was asked: texture bindings and
// the batches drawn, each with its shader.
#pragma once

#include "Core/Render/Prim/Prim2D.h"

#include <type_traits>
#include <utility>
#include <vector>

template <typename Base>
class RecordingBatch : public Base
{
public:
    using Cache = typename Base::Cache;
    using Item = std::remove_cv_t<std::remove_reference_t<decltype(std::declval<Cache>()[0])>>;

    void Setup() override {}
    void Teardown() override {}

    std::vector<Texture*> boundTextures;
    // The shader of each texture binding: a batch started binds once, so the list shows every
    // change of shader.
    std::vector<ShaderId> bindShaders;
    std::vector<DeviceTexture*> boundDeviceTextures;
    std::vector<std::vector<Item>> batches;
    std::vector<ShaderId> batchShaders;

protected:
    void BindTexture(ShaderId shader, Texture* texture) override
    {
        boundTextures.push_back(texture);
        bindShaders.push_back(shader);
    }
    void BindDeviceTexture(ShaderId, DeviceTexture* deviceTexture) override
    {
        boundDeviceTextures.push_back(deviceTexture);
    }
    void RenderBuffers(ShaderId shader, const Cache& items) override
    {
        batches.emplace_back(items.Begin(), items.Begin() + items.Count());
        batchShaders.push_back(shader);
    }
};

using RecordingPrim2D = RecordingBatch<Prim2D>;

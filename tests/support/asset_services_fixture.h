// Fixture of the tests of services that load assets: an application whose framework update drives a registry
// holding the event pool and the resource service over in-memory assets, with every asset decoder.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/application.h"
#include "framework/asset_decoders.h"
#include "framework/event_pool.h"
#include "framework/framework_registry.h"
#include "framework/log.h"
#include "framework/resource_component.h"

namespace framework {

class AssetServicesTest : public ::testing::Test {
protected:
    AssetServicesTest() {
        m_Events = &m_Registry.Add<EventPool>();
        m_Resource = &m_Registry.Add<ResourceComponent>();
        m_Resource->SetAssetSource(m_Assets);
        RegisterAssetDecoders(*m_Resource);
        m_App.SetFrameworkUpdate([this](float e, float r) { m_Registry.Update(e, r); });
    }
    void TearDown() override { m_Registry.Shutdown(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_App.RunFrame(1.0 / 30);
    }

    LogCapture m_Log;
    engine::Application m_App;
    FrameworkRegistry m_Registry;
    std::shared_ptr<MemoryAssetSource> m_Assets = std::make_shared<MemoryAssetSource>();
    EventPool* m_Events = nullptr;
    ResourceComponent* m_Resource = nullptr;
};

}  // namespace framework

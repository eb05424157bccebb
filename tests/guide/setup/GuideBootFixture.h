#pragma once

#include "framework/data/AppConfig.h"
#include "framework/data/DataRecord.h"
#include "framework/data/DataRecord_Default.h"
#include "game/tables/PreloadTableRegistry.h"
#include "guide/setup/GuideSetup.h"
#include "tests/game/boot/BootFixture.h"

#include <memory>

namespace Fenmark::Game::Testing {

// The boot fixture with the guide layer installed, a fresh key-value record and the
// application configuration read again after the test (tests may switch the guide off).
class GuideBootFixture : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        PreloadTableRegistry::Clear();
        InstallGuideLayer();
        auto record = std::make_unique<Halvern::DataRecord_Default>();
        record->Init();
        Halvern::DataRecord::SetInstance(std::move(record));
    }
    void TearDown() override {
        BootFixture::TearDown();
        PreloadTableRegistry::Clear();
        Halvern::AppConfig::Reset();
    }
};

}  // namespace Fenmark::Game::Testing

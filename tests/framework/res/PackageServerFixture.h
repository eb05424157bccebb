#pragma once

#include "framework/data/FilePath.h"
#include "framework/res/AssetDataTable.h"
#include "framework/res/DownloadCheck.h"
#include "framework/res/ResPackage.h"
#include "framework/res/ResPackageHandler.h"
#include "framework/res/ResUpdateConfig.h"
#include "tests/framework/res/DownloadFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ResTesting {

// A resource server on the loopback interface with the "ui/common" package: its index and
// its bundles, each indexed with its true size and md5.
class PackageServerTest : public DownloadTest {
protected:
    void SetUp() override {
        DownloadTest::SetUp();
        Halvern::ResUpdateConfig::RES_WEB_URL = Url("/res/");
        m_Bundles = {Bundle("ui/common/a", "alpha"), Bundle("ui/common/b", "beta"), Bundle("ui/common/c", "gamma")};
    }
    void TearDown() override {
        m_Handler.reset();
        Halvern::ResUpdateConfig::RES_WEB_URL.clear();
        DownloadTest::TearDown();
    }
    static TestBundle Bundle(const std::string& name, const std::string& text) {
        TestBundle bundle{name, {}, {{name + ".txt", text}}};
        bundle.md5 = Halvern::DownloadCheck::Md5Of(BytesOf(BundleBytes(bundle)));
        bundle.buildTime = 200;
        return bundle;
    }
    // Serves the index of the bundles and every bundle but those named in `withheld`.
    void ServePackage(const std::vector<std::string>& withheld = {}) {
        Serve("/res/" + m_Package.configFile(), IndexBytes(IndexOf("ui", m_Bundles)));
        for (const TestBundle& b : m_Bundles) {
            if (std::find(withheld.begin(), withheld.end(), b.name) == withheld.end()) {
                Serve("/res/Assets/" + b.name, BundleBytes(b));
            }
        }
    }
    void Check() {
        bool isTold = false;
        m_Handler->CheckUpdateList([&isTold](Halvern::ResPackageHandler*) { isTold = true; });
        for (int i = 0; i < 3 && !isTold; ++i) Deliver();
        ASSERT_TRUE(isTold);
    }
    // Runs the update to its end, letting real time pass for the retries; the listener's count.
    int Update() {
        int toldCount = 0;
        m_Handler->StartUpdate([&toldCount](Halvern::ResPackageHandler*) { ++toldCount; });
        for (int i = 0; i < 40 && toldCount == 0; ++i) {
            if (m_Handler->isWorking() && Queue().downloadingTask()) {
                Deliver();
            } else {
                Step(0.0f, 5.0f);
            }
        }
        StepFrames(2);
        return toldCount;
    }
    int RequestCount(const std::string& path) {
        const std::vector<std::string> all = Requests();
        return static_cast<int>(std::count(all.begin(), all.end(), path));
    }
    static std::string Local(const std::string& relative) { return Halvern::FilePath::persistentDataPath4Res() + relative; }

    Halvern::ResPackage m_Package{"ui/common", "Assets/"};
    std::unique_ptr<Halvern::ResPackageHandler> m_Handler = std::make_unique<Halvern::ResPackageHandler>(m_Package);
    std::vector<TestBundle> m_Bundles;
};

}  // namespace ResTesting

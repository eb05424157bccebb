#pragma once

#include "engine/assets/TextAsset.h"
#include "engine/scene/Coroutine.h"
#include "framework/core/ERunner.h"
#include "framework/res/AbstractRes.h"
#include "framework/res/ResFactory.h"
#include "framework/res/ResMgr.h"
#include "tests/framework/res/ResTestFixture.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ResTesting {

// A resource kind for tests, named "Fake:<id>": its asynchronous load runs as a task of the
// manager's queue and ends only when the test says so (Finish); its dependencies and
// whether a synchronous load succeeds are set per name. No pool: freed when recycled.
class FakeRes final : public Halvern::AbstractRes {
public:
    static constexpr const char* kPrefix = "Fake:";

    struct Script {
        std::map<std::string, std::vector<std::string>> depends;  // name -> dependency names
        std::set<std::string> failing;                            // loads of these fail
        std::map<std::string, int> outcome;                       // 0 running, 1 done, 2 failed
        std::vector<std::string> started;                         // asynchronous starts, in order
        std::vector<std::string> syncLoads;                       // synchronous loads, in order
        int alive = 0;                                            // objects not yet freed
    };
    static Script& Get() {
        static Script s_Script;
        return s_Script;
    }
    static void Register() {
        Get() = Script();
        Halvern::ResFactory::RegisterResCreate(kPrefix, [](const std::string& name) {
            auto res = std::make_unique<FakeRes>();
            res->SetName(name);
            res->m_Depends = Get().depends[name];
            return std::unique_ptr<Halvern::IRes>(std::move(res));
        });
    }
    static void Unregister() { Halvern::ResFactory::UnRegisterResCreate(kPrefix); }
    // Ends the running load of that name (on the manager's next task pass).
    static void Finish(const std::string& name, bool success = true) { Get().outcome[name] = success ? 1 : 2; }

    FakeRes() { ++Get().alive; }
    ~FakeRes() override { --Get().alive; }

    [[nodiscard]] const std::vector<std::string>& GetDependResList() const override { return m_Depends; }

    bool LoadSync() override {
        if (!CheckLoadAble()) return false;
        Get().syncLoads.push_back(name());
        SetResState(Halvern::eResState::kLoading);
        return Settle(!Get().failing.contains(name()));
    }
    void LoadAsync() override {
        if (!CheckLoadAble()) return;
        SetResState(Halvern::eResState::kLoading);
        Halvern::ResMgr::S()->PostFrameTask(this);
    }
    Engine::Coroutine StartFrameTask(Halvern::Run<> finishCallback) override {
        const std::string self = name();
        Get().started.push_back(self);
        if (refCount() <= 0) {  // nobody wants it any more, as the real kinds check
            FailTask(finishCallback);
            co_return;
        }
        Get().outcome[self] = 0;
        Engine::WaitUntil untilFinished([self] { return Get().outcome[self] != 0; });  // named: see InternalRes
        co_await untilFinished;
        Settle(Get().outcome[self] == 1 && !Get().failing.contains(self));
        Halvern::ERunner::Run(finishCallback);
    }

protected:
    void OnReleaseRes() override { SetAsset(nullptr); }

private:
    bool Settle(bool success) {
        if (!success) {
            OnResLoadFaild();
            return false;
        }
        SetAsset(std::make_shared<const Engine::TextAsset>(name(), "fake"));
        SetResState(Halvern::eResState::kReady);
        return true;
    }

    std::vector<std::string> m_Depends;
};

// The resource fixture with the fake kind registered under "Fake:".
class FakeResTest : public ResTest {
protected:
    void SetUp() override {
        ResTest::SetUp();
        FakeRes::Register();
    }
    void TearDown() override {
        ResTest::TearDown();
        FakeRes::Unregister();
    }
};

}  // namespace ResTesting

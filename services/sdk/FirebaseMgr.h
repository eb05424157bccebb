#pragma once

#include "framework/core/TComponentSingleton.h"
#include "framework/core/TComponentSingletonAttribute.h"
#include "services/config/ISDKAdapter.h"
#include "services/sdk/IFirebaseAdapter.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Halvern {

namespace Firebase {
class FirebaseApp;
enum class DependencyStatus;
}  // namespace Firebase

// The remote-configuration service on "[SDK]/FirebaseMgr": checks the platform, sets the
// built-in defaults of the remote thresholds, fetches them, hands them to the two milestone
// managers and sends SDKEventID::OnFirebaseRemoteFinish, once per launch. A fetch that
// fails or never ends still hands over the values at hand (defaults, or those activated at
// an earlier launch) and sends the event, after at most kFetchWaitSeconds. The platform
// answers on its own threads; everything of this manager runs on the main thread.
class FirebaseMgr : public TComponentSingleton<FirebaseMgr>, public IFirebaseAdapter, public ISDKAdapter {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kFirebaseMgr;
    // How long a fetch may stay unanswered (real time) before the values at hand are used.
    static constexpr float kFetchWaitSeconds = 10.f;

    // The remote keys and their defaults, in the order the defaults are given.
    [[nodiscard]] static const std::vector<std::pair<std::string, std::string>>& RemoteDefaults();
    // The keys handed to TaichiMgr::Init25 (Top50 first) and to GgMgr::Init, in order.
    [[nodiscard]] static const std::vector<std::string>& TaichiKeys();
    [[nodiscard]] static const std::vector<std::string>& GgKeys();

    // --- start-up
    // Makes the platform bridge and starts the platform check; a second call does nothing.
    void Init();
    [[nodiscard]] bool isRemoteFinished() const { return m_IsRemoteFinished; }

    // --- IFirebaseAdapter: the attribution SDK delivered its install data
    void AfInitSuccessEvent() override;

    // --- ISDKAdapter
    [[nodiscard]] int GetPriorityScore() const override { return 0; }
    // Not supported: throws NotSupportedException.
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig& adapterConfig) override;

    // --- the service's analytics
    void CustomEvent(const std::string& name);
    void CustomEvent(const std::string& name, const std::string& key, double value);
    void CustomEvent(const std::string& name, const std::string& key, int value);
    void CustomEvent(const std::string& name, const std::string& key, const std::string& value);
    void CustomEventWithStruct(const std::string& name, const std::map<std::string, std::string>& parameters);
    // The value with the currency "USD".
    void CustomEventWithTaichi(const std::string& name, double value);

protected:
    void OnDestroy() override;

private:
    void OnDependencyChecked(Firebase::DependencyStatus status);
    void SetDefaults();
    void Fetch();
    void OnFetchComplete();
    void OnFetchWaitOver(int tick);
    // Hands the values to both milestone managers and sends the remote-finish event; once.
    void FinishRemoteStep();

    Firebase::FirebaseApp* m_App = nullptr;  // the platform's application once the check passed
    std::unique_ptr<IFirebaseAdapter> m_Adapter;  // the platform bridge, made by Init
    bool m_IsInit = false;
    bool m_IsRemoteFinished = false;
    int m_FetchWaitTimer = -1;
};

}  // namespace Halvern

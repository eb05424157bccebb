/*
 * Looks up a revenue ratio by the name of the system language. The lists of languages per ratio
 * are turned round into one map from language to ratio, filled at singleton start.
 */
#include "services/app/UtilityMgr.h"

#include "engine/base/Value.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemLanguage.h"
#include "framework/core/CustomVibration.h"
#include "services/analytics/DataAnalysisDefine.h"

namespace Halvern {

void UtilityMgr::OnSingletonInit() { FillRatios(); }

void UtilityMgr::FillRatios() {
    for (const auto& [ratio, languages] : DataAnalysisDefine::countryRatioDic()) {
        // The first list naming a language wins.
        for (const std::string& language : languages) ratioDic.emplace(language, ratio);
    }
}

void UtilityMgr::Vibrate() { CustomVibration::Vibrate(); }

float UtilityMgr::getRatio() {
    // Fills the map on demand when it is still empty, so the lookup does not depend on the start
    // hook having run.
    if (ratioDic.empty()) FillRatios();
    const std::string name = Engine::SystemLanguageName(Engine::Application::GetSystemLanguage());
    if (const auto found = ratioDic.find(name); found != ratioDic.end()) {
        Log::i("lang ==>" + name + "ratio ==>" + Engine::Value(found->second).ToString());
        return found->second;
    }
    Log::i("nodic lang ==>" + name + "ratio ==>" + Engine::Value(kDefaultRatio).ToString());
    return kDefaultRatio;
}

}  // namespace Halvern

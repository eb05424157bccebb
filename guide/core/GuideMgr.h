#pragma once

#include "engine/base/TypeName.h"
#include "framework/core/TComponentSingleton.h"
#include "framework/core/TComponentSingletonAttribute.h"
#include "guide/core/AbstractGuideCommand.h"
#include "guide/core/GuideCommandFactory.h"
#include "guide/core/GuideTriggerFactory.h"
#include "guide/core/IRuntimeParam.h"
#include "guide/core/ITrigger.h"
#include "guide/core/RuntimeParamFactory.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Halvern {

class Guide;
class GuideStep;
class TDGuide;

// Decides which tutorial guide runs: tracks every unfinished guide from the "guide" table,
// holds back those whose required guide is unfinished, and keeps progress in the key-value
// record ("guide_{0}": finished, "guidekey_{0}": the last key step reached). Re-entrant: a
// trigger may report inside its Start and a command may finish its step and guide inside
// its Start; lists are walked from the end with their counts read before every entry, and
// a guide that leaves the tracking list is kept until the next frame. A component on
// "[Game]/GuideMgr" for the whole run; main thread only.
class GuideMgr : public TComponentSingleton<GuideMgr> {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kGuideMgr;  // "[Game]/GuideMgr"

    GuideMgr();
    ~GuideMgr() override;

    // --- tracking
    // Tracks every guide of the table that is not finished; call once.
    void StartGuideTrack();
    void AddTrackingGuide(std::unique_ptr<Guide> guide);
    // A guide ran to its end (or had nothing to run): recorded, and the guides waiting for it released.
    void FinishGuide(Guide& guide);
    void ReCheckUnTrackGuide();
    [[nodiscard]] const std::vector<std::unique_ptr<Guide>>& trackingGuides() const { return m_TrackingGuideList; }
    [[nodiscard]] Guide* FindTrackingGuide(int guideID) const;
    [[nodiscard]] std::vector<int> unTrackingGuideIDs() const;

    // --- progress in the key-value record
    [[nodiscard]] static bool IsGuideFinish(int guideID);
    // The stored key step when above 0; else the guide's first step id minus 1; -1 without steps.
    [[nodiscard]] static int GetGuideLastStep(int guideID);
    static void SaveFinishGuideID(int guideID);
    // Stores the highest key step at or below a finished step (Algorithms of the guide record).
    static void FinishStep(const GuideStep& step);
    [[nodiscard]] static std::string GetGuideKey(int guideID);
    [[nodiscard]] static std::string GetLastKeyStepKey(int guideID);

    // --- registries: a class under its own short name
    template <class T>
    static void RegisterGuideCommand() {
        static_assert(std::is_base_of_v<AbstractGuideCommand, T>);
        GuideCommandFactory::S().RegisterCreator(Engine::TypeName<T>(), [] { return std::make_unique<T>(); });
    }
    template <class T>
    static void RegisterGuideTrigger() {
        static_assert(std::is_base_of_v<ITrigger, T>);
        GuideTriggerFactory::S().RegisterCreator(Engine::TypeName<T>(), [] { return std::make_unique<T>(); });
    }
    template <class T>
    static void RegisterRuntimeParam() {
        static_assert(std::is_base_of_v<IRuntimeParam, T>);
        RuntimeParamFactory::S().RegisterCreator(Engine::TypeName<T>(),
                                                 [] { return std::shared_ptr<IRuntimeParam>(std::make_shared<T>()); });
    }

    // The framework's own classes join the three registries, once per process (the first
    // manager does it; tools that read the tables without a manager call it themselves).
    static void RegisterFrameworkClasses();

    void OnSingletonInit() override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static void InitGuideCommandFactory();
    static void InitGuideTriggerFactory();
    static void InitRuntimeParamFactory();
    // Takes the guide off the tracking list; it is kept until the next frame.
    void RemoveTracking(const Guide* guide);
    void RemoveUnTracking(const TDGuide* row);
    // Puts the guide on the tracking list and starts it; false (recorded finished, taken off) when it cannot run.
    bool TrackNewGuide(std::unique_ptr<Guide> guide);

    std::vector<std::unique_ptr<Guide>> m_TrackingGuideList;  // tracked or running
    std::vector<const TDGuide*> m_UnTrackingGuide;            // rows waiting for their required guide
    std::vector<std::unique_ptr<Guide>> m_RetiredGuides;      // left the list this frame; may still be on the call stack
};

}  // namespace Halvern

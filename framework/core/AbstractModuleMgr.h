#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/TypeName.h"
#include "framework/core/AbstractActor.h"
#include "framework/core/IModule.h"

namespace Halvern {

// An actor that also files every hosted module under its short class name, for look-up by
// name ("TableModule"). A module leaves the map when it leaves the actor. Main thread only.
class AbstractModuleMgr : public AbstractActor {
public:
    // The hosted module filed under that short class name, or nullptr.
    [[nodiscard]] IModule* GetModule(const std::string& name) const;
    template <class T>
    [[nodiscard]] T* GetModule() const {
        return dynamic_cast<T*>(GetModule(Engine::TypeName<T>()));
    }

protected:
    // Called once a module has been filed.
    virtual void OnModuleRegister(IModule* /*module*/) {}

    void OnAddCom(ICom* com) final;

private:
    void UnfileCom(const ICom* com) final;

    struct Filed {
        IModule* module = nullptr;
        const ICom* com = nullptr;  // the same object as hosted, compared on removal
    };
    std::unordered_map<std::string, Filed> m_ModuleMgrMap;  // short class name -> first module filed
};

}  // namespace Halvern

/*
 * Resolves a node in stages: the finder's node, the named component on it, then the named
 * operation, which is called with the text arguments and returns the result. A stage that fails
 * gives null. FindNode and OnStart share this path, but only FindNode keeps the result in
 * m_Result.
 */
#include "guide/core/ComponentFuncCall.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ComponentType.h"
#include "engine/base/Format.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/Log.h"
#include "guide/core/GuideNodeOperations.h"
#include "guide/core/UINodeFinder.h"

#include <exception>

namespace Halvern {

std::string ComponentFuncCall::ToString() const { return Engine::Format("Panel:{0},UI:{1}", m_TypeName, m_FuncName); }

void ComponentFuncCall::SetParam(const GuideArgs& args) {
    // With fewer than three items the earlier settings stay untouched.
    if (GuideArg::Count(args) < 3) return;
    m_Finder = GuideArg::As<UINodeFinder>(args, 0);
    m_TypeName = std::string(GuideArg::TextOr(args, 1));
    m_FuncName = std::string(GuideArg::TextOr(args, 2));
    // Items from index 3 on replace the old arguments; with exactly three items the old ones are
    // kept.
    if (args->size() > 3) {
        m_FuncParam.clear();
        for (std::size_t i = 3; i < args->size(); ++i) m_FuncParam.emplace_back(GuideArg::TextOr(args, i));
    }
}

Engine::Transform* ComponentFuncCall::FindNode(bool flag) {
    (void)flag;
    m_Result = FindNodeInner();
    return m_Result.Get();
}

void ComponentFuncCall::OnStart() { (void)FindNodeInner(); }

Engine::Transform* ComponentFuncCall::FindNodeInner() const {
    Engine::Transform* node = m_Finder ? m_Finder->FindNode(true) : nullptr;
    if (!node) return nullptr;
    const Engine::ComponentType* type = Engine::ComponentRegistry::Get().Find(m_TypeName);
    if (!type) {
        Log::e("Not Find Type Class:{0}", m_TypeName);
        return nullptr;
    }
    Engine::Component* component = nullptr;
    Engine::GameObject* go = node->GetGameObject();
    for (int i = 0; i < go->GetComponentCount() && !component; ++i) {
        Engine::Component* candidate = go->GetComponentAt(i);
        // The dynamic type must match exactly, so a component of a class derived from the named
        // one is passed over. The first match wins.
        if (typeid(*candidate) == type->GetTypeInfo()) component = candidate;
    }
    if (!component) {
        Log::e("Not Find Componment:{0}", m_TypeName);
        return nullptr;
    }
    const GuideNodeOperations::Operation* operation = GuideNodeOperations::Find(m_TypeName, m_FuncName);
    if (!operation) {
        Log::e("Not Find Method Info:{0}", m_FuncName);
        return nullptr;
    }
    // An operation that throws is logged and counts as no node found, so a standard exception does
    // not reach the guide step.
    try {
        return (*operation)(*component, m_FuncParam);
    } catch (const std::exception& error) {
        Log::e(error, Engine::Format("ComponentFuncCall {0}.{1}", m_TypeName, m_FuncName));
        return nullptr;
    }
}

}  // namespace Halvern

#pragma once

#include <memory>

namespace Halvern {

// Tells whoever watches an object whether it is still there: the object keeps a LifeToken
// as a member (it dies with the object), code that calls out of the object or holds a handle
// to it keeps a LifeWatch. The one form of "did my object survive that call" in the framework
// (engine scene objects have their own, Engine::Ref). Main thread only.
class LifeWatch {
public:
    LifeWatch() = default;

    // False once the watched object is gone (or its token renewed), and for an empty watch.
    [[nodiscard]] bool IsAlive() const { return !m_Life.expired(); }
    explicit operator bool() const { return IsAlive(); }

private:
    friend class LifeToken;
    explicit LifeWatch(std::weak_ptr<const int> life) : m_Life(std::move(life)) {}

    std::weak_ptr<const int> m_Life;
};

class LifeToken {
public:
    LifeToken() : m_Life(std::make_shared<const int>(0)) {}
    // A copied object is another object: it gets a life of its own.
    LifeToken(const LifeToken&) : LifeToken() {}
    LifeToken& operator=(const LifeToken&) { return *this; }

    [[nodiscard]] LifeWatch Watch() const { return LifeWatch(m_Life); }
    // Every watch taken so far reads dead (a pooled object handed out again).
    void Renew() { m_Life = std::make_shared<const int>(0); }

private:
    std::shared_ptr<const int> m_Life;
};

}  // namespace Halvern

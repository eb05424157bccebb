#pragma once

namespace Halvern {

// Contract of every object an ObjectPool<T> hands out and takes back. The pool
// resets the object whenever it takes it back and keeps the flag set while the
// object sits in its cache.
class ICacheAble {
public:
    virtual ~ICacheAble() = default;

    // Back to the neutral state; called by the pool on every take-back, also when the
    // object is then dropped because the cache is full.
    virtual void OnCacheReset() = 0;
    // True while the object sits in a pool's cache.
    [[nodiscard]] virtual bool cacheFlag() const = 0;
    virtual void SetCacheFlag(bool flag) = 0;
};

}  // namespace Halvern

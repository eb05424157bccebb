#pragma once

namespace Halvern {

// The release pattern of loaders, battle entities, roles and skills: Dispose() lets go of
// other objects (DisposeGC) and of native resources (DisposeNGC), once. An object that is
// dropped without Dispose() releases only its native resources: a class that overrides
// DisposeNGC calls Finalize() from its own destructor, since a base destructor can no
// longer reach the overrides. Owned by whoever made it; one thread at a time.
class DisposableObject {
public:
    DisposableObject() = default;
    DisposableObject(const DisposableObject&) = delete;
    DisposableObject& operator=(const DisposableObject&) = delete;
    virtual ~DisposableObject() = default;

    // Releases everything once; later calls do nothing. The object is then left out of
    // finalisation.
    virtual void Dispose();
    // The end of an object that was never disposed: DisposeNGC only.
    virtual void Finalize();
    [[nodiscard]] bool IsDisposed() const { return m_Disposed; }

protected:
    // disposing: called from Dispose() (release other objects too) rather than on finalisation.
    void Dispose(bool disposing);
    virtual void DisposeGC() {}   // let go of other objects
    virtual void DisposeNGC() {}  // free native resources

private:
    bool m_Disposed = false;
};

}  // namespace Halvern

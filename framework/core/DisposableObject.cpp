#include "framework/core/DisposableObject.h"

namespace Halvern {

void DisposableObject::Dispose() { Dispose(true); }

void DisposableObject::Finalize() { Dispose(false); }

void DisposableObject::Dispose(bool disposing) {
    if (m_Disposed) return;
    // Marked first: a release hook that ends up disposing the object again does nothing.
    m_Disposed = true;
    if (disposing) DisposeGC();
    DisposeNGC();
}

}  // namespace Halvern

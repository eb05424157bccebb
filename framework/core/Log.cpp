#include "framework/core/Log.h"

// Log is Engine::Log under the framework's level names; nothing of its own to define.

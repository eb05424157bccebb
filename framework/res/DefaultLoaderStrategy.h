#pragma once

#include "framework/res/IResLoaderStrategy.h"

namespace Halvern {

// The strategy of every loader that is given none: all hooks do nothing.
class DefaultLoaderStrategy final : public AbstractResLoaderStrategy {};

}  // namespace Halvern

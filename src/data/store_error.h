#pragma once

#include "core/failure.h"

namespace tarvelo {

/// Whatever the store could not do.
class StoreError : public Failure {
public:
    using Failure::Failure;
};

} // namespace tarvelo

#pragma once

#include "core/failure.h"

namespace tarvelo {

/// Whatever the store could not do.
class StoreError : public Failure {
public:
    using Failure::Failure;
};

/// The user stopped waiting for a busy store, which nothing else can mend: not a failure, nothing to tell.
class WaitAbandoned : public std::exception {
public:
    const char* what() const noexcept override { return "waiting for the data was given up"; }
};

/// The user gave up a wait whose way out is leaving the program: at the exit, before the next login, or to
/// be counted again among the connected workstations after packing, since a workstation that is not could
/// have another pack beside it. The program ends.
class LeftTheShop : public std::exception {
public:
    const char* what() const noexcept override { return "waiting to rejoin the shop was given up"; }
};

} // namespace tarvelo

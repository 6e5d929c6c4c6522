#include "support/fiber.h"

#include <windows.h>

namespace tarvelo {
namespace {

/// A thread must itself be a fiber before it can switch to one. A thread that some other code made a fiber
/// stays one; one that only our fibers needed turns back into a plain thread when the last of them goes.
struct ThreadAsFiber {
    int fibers = 0;
    bool convertedHere = false;
};
thread_local ThreadAsFiber thisThread;

// GCC 12 takes the read of the thread's block at a fixed address, in GetCurrentFiber, for one past an array.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
void* currentFiber()
{
    if (!IsThreadAFiber()) {
        if (!ConvertThreadToFiber(nullptr))
            std::terminate();
        thisThread.convertedHere = true;
    }
    return GetCurrentFiber();
}
#pragma GCC diagnostic pop

} // namespace

struct Fiber::Context {
    static void WINAPI enter(void* fiber);

    void* own = nullptr;
    void* caller = nullptr;
};

Fiber::Fiber(std::function<void()> body) : m_body(std::move(body)), m_context(std::make_unique<Context>())
{
    // The stack is reserved whole and committed as it grows, as the program's own is.
    m_context->own = CreateFiberEx(0, StackSize, 0, &Context::enter, this);
    if (!m_context->own)
        throw std::bad_alloc();
    ++thisThread.fibers;
}

Fiber::~Fiber()
{
    DeleteFiber(m_context->own);
    if (--thisThread.fibers == 0 && std::exchange(thisThread.convertedHere, false))
        ConvertFiberToThread();
}

void Fiber::switchIn()
{
    m_context->caller = currentFiber();
    SwitchToFiber(m_context->own);
}

void Fiber::switchOut()
{
    SwitchToFiber(m_context->caller);
}

void WINAPI Fiber::Context::enter(void* fiber)
{
    auto& self = *static_cast<Fiber*>(fiber);
    self.runBody();
    // Returning would end the thread; a finished fiber is never switched to again.
    for (;;)
        self.switchOut();
}

} // namespace tarvelo

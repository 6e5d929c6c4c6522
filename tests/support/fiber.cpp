#include "support/fiber.h"

#include <cstdint>

// AddressSanitizer must be told of every change of stack.
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
constexpr auto leaveStack = __sanitizer_start_switch_fiber;
constexpr auto enterStack = __sanitizer_finish_switch_fiber;
#else
constexpr auto leaveStack = [](void**, const void*, size_t) {};
constexpr auto enterStack = [](void*, const void**, size_t*) {};
#endif

namespace tarvelo {
namespace {

constexpr size_t StackSize = size_t(8) << 20;

/// swapcontext, but without the sanitizer's wrapper, which warns and wipes what it knows of the stack.
[[gnu::noinline]] void swap(ucontext_t& from, const ucontext_t& to)
{
    volatile bool back = false;
    getcontext(&from);
    if (!back) {
        back = true;
        setcontext(&to);
    }
}

} // namespace

Fiber::Fiber(std::function<void()> body) : m_body(std::move(body)), m_memory(new char[StackSize])
{
    getcontext(&m_own);
    m_own.uc_stack = {.ss_sp = m_memory.get(), .ss_size = StackSize};
    // makecontext passes only int arguments.
    const auto address = uint64_t(reinterpret_cast<uintptr_t>(this));
    makecontext(&m_own, reinterpret_cast<void (*)()>(&Fiber::enter), 2, unsigned(address >> 32),
                unsigned(address));
}

void Fiber::resume()
{
    void* saved = nullptr;
    leaveStack(&saved, m_memory.get(), StackSize);
    swap(m_caller, m_own);
    enterStack(saved, nullptr, nullptr);
}

void Fiber::yield()
{
    void* saved = nullptr;
    leaveStack(m_finished ? nullptr : &saved, m_callerStack.bottom, m_callerStack.size);
    swap(m_own, m_caller);
    enterStack(saved, &m_callerStack.bottom, &m_callerStack.size);
}

void Fiber::enter(unsigned high, unsigned low)
{
    auto* fiber = reinterpret_cast<Fiber*>(uintptr_t(uint64_t(high) << 32 | low));
    enterStack(nullptr, &fiber->m_callerStack.bottom, &fiber->m_callerStack.size);
    fiber->m_body();
    fiber->m_finished = true;
    fiber->yield();
}

} // namespace tarvelo

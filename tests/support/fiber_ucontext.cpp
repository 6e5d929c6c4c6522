#include "support/fiber.h"

#include <cstdint>

#include <ucontext.h>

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

struct Fiber::Context {
    static void enter(unsigned high, unsigned low);

    std::unique_ptr<char[]> memory{new char[StackSize]};
    const void* callerBottom = nullptr;
    size_t callerSize = 0;
    ucontext_t own{};
    ucontext_t caller{};
};

Fiber::Fiber(std::function<void()> body) : m_body(std::move(body)), m_context(std::make_unique<Context>())
{
    ucontext_t& own = m_context->own;
    getcontext(&own);
    own.uc_stack = {.ss_sp = m_context->memory.get(), .ss_size = StackSize};
    // makecontext passes only int arguments.
    const auto address = uint64_t(reinterpret_cast<uintptr_t>(this));
    makecontext(&own, reinterpret_cast<void (*)()>(&Context::enter), 2, unsigned(address >> 32),
                unsigned(address));
}

Fiber::~Fiber() = default;

void Fiber::switchIn()
{
    void* saved = nullptr;
    leaveStack(&saved, m_context->memory.get(), StackSize);
    swap(m_context->caller, m_context->own);
    enterStack(saved, nullptr, nullptr);
}

void Fiber::switchOut()
{
    Context& context = *m_context;
    void* saved = nullptr;
    leaveStack(m_finished ? nullptr : &saved, context.callerBottom, context.callerSize);
    swap(context.own, context.caller);
    enterStack(saved, &context.callerBottom, &context.callerSize);
}

void Fiber::Context::enter(unsigned high, unsigned low)
{
    auto* fiber = reinterpret_cast<Fiber*>(uintptr_t(uint64_t(high) << 32 | low));
    enterStack(nullptr, &fiber->m_context->callerBottom, &fiber->m_context->callerSize);
    fiber->runBody();
    fiber->switchOut();
}

} // namespace tarvelo

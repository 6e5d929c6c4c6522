#pragma once

#include <functional>
#include <memory>

#include <ucontext.h>

namespace tarvelo {

/// A function with a stack of its own that takes turns with its caller on the same thread.
class Fiber {
public:
    explicit Fiber(std::function<void()> body);

    /// Runs the body until it yields or ends.
    void resume();
    /// Called by the body: hands the turn back.
    void yield();
    bool isFinished() const { return m_finished; }

private:
    struct Stack {
        const void* bottom = nullptr;
        size_t size = 0;
    };

    static void enter(unsigned high, unsigned low);

    std::function<void()> m_body;
    std::unique_ptr<char[]> m_memory;
    Stack m_callerStack;
    ucontext_t m_own{};
    ucontext_t m_caller{};
    bool m_finished = false;
};

} // namespace tarvelo

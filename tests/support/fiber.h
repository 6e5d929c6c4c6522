#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tarvelo {

/// A function with a stack of its own that takes turns with its caller on the same thread.
class Fiber {
public:
    explicit Fiber(std::function<void()> body);
    ~Fiber();
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;

    /// Runs the body until it yields or ends. What the body throws is thrown here, on the caller's stack,
    /// and ends the body.
    void resume();
    /// Called by the body: hands the turn back.
    void yield();
    bool isFinished() const { return m_finished; }

    /// Each fiber's stack; the program's deepest nesting of dialogs and event loops fits with room to spare.
    static constexpr size_t StackSize = size_t(8) << 20;

private:
    /// What each system needs to switch stacks: ucontext on POSIX, the system's own fibers on Windows.
    struct Context;

    /// The first thing that runs on the fiber's own stack. Exceptions cannot unwind past the bottom of a
    /// stack, so none leaves here.
    void runBody() noexcept;
    void switchIn();
    void switchOut();

    std::function<void()> m_body;
    std::unique_ptr<Context> m_context;
    std::exception_ptr m_escaped;
    bool m_finished = false;
};

} // namespace tarvelo

#include "support/fiber.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace tarvelo {
namespace {

/// Uses about `bytes` of stack, so that a fiber whose stack were too small would crash.
[[gnu::noinline]] int deep(size_t bytes)
{
    volatile char frame[16 << 10];
    frame[0] = char(bytes);
    return bytes <= sizeof frame ? frame[0] : deep(bytes - sizeof frame) + frame[0];
}

} // namespace

TEST(Fiber, TakesTurnsWithItsCallerOnADeepStackAndHandsBackWhatItThrows)
{
    std::vector<std::string> turns;
    Fiber* self = nullptr;
    Fiber fiber([&] {
        turns.push_back("first");
        self->yield();
        deep(Fiber::StackSize / 2);
        // Thrown and caught on the fiber's own stack.
        try {
            throw std::runtime_error("inside");
        } catch (const std::runtime_error& error) {
            turns.push_back(error.what());
        }
        self->yield();
        throw std::logic_error("escaped");
    });
    self = &fiber;

    fiber.resume();
    EXPECT_THAT(turns, testing::ElementsAre("first"));
    fiber.resume();
    EXPECT_THAT(turns, testing::ElementsAre("first", "inside"));
    EXPECT_FALSE(fiber.isFinished());
    EXPECT_THROW(fiber.resume(), std::logic_error);
    EXPECT_TRUE(fiber.isFinished());
    fiber.resume();
}

TEST(Fiber, AFiberResumesAnotherThatYieldsBackToIt)
{
    std::string order;
    Fiber* inner = nullptr;
    Fiber outer([&] {
        order += 'a';
        inner->resume();
        order += 'c';
    });
    Fiber innerFiber([&] {
        order += 'b';
        inner->yield();
        order += 'd';
    });
    inner = &innerFiber;

    outer.resume();
    EXPECT_EQ(order, "abc");
    EXPECT_TRUE(outer.isFinished());
    EXPECT_FALSE(innerFiber.isFinished());
    innerFiber.resume();
    EXPECT_EQ(order, "abcd");
    EXPECT_TRUE(innerFiber.isFinished());
}

} // namespace tarvelo

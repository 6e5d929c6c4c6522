#include "support/fiber.h"

namespace tarvelo {

void Fiber::resume()
{
    if (m_finished)
        return;
    switchIn();
    if (m_escaped)
        std::rethrow_exception(std::exchange(m_escaped, nullptr));
}

void Fiber::yield()
{
    switchOut();
}

void Fiber::runBody() noexcept
{
    try {
        m_body();
    } catch (...) {
        m_escaped = std::current_exception();
    }
    m_finished = true;
}

} // namespace tarvelo

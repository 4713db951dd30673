#include "support/driver/Fiber.h"

#include <stdexcept>

#include <windows.h>

namespace duzo {
namespace {

constexpr SIZE_T kStackSize = 8 << 20;

} // namespace

struct Fiber::Stacks {
    static void WINAPI Enter(void* fiber);

    void* inside = nullptr;
    void* outside = nullptr;
};

Fiber::Fiber(std::function<void()> body) : mBody(std::move(body)), mStacks(std::make_unique<Stacks>())
{
    // Only a fiber can switch to another, so the thread becomes one first; it stays one.
    if (!IsThreadAFiber() && !ConvertThreadToFiberEx(nullptr, FIBER_FLAG_FLOAT_SWITCH))
        throw std::runtime_error("The thread could not become a fiber");
    mStacks->inside = CreateFiberEx(0, kStackSize, FIBER_FLAG_FLOAT_SWITCH, Stacks::Enter, this);
    if (!mStacks->inside)
        throw std::runtime_error("No fiber could be made");
}

Fiber::~Fiber()
{
    DeleteFiber(mStacks->inside);
}

void Fiber::Resume()
{
    mStacks->outside = GetCurrentFiber();
    SwitchToFiber(mStacks->inside);
}

void WINAPI Fiber::Stacks::Enter(void* parameter)
{
    Fiber& fiber = *static_cast<Fiber*>(parameter);
    fiber.mBody();
    fiber.Leave(true);
}

// A fiber's function must never return, for that would end the thread; one that has ended is never resumed.
void Fiber::Leave(bool)
{
    SwitchToFiber(mStacks->outside);
}

} // namespace duzo

#include "support/driver/Fiber.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace duzo {
namespace {

constexpr std::size_t kStackSize = 8 << 20;

Fiber* starting = nullptr;

// The address sanitizer must be told of every change of stack.
#ifdef __SANITIZE_ADDRESS__
constexpr auto BeginSwitch = __sanitizer_start_switch_fiber;
constexpr auto EndSwitch = __sanitizer_finish_switch_fiber;
#else
void BeginSwitch(void**, const void*, std::size_t) {}
void EndSwitch(void*, const void**, std::size_t*) {}
#endif

// In place of swapcontext, which the sanitizer intercepts only to warn about it.
[[gnu::noinline]] void Switch(ucontext_t& from, const ucontext_t& to)
{
    volatile bool isBack = false;
    getcontext(&from);
    if (!isBack) {
        isBack = true;
        setcontext(&to);
    }
}

} // namespace

Fiber::Fiber(std::function<void()> body)
    : mBody(std::move(body)), mStack(std::make_unique_for_overwrite<char[]>(kStackSize))
{
    getcontext(&mInside);
    mInside.uc_stack.ss_sp = mStack.get();
    mInside.uc_stack.ss_size = kStackSize;
    makecontext(&mInside, Enter, 0);
}

void Fiber::Resume()
{
    starting = this;
    void* state = nullptr;
    BeginSwitch(&state, mStack.get(), kStackSize);
    Switch(mOutside, mInside);
    EndSwitch(state, nullptr, nullptr);
}

void Fiber::Enter()
{
    Fiber& fiber = *starting;
    EndSwitch(nullptr, &fiber.mOutsideStack, &fiber.mOutsideStackSize);
    fiber.mBody();
    fiber.Leave(true);
}

void Fiber::Leave(bool forGood)
{
    void* state = nullptr;
    BeginSwitch(forGood ? nullptr : &state, mOutsideStack, mOutsideStackSize);
    Switch(mInside, mOutside);
    EndSwitch(state, &mOutsideStack, &mOutsideStackSize);
}

} // namespace duzo

#include "support/driver/Fiber.h"

#include <ucontext.h>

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

struct Fiber::Stacks {
    static void Enter();

    std::unique_ptr<char[]> stack = std::make_unique_for_overwrite<char[]>(kStackSize);
    ucontext_t inside{};
    ucontext_t outside{};
    const void* outsideStack = nullptr;
    std::size_t outsideStackSize = 0;
};

Fiber::Fiber(std::function<void()> body) : mBody(std::move(body)), mStacks(std::make_unique<Stacks>())
{
    getcontext(&mStacks->inside);
    mStacks->inside.uc_stack.ss_sp = mStacks->stack.get();
    mStacks->inside.uc_stack.ss_size = kStackSize;
    makecontext(&mStacks->inside, Stacks::Enter, 0);
}

Fiber::~Fiber() = default;

void Fiber::Resume()
{
    starting = this;
    void* state = nullptr;
    BeginSwitch(&state, mStacks->stack.get(), kStackSize);
    Switch(mStacks->outside, mStacks->inside);
    EndSwitch(state, nullptr, nullptr);
}

void Fiber::Stacks::Enter()
{
    Fiber& fiber = *starting;
    EndSwitch(nullptr, &fiber.mStacks->outsideStack, &fiber.mStacks->outsideStackSize);
    fiber.mBody();
    fiber.Leave(true);
}

void Fiber::Leave(bool forGood)
{
    void* state = nullptr;
    BeginSwitch(forGood ? nullptr : &state, mStacks->outsideStack, mStacks->outsideStackSize);
    Switch(mStacks->inside, mStacks->outside);
    EndSwitch(state, &mStacks->outsideStack, &mStacks->outsideStackSize);
}

} // namespace duzo

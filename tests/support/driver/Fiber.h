#pragma once

#include <functional>
#include <memory>

#include <ucontext.h>

namespace duzo {

/// A second stack on the same thread. The program runs on it, so that a test can carry on, line by line,
/// while a handler is still waiting for its modal window.
class Fiber {
public:
    explicit Fiber(std::function<void()> body);

    /// From outside: runs the body until it pauses or ends.
    void Resume();
    /// From inside: goes back to whoever resumed.
    void Pause() { Leave(false); }

private:
    static void Enter();
    void Leave(bool forGood);

    std::function<void()> mBody;
    std::unique_ptr<char[]> mStack;
    ucontext_t mInside{};
    ucontext_t mOutside{};
    const void* mOutsideStack = nullptr;
    std::size_t mOutsideStackSize = 0;
};

} // namespace duzo

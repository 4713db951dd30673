#pragma once

#include <functional>
#include <memory>

namespace duzo {

/// A second stack on the same thread. The program runs on it, so that a test can carry on, line by line,
/// while a handler is still waiting for its modal window.
class Fiber {
public:
    explicit Fiber(std::function<void()> body);
    ~Fiber();
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;

    /// From outside: runs the body until it pauses or ends.
    void Resume();
    /// From inside: goes back to whoever resumed.
    void Pause() { Leave(false); }

private:
    /// The system's side of both stacks; each system has a source of its own.
    struct Stacks;

    void Leave(bool forGood);

    std::function<void()> mBody;
    std::unique_ptr<Stacks> mStacks;
};

} // namespace duzo

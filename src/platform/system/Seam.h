#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace duzo {

/// Keeps a seam replaced for as long as it lives.
using Replacement = std::shared_ptr<void>;

template <class Signature>
class Seam;

/// A function that reaches outside the program. It is called like any other, and a test can stand in for it.
template <class Result, class... Arguments>
class Seam<Result(Arguments...)> {
public:
    using Function = std::function<Result(Arguments...)>;

    explicit Seam(Function function) : mFunction(std::move(function)) {}

    Result operator()(Arguments... arguments) const
    {
        return mFunction(std::forward<Arguments>(arguments)...);
    }

    [[nodiscard]] Replacement Replace(Function standIn)
    {
        return {this,
                [this, former = std::exchange(mFunction, std::move(standIn))](void*) { mFunction = former; }};
    }

private:
    Function mFunction;
};

} // namespace duzo

#pragma once

#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>

namespace duzo::importing {

/// How far a conversion has come. Each step owns a share of the whole.
class ConversionProgress {
public:
    /// Is told the running step's caption and the whole's percentage, after every row.
    using Listener = std::function<void(const QString& caption, int percent)>;

    explicit ConversionProgress(Listener listener) : mListener(std::move(listener)) {}

    /// `internalLength` is how often the step will call IncrementSubProgress.
    void BeginSubProgress(const QString& message, double estimatedPercentage, std::size_t internalLength)
    {
        mMessage = message;
        mEstimatedPercentage = estimatedPercentage;
        mInternalLength = internalLength;
        Show();
    }

    void IncrementSubProgress()
    {
        mTotal += mEstimatedPercentage / static_cast<double>(mInternalLength);
        Show();
    }

    /// For long work that does not move the bar.
    void Show() const { mListener(mMessage, static_cast<int>(std::nearbyint(std::min(mTotal, 100.0)))); }

private:
    Listener mListener;
    QString mMessage = "Copying...";
    double mEstimatedPercentage = 0;
    std::size_t mInternalLength = 1;
    double mTotal = 0;
};

} // namespace duzo::importing

#pragma once

#include "platform/widgets/Event.h"

#include <optional>

namespace duzo {

/// What every control that holds a value has. A value set by code raises the same events as the user's
/// change would, and only when it changes.
class Input {
public:
    virtual ~Input() = default;

    Event<void()> Change;

    /// Set by every change, the user's or the code's, until ClearFormDataChanged.
    bool DataChanged = false;

    /// Takes in what was typed, before the focus leaves. False when it cannot be read.
    virtual bool FinishEditing() { return true; }

protected:
    explicit Input(const QWidget* self) : Change(self, "Change") {}

    void NoteChange(Origin origin)
    {
        DataChanged = true;
        Change.RaiseFrom(origin);
    }

    /// Changes the Qt control without that being taken for the user's doing.
    template <class Work>
    void Quietly(Work work)
    {
        const bool wasQuiet = std::exchange(mQuiet, true);
        work();
        mQuiet = wasQuiet;
    }
    bool IsQuiet() const { return mQuiet; }

private:
    bool mQuiet = false;
};

/// Whether any input within a window, page or frame carries its changed mark. Option buttons do not count.
bool FormDataChanged(const QWidget* form);
void ClearFormDataChanged(QWidget* form);

/// Which keys can be typed. Editing keys always can.
enum class Keys {
    Any,
    Digits,
    DigitsAndSlash,
    Amount, ///< digits, one decimal point and one minus sign
};

/// Whether a character may be typed into a box that keeps this text.
bool FilterKeyPress(QChar typed, const QString& text, Keys keys);

/// Selects the whole text of a text box or an editable list, and leaves any other control alone.
void SelectAllText(QWidget* control);

/// Colours a field, with one of RowColour.
void SetBackColour(QWidget* control, const QColor& colour);

} // namespace duzo

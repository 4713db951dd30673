#include "platform/widgets/Input.h"

#include "platform/values/Formats.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace duzo {
namespace {

std::vector<Input*> InputsOf(const QWidget* form)
{
    std::vector<Input*> inputs;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (auto* input = dynamic_cast<Input*>(widget))
            inputs.push_back(input);
    }
    return inputs;
}

} // namespace

bool FormDataChanged(const QWidget* form)
{
    return std::ranges::any_of(InputsOf(form), &Input::DataChanged);
}

void ClearFormDataChanged(QWidget* form)
{
    for (Input* input : InputsOf(form))
        input->DataChanged = false;
}

bool FilterKeyPress(QChar typed, const QString& text, Keys keys)
{
    if (keys == Keys::Any || !typed.isPrint() || (typed >= u'0' && typed <= u'9'))
        return true;
    if (keys == Keys::DigitsAndSlash)
        return typed == u'/';
    return keys == Keys::Amount && (typed == u'-' || typed == UserLocale().decimalPoint()) &&
           !text.contains(typed);
}

void SelectAllText(QWidget* control)
{
    const auto* combo = qobject_cast<QComboBox*>(control);
    if (auto* box = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(control))
        box->selectAll();
}

void SetBackColour(QWidget* control, const QColor& colour)
{
    QPalette palette;
    if (colour.isValid())
        palette.setColor(QPalette::Base, colour);
    control->setPalette(palette);
}

} // namespace duzo

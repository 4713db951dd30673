#pragma once

#include "core/PrintChoices.h"
#include "platform/widgets/Controls.h"

namespace duzo {

/// The tick that has documents printed with prices before tax.
class ExcludeTaxBox : public CheckBox {
public:
    /// The name of the tax is added to the caption.
    ExcludeTaxBox(QWidget* parent, const QString& caption, const QString& name = "chkPriceExcludesGST")
        : CheckBox(parent, name, caption + AsCaption(gTaxName))
    {}

    Prices Chosen() const { return IsTicked() ? Prices::ExcludeTax : Prices::IncludeTax; }
};

} // namespace duzo

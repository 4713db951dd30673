#include "core/windows/SuburbLists.h"

#include "platform/widgets/ComboBox.h"

namespace duzo {

void LinkPostCodeToSuburb(ComboBox* suburb, ComboBox* postCode)
{
    suburb->Click.Connect([suburb, postCode] {
        if (suburb->ListIndex())
            postCode->Select(suburb->ListIndex());
    });
}

void LoadSuburbsIntoCombo(ComboBox* suburb, ComboBox* postCode, const std::vector<Locality>& localities)
{
    QStringList suburbs;
    QStringList postCodes;
    for (const Locality& locality : localities) {
        suburbs << locality.suburb;
        postCodes << locality.postCode;
    }
    LoadComboItems(suburb, suburbs);
    LoadComboItems(postCode, postCodes);
}

} // namespace duzo

#pragma once

#include "billing/windows/NoteEditor.h"

namespace duzo::billing {

/// The terms of trade that every invoice carries.
class frmTermsOfTrade : public NoteEditor {
public:
    static void ShowYourself();

private:
    frmTermsOfTrade();

    void Save() override;
};

} // namespace duzo::billing

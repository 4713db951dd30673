#pragma once

#include "clients/windows/frmClients.h"

namespace duzo::clients {

/// A part of the client window. The pages know nothing of each other: they meet through the window.
class ClientPage : public Panel {
protected:
    ClientPage(frmClients& window, const QString& name) : Panel(&window, name), mWindow(window) {}

    /// Runs work that fills fields with what the user did not type, so that it does not count as an edit.
    void WithoutMarking(const std::function<void()>& fill)
    {
        const bool edited = FormDataChanged(this);
        fill();
        if (!edited)
            ClearFormDataChanged(this);
    }

    frmClients& mWindow;
};

} // namespace duzo::clients

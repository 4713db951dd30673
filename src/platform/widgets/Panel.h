#pragma once

#include "platform/widgets/Focus.h"
#include "platform/widgets/Layout.h"

namespace duzo {

/// A piece of a window with controls and handlers of its own, such as a page of the client window.
///
/// A handler is a member function of the panel, or a lambda. A failure in it is reported with the window's
/// name and "<control>_<event>", and the window stays open.
class Panel : public QWidget {
public:
    Panel(QWidget* parent, const QString& name) : QWidget(parent) { setObjectName(name); }

protected:
    void SetContents(const Item& contents) { contents.FillInto(this, {}); }

    /// On(grdJobs->DblClick, &frmJobs::grdJobs_DblClick);
    template <class Result, class... Arguments, class Handler>
    void On(Event<Result(Arguments...)>& event, Handler handler)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            event.Connect([self = OwnerOf(handler), handler](Arguments... arguments) {
                return (self->*handler)(arguments...);
            });
        else
            event.Connect(std::move(handler));
    }

    void OnClick(auto* control, auto handler) { On(control->Click, handler); }
    void OnChange(auto* control, auto handler) { On(control->Change, handler); }
    void OnGotFocus(QWidget* control, auto handler) { On(FocusEventsOf(control).GotFocus, handler); }
    void OnLostFocus(QWidget* control, auto handler) { On(FocusEventsOf(control).LostFocus, handler); }
    /// The handler gives false to keep the focus in the field.
    void OnValidate(QWidget* control, auto handler) { On(FocusEventsOf(control).Validate, handler); }

private:
    template <class Member, class Owner>
    Owner* OwnerOf(Member Owner::*)
    {
        return static_cast<Owner*>(this);
    }
};

} // namespace duzo

#include "core/windows/Navigator.h"

#include "platform/values/Failure.h"

namespace duzo {
namespace {

Navigator* theNavigator = nullptr;

} // namespace

Navigator& Navigate()
{
    if (!theNavigator)
        throw Failure("The program has not been started.");
    return *theNavigator;
}

void SetNavigator(Navigator* navigator)
{
    theNavigator = navigator;
}

} // namespace duzo

/*
 * Answers the root MPRIS interface from the application's name and the service's desktop entry,
 * and hands Raise and Quit to the service's callbacks.
 */
#include "MprisRootAdaptor.h"

#include "MprisService.h"

#include <QCoreApplication>

namespace orvane {

MprisRootAdaptor::MprisRootAdaptor(MprisService* service)
    : QDBusAbstractAdaptor(service), m_service(service) {}

QString MprisRootAdaptor::identity() const {
    return QCoreApplication::applicationName();
}

QString MprisRootAdaptor::desktopEntry() const {
    return MprisService::kDesktopEntry;
}

void MprisRootAdaptor::Raise() {
    m_service->raise();
}

void MprisRootAdaptor::Quit() {
    m_service->quit();
}

}  // namespace orvane

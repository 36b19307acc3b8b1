/*
 * Turns a set of holders into at most one screen-saver inhibit on the session bus. hold and
 * releaseAll change the set and call update, which sends an asynchronous Inhibit through request.
 * answered either records the cookie or portal request and sets m_held, or moves on to the next
 * way. release undoes whichever way succeeded, and giveUp stops further tries until the set
 * empties. m_pending keeps one call in flight, so the set can change while a reply is outstanding.
 */
#include "ScreenSaverInhibitor.h"

#include "shared/utils/AppConstants.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QVariantMap>

namespace orvane {

Q_LOGGING_CATEGORY(lcDesktop, "orvane.desktop")

namespace {

const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kScreenSaverShortPath = QStringLiteral("/ScreenSaver");
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalInhibit = QStringLiteral("org.freedesktop.portal.Inhibit");
const QString kPortalRequest = QStringLiteral("org.freedesktop.portal.Request");
constexpr uint kPortalIdle = 8;  // the portal's flag for "the session going idle"
const QString kReason = QStringLiteral("Playing video");

}  // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QObject* parent) : QObject(parent) {
    // Only a bus the session announces: libdbus would otherwise guess one or launch its own.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        m_connection = QDBusConnection::sessionBus().name();
    // Releasing on aboutToQuit lets the inhibit go when the application quits, not only when this
    // object is destroyed.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &ScreenSaverInhibitor::releaseAll);
}

ScreenSaverInhibitor::ScreenSaverInhibitor(const QString& connectionName, QObject* parent)
    : QObject(parent), m_connection(connectionName) {
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &ScreenSaverInhibitor::releaseAll);
}

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
    if (m_held) release();
}

void ScreenSaverInhibitor::hold(const QObject* holder, bool awake) {
    if (!holder) return;
    if (awake && !m_holders.contains(holder)) {
        m_holders.insert(holder);
        // The raw pointer is only used as a set key here; the object is being destroyed and must
        // not be dereferenced.
        connect(holder, &QObject::destroyed, this, [this, holder] {
            m_holders.remove(holder);
            update();
        });
    } else if (!awake && m_holders.remove(holder)) {
        // Dropping the destroyed hook keeps a later destruction of a released holder from touching
        // the set again.
        disconnect(holder, &QObject::destroyed, this, nullptr);
    }
    update();
}

void ScreenSaverInhibitor::releaseAll() {
    for (const QObject* holder : std::as_const(m_holders))
        disconnect(holder, &QObject::destroyed, this, nullptr);
    m_holders.clear();
    update();
}

void ScreenSaverInhibitor::update() {
    if (!wanted()) {
        // Clearing the give-up flag lets the next holder trigger a fresh attempt through every
        // way.
        m_gaveUp = false;
        // A reply still on its way is released when it arrives.
        if (m_held && !m_pending) release();
        return;
    }
    if (m_held || m_pending || m_gaveUp) return;
    // An empty name means the constructor found no session bus address.
    if (m_connection.isEmpty() || !QDBusConnection(m_connection).isConnected()) {
        giveUp(QStringLiteral("no session bus"));
        return;
    }
    request(ScreenSaver);
}

void ScreenSaverInhibitor::request(int way) {
    QDBusMessage call;
    if (way == Portal) {
        call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalInhibit,
                                              QStringLiteral("Inhibit"));
        // Portal Inhibit takes a parent window handle (empty: none), the flag bits and an options
        // map.
        call << QString() << kPortalIdle << QVariantMap{{QStringLiteral("reason"), kReason}};
    } else {
        call = QDBusMessage::createMethodCall(kScreenSaverService,
                                              way == ScreenSaver ? kScreenSaverPath : kScreenSaverShortPath,
                                              kScreenSaverInterface, QStringLiteral("Inhibit"));
        call << AppConstants::APP_TITLE << kReason;
    }
    // Set before the call so that an update during the round trip neither sends a second Inhibit
    // nor releases too early.
    m_pending = true;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection(m_connection).asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, way](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        answered(way, w->reply());
    });
}

void ScreenSaverInhibitor::answered(int way, const QDBusMessage& reply) {
    m_pending = false;
    const bool ok = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
    if (!ok) {
        // The next way: the other object path of the same service, then the portal. Without the
        // service at all, its other path cannot answer either.
        int next = way + 1;
        // Example: ScreenSaver fails with an access error, so the short path is tried next; had it
        // failed with ServiceUnknown, the short path is skipped and the portal tried. After the
        // portal, next equals WayCount and the attempt ends in giveUp.
        if (way == ScreenSaver && reply.errorName() == QDBusError::errorString(QDBusError::ServiceUnknown))
            next = Portal;
        // A set that emptied during the call gets no further request and no give-up.
        if (next < WayCount && wanted()) {
            request(next);
        } else if (wanted()) {
            giveUp(reply.errorMessage());
        }
        return;
    }
    m_way = way;
    if (way == Portal) {
        // The portal answers with the path of a request object; closing that object ends the
        // inhibit.
        m_request = qvariant_cast<QDBusObjectPath>(reply.arguments().constFirst()).path();
    } else {
        // The ScreenSaver service answers with a cookie that UnInhibit must be given back.
        m_cookie = reply.arguments().constFirst().toUInt();
    }
    m_held = true;
    emit heldChanged(true);
    // Nobody wants it any more (paused while the call was on its way): let go at once.
    if (!wanted()) release();
}

void ScreenSaverInhibitor::release() {
    QDBusMessage call;
    if (m_way == Portal) {
        call = QDBusMessage::createMethodCall(kPortalService, m_request, kPortalRequest,
                                              QStringLiteral("Close"));
    } else {
        call = QDBusMessage::createMethodCall(kScreenSaverService,
                                              m_way == ScreenSaver ? kScreenSaverPath : kScreenSaverShortPath,
                                              kScreenSaverInterface, QStringLiteral("UnInhibit"));
        call << m_cookie;
    }
    // Sent without waiting for the answer; a desktop also drops the inhibit when our name leaves
    // the bus.
    if (!m_connection.isEmpty()) QDBusConnection(m_connection).send(call);
    m_held = false;
    m_request.clear();
    emit heldChanged(false);
}

void ScreenSaverInhibitor::giveUp(const QString& reason) {
    m_gaveUp = true;
    // The warning is written once per object; m_gaveUp, unlike m_logged, is reset by update.
    if (m_logged) return;
    m_logged = true;
    qCWarning(lcDesktop).noquote()
        << "the screen may blank during playback: no screen saver inhibit on this desktop (" << reason << ")";
}

}  // namespace orvane

#include "portal_pick.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace velmora {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
constexpr std::chrono::minutes kTimeout{2};

// The object on which the portal answers a request with that token, as its documentation
// predicts it from our unique bus name.
QString predictedRequest(const QDBusConnection& bus, const QString& token)
{
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

// The color of a picked answer: "color" holding three finite numbers (ddd); nothing when the
// answer is malformed. Values beyond 0..1 count as the nearest end.
std::optional<ColorValue> pickedColor(const QVariantMap& results)
{
    const QVariant value = results.value(QStringLiteral("color"));
    if (value.userType() != qMetaTypeId<QDBusArgument>())
        return std::nullopt;
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return std::nullopt;
    double rgb[3] = {};
    argument.beginStructure();
    argument >> rgb[0] >> rgb[1] >> rgb[2];
    argument.endStructure();
    if (!std::all_of(std::begin(rgb), std::end(rgb), [](double v) { return std::isfinite(v); }))
        return std::nullopt;
    auto channel = [](double v) {
        return static_cast<Channel>(std::lrint(std::clamp(v, 0.0, 1.0) * 255));
    };
    return composeColor(channel(rgb[0]), channel(rgb[1]), channel(rgb[2]));
}

// The response code and results of a Response signal, if it has the documented types (ua{sv}).
std::optional<std::pair<uint, QVariantMap>> portalAnswer(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 2 || arguments[0].userType() != QMetaType::UInt ||
        arguments[1].userType() != qMetaTypeId<QDBusArgument>())
        return std::nullopt;
    const auto results = arguments[1].value<QDBusArgument>();
    if (results.currentSignature() != QLatin1String("a{sv}"))
        return std::nullopt;
    return std::pair{arguments[0].toUInt(), qdbus_cast<QVariantMap>(results)};
}

PickProblem problem(PickProblem::Kind kind)
{
    return PickProblem{kind};
}

} // namespace

PortalPick::PortalPick(QObject* parent) : QObject(parent)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(kTimeout);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        close();
        end(std::nullopt, problem(PickProblem::Kind::PortalTimedOut));
    });
}

PortalPick::~PortalPick()
{
    close();
}

void PortalPick::setTimeout(std::chrono::milliseconds timeout)
{
    m_timeout.setInterval(timeout);
}

// The portal's documentation asks to listen on the predicted request object before the call,
// since the answer may come before the call returns, and on the one the call returns after it.
void PortalPick::start(const QString& parentWindow)
{
    close();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        end(std::nullopt, problem(PickProblem::Kind::ScreenUnreadable));
        return;
    }
    const QString token = QStringLiteral("velmora%1").arg(QRandomGenerator::global()->generate());
    const QString predicted = predictedRequest(bus, token);
    listenOn(predicted);
    QDBusMessage call = QDBusMessage::createMethodCall(
        kPortalService, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("PickColor"));
    call << parentWindow << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, predicted](QDBusPendingCallWatcher* w) { onReply(w, predicted); });
    m_timeout.start();
}

void PortalPick::onReply(QDBusPendingCallWatcher* watcher, const QString& predicted)
{
    watcher->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply(*watcher);
    const QString handle = reply.isError() ? QString() : reply.value().path();
    if (m_request != predicted) {
        // Given up before the call returned; a request on another object is still open.
        if (!handle.isEmpty() && handle != predicted)
            QDBusConnection::sessionBus().send(QDBusMessage::createMethodCall(
                kPortalService, handle, kRequestInterface, QStringLiteral("Close")));
        return;
    }
    if (reply.isError()) {
        end(std::nullopt, problem(PickProblem::Kind::ScreenUnreadable));
    } else if (handle != predicted) {
        stopListening();
        listenOn(handle);
    }
}

void PortalPick::listenOn(const QString& request)
{
    m_request = request;
    QDBusConnection::sessionBus().connect(kPortalService, request, kRequestInterface,
                                          QStringLiteral("Response"), this,
                                          SLOT(onResponse(QDBusMessage)));
}

void PortalPick::stopListening()
{
    if (m_request.isEmpty())
        return;
    QDBusConnection::sessionBus().disconnect(kPortalService, m_request, kRequestInterface,
                                             QStringLiteral("Response"), this,
                                             SLOT(onResponse(QDBusMessage)));
    m_request.clear();
}

void PortalPick::close()
{
    m_timeout.stop();
    if (m_request.isEmpty())
        return;
    QDBusConnection::sessionBus().send(QDBusMessage::createMethodCall(
        kPortalService, m_request, kRequestInterface, QStringLiteral("Close")));
    stopListening();
}

void PortalPick::end(std::optional<ColorValue> color, std::optional<PickProblem> problem)
{
    stopListening();
    m_timeout.stop();
    emit finished(color, problem);
}

void PortalPick::onResponse(const QDBusMessage& message)
{
    if (m_request.isEmpty() || message.path() != m_request)
        return;
    const auto answer = portalAnswer(message);
    const auto color = answer && answer->first == 0 ? pickedColor(answer->second) : std::nullopt;
    if (answer && answer->first == 1) // the user closed the desktop's picker
        end(std::nullopt);
    else if (answer && answer->first == 2)
        end(std::nullopt, problem(PickProblem::Kind::PortalFailed));
    else if (!color)
        end(std::nullopt, problem(PickProblem::Kind::AnswerWithoutColor));
    else
        end(color);
}

} // namespace velmora

#include "portal_pick.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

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

// The three numbers of a picked answer's "color" (ddd), if it holds three finite ones.
std::optional<std::array<double, 3>> answeredRgb(const QVariantMap& results)
{
    const QVariant value = results.value(QStringLiteral("color"));
    if (value.userType() != qMetaTypeId<QDBusArgument>())
        return std::nullopt;
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return std::nullopt;
    std::array<double, 3> rgb = {};
    argument.beginStructure();
    argument >> rgb[0] >> rgb[1] >> rgb[2];
    argument.endStructure();
    if (!std::all_of(rgb.begin(), rgb.end(), [](double v) { return std::isfinite(v); }))
        return std::nullopt;
    return rgb;
}

// The color of channels from 0 to 1, as the portal documents them. A portal's own arithmetic may
// overshoot an end by less than what rounds to a channel step, which counts as that end; beyond
// that (a portal counting to 255) there is no color.
std::optional<ColorValue> colorOf(const std::array<double, 3>& rgb)
{
    constexpr double kSlack = 0.5 / 255;
    if (!std::all_of(rgb.begin(), rgb.end(),
                     [](double v) { return v >= -kSlack && v <= 1 + kSlack; }))
        return std::nullopt;
    auto channel = [](double v) {
        return static_cast<Channel>(std::lrint(std::clamp(v, 0.0, 1.0) * 255));
    };
    return composeColor(channel(rgb[0]), channel(rgb[1]), channel(rgb[2]));
}

// Why the call itself failed. No portal on the bus, none with the color picker, or a refusal
// means this desktop offers no pick; a portal that left before replying stopped; anything else
// is the portal's own error.
PickProblem callProblem(const QDBusError& error)
{
    switch (error.type()) {
    case QDBusError::NoReply:
    case QDBusError::Disconnected:
        return {PickProblem::Kind::PortalStopped};
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::AccessDenied:
    case QDBusError::NotSupported:
        return {PickProblem::Kind::ScreenUnreadable};
    default:
        if (error.name() == QLatin1String("org.freedesktop.portal.Error.NotAllowed"))
            return {PickProblem::Kind::ScreenUnreadable};
        return {PickProblem::Kind::PortalError, error.name()};
    }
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

PortalPick::PortalPick(QObject* parent)
    : QObject(parent),
      m_ownerWatch(new QDBusServiceWatcher(kPortalService, QDBusConnection::sessionBus(),
                                           QDBusServiceWatcher::WatchForOwnerChange, this))
{
    // A portal that quits or crashes takes its request along: no answer will come.
    connect(m_ownerWatch, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString& oldOwner, const QString&) {
                if (isPending() && !m_owner.isEmpty() && oldOwner == m_owner)
                    end(std::nullopt, problem(PickProblem::Kind::PortalStopped));
            });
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
    // No timeout of the call's own: a portal that leaves is noticed at once, one that hangs
    // meets the pick's timeout.
    auto* watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(call, std::numeric_limits<int>::max()), this);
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
        end(std::nullopt, callProblem(reply.error()));
        return;
    }
    if (handle != predicted) {
        stopListening();
        listenOn(handle);
    }
    m_owner = reply.reply().service(); // the portal's unique name: whose leaving ends the pick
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
    m_owner.clear();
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
    const auto rgb = answer && answer->first == 0 ? answeredRgb(answer->second) : std::nullopt;
    const auto color = rgb ? colorOf(*rgb) : std::nullopt;
    if (answer && answer->first == 1) // the user closed the desktop's picker
        end(std::nullopt);
    else if (answer && answer->first == 2)
        end(std::nullopt, problem(PickProblem::Kind::PortalFailed));
    else if (!rgb)
        end(std::nullopt, problem(PickProblem::Kind::AnswerWithoutColor));
    else if (!color)
        end(std::nullopt, problem(PickProblem::Kind::ColorOutOfRange));
    else
        end(color);
}

} // namespace velmora

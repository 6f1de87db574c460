#pragma once
// The screen pick through the desktop portal's color picker (Screenshot.PickColor), for a Wayland
// session, where programs may not read the screen, whatever Qt's platform (under XWayland an X11
// grab reads black). Only the answer to the request under way counts: one that comes after the
// request was closed, or a second one, changes nothing. Without an answer in two minutes the
// request is closed; a portal that leaves the session bus before it answers ends the pick at once.

#include "color/color_value.h"
#include "pick_problem.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>

class QDBusMessage;
class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

namespace velmora {

class PortalPick : public QObject
{
    Q_OBJECT
public:
    explicit PortalPick(QObject* parent = nullptr);
    ~PortalPick() override;

    // Asks the portal for a pick, its dialogs parented to that window ("x11:<id>", or empty).
    void start(const QString& parentWindow);
    bool isPending() const { return !m_request.isEmpty(); }
    // Closes the pending request without a finished() signal: its answer no longer counts.
    void close();
    // How long the portal may take to answer before the pick is given up.
    void setTimeout(std::chrono::milliseconds timeout);

signals:
    // The request ended: with the picked color, with none (the user closed the desktop's picker,
    // or a problem).
    void finished(std::optional<ColorValue> color, std::optional<PickProblem> problem);

private slots:
    void onResponse(const QDBusMessage& message);

private:
    void onReply(QDBusPendingCallWatcher* watcher, const QString& predicted);
    void listenOn(const QString& request);
    void stopListening();
    void end(std::optional<ColorValue> color, std::optional<PickProblem> problem = {});

    QString m_request; // the request object whose answer counts; empty while none
    QString m_owner;   // the portal's unique bus name, once its reply has told it
    QDBusServiceWatcher* m_ownerWatch;
    QTimer m_timeout;
};

} // namespace velmora

#pragma once
// Why a screen pick ended without a color, for the window (or the command line) to word.

#include <QString>

namespace velmora {

struct PickProblem
{
    enum class Kind {
        ScreenUnreadable,   // neither an X11 grab nor a desktop portal can pick here
        PortalFailed,       // the portal answered that it could not pick
        AnswerWithoutColor, // the portal's answer holds no color of the documented type
        ColorOutOfRange,    // the portal's color has a channel outside 0..1, beyond rounding
        PortalTimedOut,     // no answer within the time allowed
        PortalStopped,      // the portal left the session bus before it answered
        PortalError,        // the portal answered the call with a D-Bus error
    };
    Kind kind = Kind::ScreenUnreadable;
    QString errorName = {}; // PortalError: the error's D-Bus name
};

} // namespace velmora

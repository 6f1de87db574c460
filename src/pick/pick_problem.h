#pragma once
// Why a screen pick ended without a color, for the window (or the command line) to word.

namespace velmora {

struct PickProblem
{
    enum class Kind {
        ScreenUnreadable,   // neither an X11 grab nor a desktop portal can pick here
        PortalFailed,       // the portal answered that it could not pick
        AnswerWithoutColor, // the portal's answer holds no color of the documented type
        PortalTimedOut,     // no answer within the time allowed
    };
    Kind kind = Kind::ScreenUnreadable;
};

} // namespace velmora

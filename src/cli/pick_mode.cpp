#include "pick_mode.h"

#include "command_line.h"

namespace velmora {

int runPickMode(CommandLine& commandLine)
{
    const QString misuse = commandLine.parseForMode(QCoreApplication::arguments());
    if (!misuse.isEmpty()) {
        tellError(misuse);
        return kExitFailed;
    }
    return kExitFailed;
}

} // namespace velmora

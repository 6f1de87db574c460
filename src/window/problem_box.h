#pragma once
// The box that tells the user in one sentence what failed, sized for the window's screen.

class QString;
class QWidget;

namespace velmora {

// Shown above the window without blocking it: a long path or a binary name cut to fit the
// screen, characters that print nothing visible shown as U+FFFD, the text never read as markup.
void showProblemBox(QWidget* window, const QString& sentence);

} // namespace velmora

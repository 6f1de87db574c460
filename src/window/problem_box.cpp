#include "problem_box.h"

#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace velmora {

namespace {

// The sentence as a message box can show it on a screen that wide: characters that print nothing
// visible (controls, a binary name's leftovers, direction overrides) as U+FFFD, a word too wide
// for the screen (a long path) cut in its middle, and the whole kept to ten such lines by cutting
// its middle, where a long path stands.
QString shownSentence(const QString& sentence, const QFontMetrics& metrics, int screenWidth)
{
    QString text = sentence;
    for (QChar& c : text)
        if (!c.isPrint() && !c.isSurrogate()) // surrogates: halves of characters beyond 16 bits
            c = QChar::ReplacementCharacter;
    // Room for the box's icon and margins beside the longest line.
    const int line = std::max(40 * metrics.averageCharWidth(), screenWidth - 200);
    QStringList words = text.split(u' ');
    for (QString& word : words)
        word = metrics.elidedText(word, Qt::ElideMiddle, line);
    return metrics.elidedText(words.join(u' '), Qt::ElideMiddle, 10 * line);
}

} // namespace

void showProblemBox(QWidget* window, const QString& sentence)
{
    auto* box = new QMessageBox(QMessageBox::Warning, window->windowTitle(), QString(),
                                QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("problem"));
    // A file name is never markup, and a long or binary one must not push the box off the screen.
    box->setTextFormat(Qt::PlainText);
    box->setText(
        shownSentence(sentence, box->fontMetrics(), window->screen()->availableGeometry().width()));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Shown, not opened: open() makes the box window-modal, a sheet, which Qt's Wayland plugin
    // draws without a title bar. As a child of the window it has the window as its transient
    // parent, so the compositor keeps it above the window.
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

} // namespace velmora

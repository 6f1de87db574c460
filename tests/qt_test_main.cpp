// GoogleTest main for the widget tests: one QApplication for the whole run.
#include "window/translations.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Before anything can ask for a settings path: the file dialog's history and anything else
    // Qt keeps for the user goes under ~/.qttest, never into the user's own ~/.config.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // As the program does: English under the C locale the tests run in, or the test's language.
    velmora::installTranslations();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

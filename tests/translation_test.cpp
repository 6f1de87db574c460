// Velmora in the user's language, as a user with LANG=de_DE.UTF-8 (or fr_FR.UTF-8) meets it; the
// test runs in that locale: every source text translated, the captions whole, one access key per
// menu item, the numbers that are copied or typed the same as in English, and in German, the
// menus, a message and Qt's own file dialog.

#include "qstring_printer.h"
#include "test_support.h"
#include "window/appearance.h"
#include "window/controls.h"
#include "window/main_window.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct Message
{
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

std::vector<Message> readCatalogue(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.push_back({context, {}, {}, false});
        } else if (xml.name() == u"source") {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            messages.back().finished = type.isEmpty();
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

QString cataloguePath(const QString& language)
{
    return QStringLiteral(VELMORA_TRANSLATIONS "/velmora_%1.ts").arg(language);
}

// The catalogue as lupdate brings it up to date with the sources as they are now: a text added to
// the sources without its translation shows here as unfinished.
std::vector<Message> refreshedCatalogue(const QString& language)
{
    QTemporaryDir dir;
    const QString ts = dir.filePath(QFileInfo(cataloguePath(language)).fileName());
    EXPECT_TRUE(QFile::copy(cataloguePath(language), ts));
    QProcess lupdate;
    lupdate.start(QStringLiteral(VELMORA_LUPDATE),
                  {QStringLiteral(VELMORA_SOURCES), QStringLiteral("-locations"),
                   QStringLiteral("none"), QStringLiteral("-no-obsolete"), QStringLiteral("-ts"),
                   ts});
    EXPECT_TRUE(lupdate.waitForFinished(60000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    return readCatalogue(ts);
}

std::string where(const Message& m)
{
    return (m.context + u' ' + m.source).toStdString();
}

QSet<QString> placeholders(const QString& text)
{
    QSet<QString> found;
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    for (const QRegularExpressionMatch& m : marker.globalMatch(text))
        found.insert(m.captured());
    return found;
}

// One run per catalogue: velmora_de.ts, velmora_fr.ts.
class Catalogue : public testing::TestWithParam<const char*>
{
protected:
    QString language() const { return QString::fromLatin1(GetParam()); }
};

TEST_P(Catalogue, EveryTranslationIsFinishedWithItsPlaceholdersAndAccessKey)
{
    const std::vector<Message> messages = readCatalogue(cataloguePath(language()));
    ASSERT_GT(messages.size(), 50u);
    for (const Message& m : messages) {
        EXPECT_TRUE(m.finished) << "unfinished: " << where(m);
        EXPECT_FALSE(m.translation.isEmpty()) << "untranslated: " << where(m);
        EXPECT_EQ(placeholders(m.translation), placeholders(m.source)) << where(m);
        // A source with an access key keeps one in translation.
        EXPECT_EQ(QKeySequence::mnemonic(m.translation).isEmpty(),
                  QKeySequence::mnemonic(m.source).isEmpty())
            << where(m);
    }
}

// While texts are being added, a text of the sources that the catalogue lacks is listed and the
// test skipped; ./dev test sets VELMORA_STRICT_TRANSLATIONS, and there it fails.
TEST_P(Catalogue, EveryTextOfTheSourcesHasAFinishedTranslation)
{
    const std::vector<Message> messages = refreshedCatalogue(language());
    ASSERT_GT(messages.size(), 50u) << "lupdate found too few texts in the sources";
    std::string missing;
    for (const Message& m : messages)
        if (!m.finished || m.translation.isEmpty())
            missing += "\n  " + where(m);
    if (!missing.empty() && qEnvironmentVariableIsEmpty("VELMORA_STRICT_TRANSLATIONS"))
        GTEST_SKIP() << "texts without a translation yet:" << missing;
    EXPECT_EQ(missing, "") << "texts without a translation";
}

INSTANTIATE_TEST_SUITE_P(Languages, Catalogue, testing::Values("de", "fr"));

// The window in the language the test runs in (LANG=de_DE.UTF-8, LANG=fr_FR.UTF-8): what holds
// for every translation.
class TranslatedWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(QLocale().language(), QLocale::C)
            << "the test must run with a LANG of a language";
        ASSERT_NE(QLocale().language(), QLocale::English);
        ASSERT_TRUE(test::showWindow(window));
    }

    void choose(QAction* item) { ASSERT_TRUE(test::chooseMenuItem(window, item)); }

    MainWindow window;
    const Controls& c = window.controls();
};

// The access key letters of the actions, which must differ within one menu or the menu bar.
void expectUniqueAccessKeys(const QList<QAction*>& actions, const std::string& where)
{
    QSet<QKeySequence> keys;
    for (const QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        EXPECT_FALSE(key.isEmpty())
            << where << ": no access key in " << action->text().toStdString();
        EXPECT_FALSE(keys.contains(key))
            << where << ": " << action->text().toStdString() << " repeats an access key";
        keys.insert(key);
    }
}

TEST_F(TranslatedWindowTest, MenusAreTranslatedWithOneAccessKeyPerItem)
{
    EXPECT_NE(window.menuBar()->actions().constFirst()->text(), "&File");
    EXPECT_NE(c.exitAction->text(), "E&xit");
    expectUniqueAccessKeys(window.menuBar()->actions(), "menu bar");
    for (const QMenu* menu : window.menuBar()->findChildren<QMenu*>())
        expectUniqueAccessKeys(menu->actions(), menu->title().toStdString());
}

TEST_F(TranslatedWindowTest, EveryCaptionFitsItsControl)
{
    EXPECT_NE(c.browseButton->text(), "Browse...");
    int captions = 0;
    for (QWidget* control : window.centralWidget()->findChildren<QWidget*>()) {
        const std::string name = control->objectName().toStdString();
        if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            // The title stands on the frame's top edge, between its corners.
            const int title = frame->fontMetrics().horizontalAdvance(frame->title()) +
                              2 * frame->fontMetrics().averageCharWidth();
            EXPECT_LE(title, frame->width()) << name << ": " << frame->title().toStdString();
            ++captions;
        } else if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control)) {
            EXPECT_LE(captionWidth(control), control->width()) << name;
            ++captions;
        }
    }
    EXPECT_GE(captions, 20);
}

TEST_F(TranslatedWindowTest, NumbersAreTypedAndCopiedAsInEnglish)
{
    test::typeOver(c.redField, "26");
    test::typeOver(c.greenField, "43");
    test::typeOver(c.blueField, "60");
    const std::pair<QAction*, QString> copies[] = {
        {c.copyHexAction, "#1A2B3C"},
        {c.copyRgbAction, "(26,43,60)"},
        {c.copyCssRgbAction, "rgb(26, 43, 60)"},
        {c.copyCssHslAction, "hsl(210, 39.5%, 16.9%)"},
        {c.copyCssOklchAction, "oklch(28.26% 0.03883 249.34)"},
    };
    for (const auto& [item, text] : copies) {
        QGuiApplication::clipboard()->clear();
        choose(item);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), text) << item->text().toStdString();
    }
    // The color texts in the swatch's description stay as they are copied.
    EXPECT_TRUE(
        c.swatch->toolTip().startsWith("#1A2B3C\nrgb(26, 43, 60)\nhsl(210, 39.5%, 16.9%)\n"))
        << c.swatch->toolTip().toStdString();
    // A decimal point, never a comma, in a channel field.
    test::typeOver(c.redField, "2.6");
    EXPECT_EQ(c.hexField->text(), "032B3C");
}

class GermanWindowTest : public TranslatedWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QLocale().language(), QLocale::German) << "the test must run with LANG=de_DE";
        TranslatedWindowTest::SetUp();
    }
};

TEST_F(GermanWindowTest, MenusAndCaptionsAreGerman)
{
    QStringList titles;
    for (const QAction* entry : window.menuBar()->actions())
        titles << entry->text();
    EXPECT_EQ(titles, QStringList({"&Datei", "&Bearbeiten", "&Optionen", "&Hilfe"}));
    EXPECT_EQ(c.loadStoredAction->text(), "Gespeicherte Farben &laden...");
    EXPECT_EQ(c.copyHexAction->text(), "&Hexadezimalwert in die Zwischenablage kopieren");
    EXPECT_EQ(c.helpAction->text(), "&Hilfe");
    // Qt's own translation names the keys.
    EXPECT_EQ(c.exitAction->shortcut().toString(QKeySequence::NativeText), "Strg+Q");

    EXPECT_EQ(c.browseButton->text(), "Durchsuchen...");
    EXPECT_EQ(c.storeButton->text(), "Aktuelle Farbe speichern");
    EXPECT_EQ(c.redLabel->text(), "Rot:");
    EXPECT_EQ(window.findChild<QGroupBox*>("Frame6")->title(), "Gespeicherte Farben");
    EXPECT_EQ(c.redSlider->accessibleName(), "Schieberegler Rot");
}

TEST_F(GermanWindowTest, AMessageIsGerman)
{
    QTemporaryDir dir;
    QByteArray palette = "GIMP Palette\nName: viele\n";
    for (int i = 0; i < 33; ++i)
        palette += "1 2 3\n";
    const QString path = test::writeFile(dir, "viele.gpl", palette);
    test::whenBoxOpens<QFileDialog>(
        [path](QFileDialog* dialog) { test::chooseFile(dialog, path); });
    choose(c.loadStoredAction);

    QMessageBox* box = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (box = window.findChild<QMessageBox*>("problem")) != nullptr; }, 2000));
    EXPECT_EQ(
        box->text(),
        "Nur die ersten 32 der 33 Farben in „viele.gpl“ wurden geladen, da es 32 Felder gibt.");
    box->close();
}

TEST_F(GermanWindowTest, TheFileDialogsButtonsAreGerman)
{
    QStringList buttons;
    QString title;
    test::whenBoxOpens<QFileDialog>([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        for (const QAbstractButton* button :
             dialog->findChild<QDialogButtonBox*>()->findChildren<QAbstractButton*>())
            buttons << button->text();
    });
    choose(c.saveStoredAction);
    EXPECT_EQ(title, "Gespeicherte Farben speichern");
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"Abbrechen", "S&peichern"}));
}

TEST_F(GermanWindowTest, TheContrastRatioTakesTheGermanNumberForm)
{
    test::typeOver(c.redField, "26");
    test::typeOver(c.greenField, "43");
    test::typeOver(c.blueField, "60");
    const QString told = c.swatch->toolTip();
    EXPECT_TRUE(told.contains("Kontrast zur Hintergrundfarbe #8080FF: 4,43:1"))
        << told.toStdString();
    EXPECT_TRUE(told.contains("Großer Text: AA bestanden, AAA nicht bestanden"))
        << told.toStdString();
}

// Under a language Velmora has no translation for (translation_test_es runs with
// LANG=es_ES.UTF-8), Qt's own texts stay English with the window, though Qt has them in Spanish.
TEST(UntranslatedLanguage, QtsOwnTextsStayEnglishWithTheWindow)
{
    ASSERT_EQ(QLocale().language(), QLocale::Spanish) << "the test must run with LANG=es_ES";
    MainWindow window;
    EXPECT_EQ(window.controls().exitAction->text(), "E&xit");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_Q).toString(QKeySequence::NativeText), "Ctrl+Q");
}

} // namespace
} // namespace velmora

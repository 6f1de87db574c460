// Velmora in the user's language, as a user with LANG=de_DE.UTF-8 (or fr_FR, es_ES, it_IT,
// pt_BR) meets it; the test runs in that locale: every source text translated, the captions
// whole, one access key per menu item, the numbers that are copied or typed the same as in
// English, Qt's own texts in the same language, and in German, the menus, a message and Qt's own
// file dialog. Then damaged catalogues: what the check of a catalogue refuses, and the real
// program started beside damaged catalogues on the disk.

#include "qstring_printer.h"
#include "test_support.h"
#include "window/appearance.h"
#include "window/controls.h"
#include "window/main_window.h"
#include "window/translations.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtEndian>

#include <gtest/gtest.h>

#include <random>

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

// Every language Velmora speaks besides English, as the catalogues name it.
const char* const languages[] = {"de", "fr", "es", "it", "pt_BR"};

// One run per catalogue: velmora_de.ts, velmora_fr.ts ...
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

// The slot's own menu and the details panel each hold all the access keys of their context, so
// those must differ within it (the window's menus are checked on the window below).
TEST_P(Catalogue, AccessKeysDifferInTheSlotMenuAndTheDetailsPanel)
{
    for (const char* context : {"velmora::SlotMenu", "velmora::DetailsPanel"}) {
        QSet<QKeySequence> keys;
        for (const Message& m : readCatalogue(cataloguePath(language()))) {
            const QKeySequence key = QKeySequence::mnemonic(m.translation);
            if (m.context != QLatin1String(context) || key.isEmpty())
                continue;
            EXPECT_FALSE(keys.contains(key)) << where(m) << ": " << m.translation.toStdString();
            keys.insert(key);
        }
        EXPECT_FALSE(keys.isEmpty()) << context;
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

INSTANTIATE_TEST_SUITE_P(Languages, Catalogue, testing::ValuesIn(languages));

// The window in the language the test runs in (LANG=de_DE.UTF-8, LANG=fr_FR.UTF-8 ...): what
// holds for every translation.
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

TEST_F(TranslatedWindowTest, QtsOwnTextsAreInTheSameLanguage)
{
    // Qt's catalogue of the language is loaded with Velmora's: a text of Qt's own and the
    // file dialog's buttons.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "&Open"), "&Open");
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
    ASSERT_TRUE(test::waitUntil(
        [&] { return (box = window.findChild<QMessageBox*>("problem")) != nullptr; },
        std::chrono::seconds(2)));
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

// Under a language Velmora has no translation for (translation_test_nl runs with
// LANG=nl_NL.UTF-8), Qt's own texts stay English with the window, though Qt has them in Dutch.
TEST(UntranslatedLanguage, QtsOwnTextsStayEnglishWithTheWindow)
{
    ASSERT_EQ(QLocale().language(), QLocale::Dutch) << "the test must run with LANG=nl_NL";
    MainWindow window;
    EXPECT_EQ(window.controls().exitAction->text(), "E&xit");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_Q).toString(QKeySequence::NativeText), "Ctrl+Q");
}

// A first language Velmora has no translation for, then one it has (translation_test_nl_de runs
// with LANG=nl_NL.UTF-8 and LANGUAGE=nl:de): the window speaks the next one, and Qt's own texts
// follow the window's language, not the desktop's.
TEST(NextLanguage, TheWindowAndQtsOwnTextsAreInTheFirstLanguageVelmoraSpeaks)
{
    ASSERT_EQ(QLocale().language(), QLocale::Dutch) << "the test must run with LANG=nl_NL";
    ASSERT_EQ(qgetenv("LANGUAGE"), "nl:de") << "the test must run with LANGUAGE=nl:de";
    MainWindow window;
    EXPECT_EQ(window.controls().exitAction->text(), "&Beenden");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_Q).toString(QKeySequence::NativeText), "Strg+Q");
}

// Damaged catalogues.

QByteArray compiledCatalogue(const QString& language)
{
    QFile file(QStringLiteral(":/i18n/velmora_%1.qm").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << language.toStdString();
    return file.readAll();
}

QByteArray qtCatalogue(const QString& language)
{
    QFile file(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
               QStringLiteral("/qtbase_%1.qm").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return file.readAll();
}

const QByteArray qmMagic = QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd");

// That many bits of the bytes flipped, where a generator with that seed puts them.
QByteArray withBitsFlipped(QByteArray bytes, int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<qsizetype> bit(0, bytes.size() * 8 - 1);
    for (int i = 0; i < count; ++i) {
        const qsizetype at = bit(random);
        bytes[at / 8] = char(bytes[at / 8] ^ (1 << (at % 8)));
    }
    return bytes;
}

// Where the block with that tag begins its data in a compiled catalogue: after the magic number,
// blocks of a tag byte, a big-endian 32-bit length and the data.
qsizetype blockData(const QByteArray& qm, quint8 tag)
{
    for (qsizetype at = qmMagic.size(); at + 5 <= qm.size();) {
        const quint32 length = qFromBigEndian<quint32>(qm.constData() + at + 1);
        if (quint8(qm[at]) == tag)
            return at + 5;
        at += 5 + length;
    }
    ADD_FAILURE() << "no block " << int(tag);
    return 0;
}

QByteArray withNumberAt(QByteArray qm, qsizetype at, quint32 number)
{
    qToBigEndian(number, qm.data() + at);
    return qm;
}

TEST(CatalogueCheck, TakesEveryCatalogueThatIsWhole)
{
    for (const char* language : languages) {
        EXPECT_TRUE(catalogueIsWhole(compiledCatalogue(language))) << language;
        EXPECT_TRUE(catalogueIsWhole(qtCatalogue(language))) << "qtbase_" << language;
    }
}

TEST(CatalogueCheck, RefusesADamagedCatalogue)
{
    const QByteArray whole = compiledCatalogue("de");
    const qsizetype hashes = blockData(whole, 0x42);
    const qsizetype messages = blockData(whole, 0x69);
    // The first message's first field is its translation: a tag byte, then its length.
    ASSERT_EQ(whole[messages], 3);
    QByteArray badRules = whole;
    badRules[blockData(whole, 0x88)] = 0; // no comparison

    const std::pair<const char*, QByteArray> damaged[] = {
        {"nothing", {}},
        {"the magic number alone", qmMagic},
        {"cut in half", whole.left(whole.size() / 2)},
        {"its last byte missing", whole.chopped(1)},
        {"a message offset past the messages", withNumberAt(whole, hashes + 4, 0x7fffff00)},
        {"a translation longer than the messages", withNumberAt(whole, messages + 1, 0x00fffff0)},
        {"a translation of an odd length", withNumberAt(whole, messages + 1, 7)},
        {"a block naming further catalogues to load",
         whole + QByteArray::fromHex("960000000400000000")},
        {"a block of an unknown kind", whole + QByteArray::fromHex("550000000178")},
        {"plural rules that QTranslator refuses", badRules},
    };
    for (const auto& [what, bytes] : damaged)
        EXPECT_FALSE(catalogueIsWhole(bytes)) << what;
}

// Whatever the check takes, QTranslator looks every text up in without reading outside it: the
// sanitizer build reports any read outside the bytes.
TEST(CatalogueCheck, EveryTextCanBeLookedUpInACatalogueItTakes)
{
    const QByteArray whole = compiledCatalogue("de");
    const std::vector<Message> messages = readCatalogue(cataloguePath("de"));
    int taken = 0;
    int refused = 0;
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        const QByteArray damaged = withBitsFlipped(whole, int(1 + seed % 40), seed);
        if (!catalogueIsWhole(damaged)) {
            ++refused;
            continue;
        }
        ++taken;
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(reinterpret_cast<const uchar*>(damaged.constData()),
                                   int(damaged.size())))
            << seed;
        for (const Message& m : messages)
            catalogue.translate(qPrintable(m.context), qPrintable(m.source));
    }
    EXPECT_GT(taken, 0);
    EXPECT_GT(refused, 0);
}

// The real program, installed into a prefix of its own with a damaged catalogue where an earlier
// Velmora read its translations: it neither crashes nor speaks anything but its own German.
struct DiskDamage
{
    const char* name;
    QByteArray (*bytes)();
};

void PrintTo(const DiskDamage& damage, std::ostream* out)
{
    *out << damage.name;
}

const DiskDamage diskDamages[] = {
    // Flips that made QTranslator read outside the file as the window was built.
    {"FortyBitsFlipped", [] { return withBitsFlipped(compiledCatalogue("de"), 40, 2); }},
    {"MagicNumberAlone", [] { return qmMagic; }},
    // Random bytes, the first a block tag of 0, at which QTranslator stops reading and calls the
    // file loaded.
    {"TwoHundredMegabytesOfGarbage",
     [] {
         QByteArray bytes = qmMagic;
         bytes.resize(200 * 1024 * 1024);
         std::mt19937 random(3);
         for (qsizetype at = qmMagic.size() + 1; at < bytes.size(); ++at)
             bytes[at] = char(random());
         bytes[qmMagic.size()] = 0;
         return bytes;
     }},
};

class DamagedCatalogueOnDisk : public testing::TestWithParam<DiskDamage>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(prefix.filePath("bin")));
        ASSERT_TRUE(QDir().mkpath(prefix.filePath("share/velmora/translations")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_BINARY), binary));
        QFile damaged(prefix.filePath("share/velmora/translations/velmora_de.qm"));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        const QByteArray bytes = GetParam().bytes();
        ASSERT_EQ(damaged.write(bytes), bytes.size());
        damaged.close();
        // A home of its own, in German as a desktop sets it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            environment.remove(variable);
        environment.insert("LANG", "de_DE.UTF-8");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("HOME", prefix.filePath("home"));
        environment.insert("XDG_CONFIG_HOME", prefix.filePath("home/.config"));
        environment.insert("XDG_DATA_HOME", prefix.filePath("home/.local/share"));
        environment.insert("XDG_CACHE_HOME", prefix.filePath("home/.cache"));
        velmora.setProcessEnvironment(environment);
    }

    QTemporaryDir prefix;
    const QString binary = prefix.filePath("bin/velmora");
    QProcess velmora;
};

TEST_P(DamagedCatalogueOnDisk, TheHelpIsGerman)
{
    velmora.start(binary, {"--help"});
    ASSERT_TRUE(velmora.waitForFinished(60000));
    EXPECT_EQ(velmora.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(velmora.exitCode(), 0);
    EXPECT_TRUE(velmora.readAllStandardOutput().contains(
        "Ein kleines Farbwerkzeug: Farben über Zahlen, Hexadezimalziffern oder Schieberegler "
        "einstellen, Farben speichern und aus Bildern aufnehmen."));
}

TEST_P(DamagedCatalogueOnDisk, TheWindowStarts)
{
    // The window, once built, reads the kept colors: a damaged palette there is moved aside,
    // which tells from outside that the window came so far.
    QDir().mkpath(prefix.filePath("home/.local/share/Velmora"));
    const QString palette = prefix.filePath("home/.local/share/Velmora/stored colors.gpl");
    QFile file(palette);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no palette\n");
    file.close();
    velmora.start(binary);
    ASSERT_TRUE(test::waitUntil(
        [&] { return QFile::exists(palette + ".bak") || velmora.state() == QProcess::NotRunning; },
        std::chrono::seconds(60)));
    EXPECT_TRUE(QFile::exists(palette + ".bak"));
    EXPECT_EQ(velmora.state(), QProcess::Running) << "ended with " << velmora.exitCode() << ": "
                                                  << velmora.readAllStandardError().toStdString();
    velmora.kill();
    velmora.waitForFinished();
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedCatalogueOnDisk, testing::ValuesIn(diskDamages),
                         [](const testing::TestParamInfo<DiskDamage>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace velmora

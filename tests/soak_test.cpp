// Thousands of random user actions on the real window, from a fixed seed: keys and pastes into
// every field, slider clicks, keys and wheel turns, slot clicks, menu commands, options, buttons,
// the two dialogs answered as a user would, picks with real mouse events and width changes, and
// stored colors saved to and loaded from real files named in the real file dialog (some of them
// a named pipe or a malformed palette). After each action the editor's views must agree with the
// channel fields, a saved file must hold the slots and a loaded one give them back, a failed load
// must change no slot, and nothing may crash or hang. The kept files live on a small disk of their
// own that now and then fills up to its last few blocks and empties again: each file on it must
// always hold a whole state the window had, and the state of now whenever there was room to write
// it.
//
//   VELMORA_SOAK_SEED=123 VELMORA_SOAK_ACTIONS=20000 tests/soak_test   another seed, more actions

#include "color/color_text.h"
#include "color/color_value.h"
#include "color/palette_file.h"
#include "color_test_support.h"
#include "full_disk.h"
#include "selector/image_selector.h"
#include "test_support.h"
#include "window/kept_settings.h"
#include "window/main_window.h"
#include "window/saved_colors.h"
#include "window/stored_colors.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace velmora {
namespace {

unsigned envNumber(const char* name, unsigned fallback)
{
    const char* text = std::getenv(name);
    return text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : fallback;
}

// Ends the run with the action that hung, where a blocked dialog or an endless loop would
// otherwise stall the test until ctest's timeout says nothing useful.
class Watchdog
{
public:
    explicit Watchdog(unsigned seed) : m_seed(seed), m_thread([this] { watch(); }) {}
    ~Watchdog()
    {
        m_done = true;
        m_thread.join();
    }
    void starting(int number, const std::string& action)
    {
        const std::lock_guard lock(m_mutex);
        m_number = number;
        m_action = action;
        m_started = std::chrono::steady_clock::now();
    }

private:
    void watch()
    {
        while (!m_done) {
            // A look every 200 ms is enough to name a hang of kLimit.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const std::lock_guard lock(m_mutex);
            if (m_number >= 0 && std::chrono::steady_clock::now() - m_started > kLimit) {
                std::fprintf(stderr, "soak: hang, seed %u, action %d: %s\n", m_seed, m_number,
                             m_action.c_str());
                std::_Exit(1);
            }
        }
    }

    static constexpr auto kLimit = std::chrono::seconds(60);
    unsigned m_seed;
    std::mutex m_mutex;
    int m_number = -1;
    std::string m_action;
    std::chrono::steady_clock::time_point m_started;
    std::atomic<bool> m_done = false;
    std::thread m_thread;
};

// Answers the next modal dialog the way a user would: a color chosen or cancelled, a file
// dialog cancelled, a message box closed. It polls because the dialog opens inside the action.
class DialogAnswerer
{
public:
    DialogAnswerer(std::optional<QColor> color) : m_color(color)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start(5);
    }

private:
    void answer()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto* chooser = qobject_cast<QColorDialog*>(dialog); chooser && m_color) {
            chooser->setCurrentColor(*m_color);
            chooser->accept();
        } else {
            dialog->reject();
        }
        m_timer.stop();
        ++answered;
    }

public:
    static inline int answered = 0;

private:
    std::optional<QColor> m_color;
    QTimer m_timer;
};

// Names a file in the next file dialog as a user types it, and says yes when the dialog asks
// whether to replace a file of that name.
class FileDialogAnswerer
{
public:
    explicit FileDialogAnswerer(QString path) : m_path(std::move(path))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start(5);
    }

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setText(m_path);
            // From a timer of its own: the question about replacing a file opens inside the
            // key press, and this timer does not fire again until its own call returns.
            QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
        }
    }

    QString m_path;
    QTimer m_timer;
};

// What is kept between runs, in its two files: the slots, and the settings beside them.
struct KeptSlots
{
    std::vector<ColorValue> colors;
    std::vector<QString> names;
    QString stored; // "1" for a slot that holds a stored color
    int storeIndex = 0;
    bool operator==(const KeptSlots&) const = default;
};
struct KeptRest
{
    std::optional<ColorValue> background = test::rgb(128, 128, 255); // none: unreadable
    bool includeHash = true;
    bool operator==(const KeptRest&) const = default;
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The kept palette as the next start reads it; nothing when it is missing, damaged or cut.
std::optional<KeptSlots> keptSlotsOnDisk(const QString& path)
{
    KeptSlots kept{std::vector<ColorValue>(32, kWhite), std::vector<QString>(32),
                   QString(32, QLatin1Char('0')), 0};
    if (!QFileInfo::exists(path))
        return kept;
    const QByteArray bytes = fileBytes(path);
    const PaletteReadResult read = readGimpPalette(bytes.toStdString());
    static const QRegularExpression marks(
        QStringLiteral("\n# Velmora: stored slots ([01]{32}), store position ([0-9]+)\n$"));
    const QRegularExpressionMatch match = marks.match(QString::fromUtf8(bytes));
    if (read.badLine != 0 || read.colors.size() != 32 || !match.hasMatch())
        return std::nullopt;
    kept.colors = read.colors;
    for (std::size_t i = 0; i < 32; ++i)
        kept.names[i] = paletteName(read.names[i]);
    kept.stored = match.captured(1);
    kept.storeIndex = match.captured(2).toInt();
    return kept;
}

// The kept settings as the next start reads them; nothing when a line is not key=value.
std::optional<KeptRest> keptRestOnDisk(const QString& path)
{
    KeptRest kept;
    for (const QByteArray& line : fileBytes(path).split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            return std::nullopt;
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        if (key == "storedColors/background")
            kept.background = readColorText(value.toStdString());
        else if (key == "copying/includeHash")
            kept.includeHash = value == "true";
    }
    return kept;
}

class Soak
{
public:
    explicit Soak(unsigned seed)
        : m_disk(QDir::homePath() + QStringLiteral("/.qttest"), 64), m_random(seed),
          c(m_window.controls())
    {
        // Every run starts as a first start, on its own disk or not.
        QFile::remove(m_palette);
        QFile::remove(m_settings);
        m_window.keepColorsBetweenRuns();
        m_slotsSeen.push_back(keptSlots());
        m_restSeen.push_back(keptRest());
        m_window.show();
        m_pipePath = m_dir.filePath(QStringLiteral("soak pipe.gpl"));
        mkfifo(QFile::encodeName(m_pipePath).constData(), 0600);
        m_malformedPath = m_dir.filePath(QStringLiteral("soak malformed.gpl"));
        QFile malformed(m_malformedPath);
        if (malformed.open(QIODevice::WriteOnly))
            malformed.write("GIMP Palette\n1 2 3\n4 5\n");
        m_picturePath = m_dir.filePath(QStringLiteral("soak picture.png"));
        QImage picture(7, 5, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 36, y * 60, 255 - x * y * 7));
        picture.save(m_picturePath);
    }

    bool ready() { return QTest::qWaitForWindowExposed(&m_window) && m_dir.isValid(); }

    // One random action: what it is, and doing it.
    struct Step
    {
        std::string description;
        std::function<void()> run;
    };

    Step next()
    {
        using Action = Step (Soak::*)();
        static const std::vector<std::pair<int, Action>> actions = {
            {30, &Soak::typeIntoField}, {8, &Soak::pasteIntoField},    {8, &Soak::clickSlider},
            {6, &Soak::keyOnSlider},    {3, &Soak::turnWheelOnSlider}, {8, &Soak::clickSlot},
            {8, &Soak::menuCommand},    {8, &Soak::clickOption},       {8, &Soak::clickButton},
            {2, &Soak::clickSwatch},    {3, &Soak::chooseCellSize},    {4, &Soak::loadPicture},
            {12, &Soak::pick},          {2, &Soak::savePalette},       {3, &Soak::loadPalette},
            {3, &Soak::changeDisk},     {6, &Soak::undoOrRedo},
        };
        int total = 0;
        for (const auto& [weight, action] : actions)
            total += weight;
        int roll = number(0, total - 1);
        for (const auto& [weight, action] : actions) {
            if (roll < weight)
                return (this->*action)();
            roll -= weight;
        }
        return {};
    }

    void perform(const Step& step)
    {
        step.run();
        // Pictures load on another thread: what a step loads shows, or says why not, within it.
        EXPECT_TRUE(test::waitUntil([this] { return !m_window.imageSelector().loading(); }));
        closeMessageBoxes();
    }

    // The first invariant that does not hold, or nothing.
    std::optional<std::string> brokenInvariant() const
    {
        if (m_paletteProblem)
            return m_paletteProblem;

        const std::array fields = {c.redField, c.greenField, c.blueField};
        std::array<Channel, 3> rgb{};
        static const QRegularExpression plain(QStringLiteral("^(0|[1-9][0-9]{0,2})$"));
        for (int i = 0; i < 3; ++i) {
            const QString text = fields[i]->text();
            if (!plain.match(text).hasMatch() || text.toInt() > 255)
                return std::nullopt; // the views follow only plain numbers
            rgb[i] = static_cast<Channel>(text.toInt());
        }
        ++m_viewChecks;
        const ColorValue color = *composeColor(rgb[0], rgb[1], rgb[2]);
        if (c.swatch->color() != color)
            return "swatch " + hex(c.swatch->color()) + " for fields " + hex(color);
        const std::array sliders = {c.redSlider, c.greenSlider, c.blueSlider};
        for (int i = 0; i < 3; ++i)
            if (sliders[i]->value() != rgb[i])
                return "slider " + std::to_string(i) + " at " + std::to_string(sliders[i]->value());
        const std::array strips = {c.redStrip, c.greenStrip, c.blueStrip};
        for (int i = 0; i < 3; ++i) {
            const QImage& shown = strips[i]->surface().shownImage();
            for (int x = 0; x < shown.width(); ++x) {
                std::array<Channel, 3> column = rgb;
                column[i] = static_cast<Channel>(x);
                const QRgb expected = toQRgb(*composeColor(column[0], column[1], column[2]));
                for (int y : {0, shown.height() - 1})
                    if (shown.pixel(x, y) != expected)
                        return "strip " + std::to_string(i) + " column " + std::to_string(x) +
                               " shows " + hex(fromQRgb(shown.pixel(x, y)));
            }
        }
        const QString digits =
            QString::fromStdString(hexByte(rgb[0]) + hexByte(rgb[1]) + hexByte(rgb[2]));
        const QString hexText = c.hexField->text();
        if (hexText.toUpper() != digits && hexText != m_lastHexTyped)
            return "hex field holds \"" + hexText.toStdString() + "\" for " + digits.toStdString();
        return std::nullopt;
    }

    // The kept files hold states the window had, each whole, and the state of now when the
    // last step changed it while there was room to write it.
    std::optional<std::string> brokenKeptState()
    {
        const KeptSlots slotState = keptSlots();
        const KeptRest rest = keptRest();
        const bool changed = slotState != m_slotsSeen.back() || rest != m_restSeen.back();
        if (slotState != m_slotsSeen.back())
            m_slotsSeen.push_back(slotState);
        if (rest != m_restSeen.back())
            m_restSeen.push_back(rest);
        const std::optional<KeptSlots> slotsOnDisk = keptSlotsOnDisk(m_palette);
        const std::optional<KeptRest> restOnDisk = keptRestOnDisk(m_settings);
        if (!slotsOnDisk)
            return "the kept palette is not whole";
        if (!restOnDisk)
            return "the kept settings are not whole";
        if (std::find(m_slotsSeen.rbegin(), m_slotsSeen.rend(), *slotsOnDisk) == m_slotsSeen.rend())
            return "the kept palette holds slots the window never had";
        if (std::find(m_restSeen.rbegin(), m_restSeen.rend(), *restOnDisk) == m_restSeen.rend())
            return "the kept settings hold a state the window never had";
        ++m_keptChecks;
        if (!changed || m_diskFull)
            return std::nullopt;
        if (*slotsOnDisk != slotState)
            return "the kept palette lags behind the slots on a disk with room";
        if (*restOnDisk != rest)
            return "the kept settings lag behind on a disk with room";
        return std::nullopt;
    }

private:
    KeptSlots keptSlots()
    {
        KeptSlots kept{{}, {}, {}, m_window.storedColors().storeIndex()};
        for (int i = 0; i < 32; ++i) {
            kept.colors.push_back(c.storedSlots[i]->color());
            kept.names.push_back(c.storedSlots[i]->colorName());
            kept.stored += m_window.storedColors().holdsStoredColor(i) ? '1' : '0';
        }
        return kept;
    }
    KeptRest keptRest() const
    {
        return {c.backgroundBand->color(), c.includeHashAction->isChecked()};
    }

    // The kept files' disk fills up to its last few blocks, or empties again.
    Step changeDisk()
    {
        if (!m_disk.mounted())
            return {"disk: none of its own (" + m_disk.whyNot().toStdString() + ")", [] {}};
        if (m_diskFull && chance(50))
            return {"disk: room again", [this] {
                        m_disk.empty();
                        m_diskFull = false;
                    }};
        const int blocks = number(0, 3);
        return {"disk: full but " + std::to_string(blocks) + " blocks",
                [this, blocks] { m_diskFull = m_disk.leaveFree(blocks) || m_diskFull; }};
    }

    int number(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }
    bool chance(int percent) { return number(0, 99) < percent; }
    template <typename T> T pickOne(const std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(number(0, int(items.size()) - 1))];
    }
    static std::string hex(ColorValue color) { return hexColorText(color); }
    static std::string keyName(Qt::Key key) { return QKeySequence(key).toString().toStdString(); }
    static std::string quoted(const QString& text) { return ('"' + text + '"').toStdString(); }

    // Mostly characters that mean something to the fields, now and then anything at all.
    QString randomText(int maxLength)
    {
        static const QString meaningful = QStringLiteral("0123456789012345+-.eE&hHaAfFcC #,x");
        QString text;
        const int length = number(0, maxLength);
        for (int i = 0; i < length; ++i) {
            if (chance(90))
                text += meaningful[number(0, int(meaningful.size()) - 1)];
            else
                text += QChar(char16_t(number(0x21, 0x2FF)));
        }
        return text;
    }

    // Letters and digits go through QTest's key table; every other character arrives as a
    // keyboard layout would send it, as text with no key of its own (QTest knows ASCII only).
    static void typeText(QWidget* field, const QString& text)
    {
        for (const QChar ch : text) {
            if (ch.unicode() < 0x80 && ch.isLetterOrNumber()) {
                QTest::keyClick(field, ch.toLatin1());
                continue;
            }
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent key(type, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(field, &key);
            }
        }
    }

    QLineEdit* randomField()
    {
        return pickOne<QLineEdit*>(
            {c.redField, c.greenField, c.blueField, c.hexField, c.hexField, c.imagePathField});
    }

    void noteTyped(QLineEdit* field)
    {
        if (field == c.hexField)
            m_lastHexTyped = field->text();
    }

    Step typeIntoField()
    {
        QLineEdit* field = randomField();
        const bool selectAll = chance(50);
        std::optional<Qt::Key> key;
        if (chance(20))
            key = pickOne<Qt::Key>({Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right,
                                    Qt::Key_Home, Qt::Key_End});
        const QString text = randomText(6);
        std::string description = "into " + field->objectName().toStdString() + ":";
        if (selectAll)
            description += " select all;";
        if (key)
            description += std::string(" key ") + keyName(*key) + ";";
        return {description + " type " + quoted(text), [=, this] {
                    if (selectAll)
                        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                    if (key)
                        QTest::keyClick(field, *key);
                    typeText(field, text);
                    noteTyped(field);
                }};
    }

    Step pasteIntoField()
    {
        QLineEdit* field = randomField();
        const QString text = chance(50) ? QString::number(number(-20, 300)) : randomText(8);
        const bool selectAll = chance(70);
        return {"paste " + quoted(text) + " into " + field->objectName().toStdString() +
                    (selectAll ? " over all" : ""),
                [=, this] {
                    QGuiApplication::clipboard()->setText(text);
                    if (selectAll)
                        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
                    noteTyped(field);
                }};
    }

    QSlider* randomSlider()
    {
        return pickOne<QSlider*>({c.redSlider, c.greenSlider, c.blueSlider});
    }

    static std::string at(QPoint p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }

    Step clickSlider()
    {
        QSlider* slider = randomSlider();
        const QPoint point(number(0, slider->width() - 1), number(0, slider->height() - 1));
        return {"click " + slider->objectName().toStdString() + " at " + at(point),
                [=] { QTest::mouseClick(slider, Qt::LeftButton, {}, point); }};
    }

    Step keyOnSlider()
    {
        QSlider* slider = randomSlider();
        const Qt::Key key =
            pickOne<Qt::Key>({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                              Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End});
        return {std::string("key ") + keyName(key) + " on " + slider->objectName().toStdString(),
                [=] { QTest::keyClick(slider, key); }};
    }

    Step turnWheelOnSlider()
    {
        QSlider* slider = randomSlider();
        const int delta = chance(50) ? 120 : -120;
        return {"wheel " + std::to_string(delta) + " on " + slider->objectName().toStdString(),
                [=] {
                    const QPointF middle(slider->width() / 2.0, slider->height() / 2.0);
                    QWheelEvent wheel(middle, slider->mapToGlobal(middle), {}, {0, delta},
                                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                    QApplication::sendEvent(slider, &wheel);
                }};
    }

    Step clickSlot()
    {
        ColorBox* slot = c.storedSlots[static_cast<std::size_t>(number(0, 31))];
        return {"click " + slot->objectName().toStdString(),
                [=] { QTest::mouseClick(slot, Qt::LeftButton); }};
    }

    Step menuCommand()
    {
        QAction* action =
            pickOne<QAction*>({c.setBackgroundAction, c.averageAction, c.copyHexAction,
                               c.copyRgbAction, c.includeHashAction, c.copyPictureAction,
                               c.helpAction, c.loadStoredAction, c.saveStoredAction});
        return {"menu " + action->text().toStdString(), [=] {
                    const DialogAnswerer answer(std::nullopt); // cancels files, closes About
                    action->trigger();
                }};
    }

    // Edit / Undo or Redo (the keys reach them from every control: undo_test).
    Step undoOrRedo()
    {
        // Redo whenever there is something to redo, half the time, so that both are used often.
        const bool undo = !c.redoAction->isEnabled() || number(0, 1) == 0;
        QAction* item = undo ? c.undoAction : c.redoAction;
        return {item->text().toStdString(), [this, item, undo] {
                    if (!item->isEnabled())
                        return;
                    item->trigger();
                    ++(undo ? m_undos : m_redos);
                }};
    }

    Step clickOption()
    {
        QRadioButton* option = pickOne<QRadioButton*>(
            {c.rgbSpectrumOption, c.palette256Option, c.twoColorOption, c.clipboardOption,
             c.loadImageOption, c.imagePaletteOption, c.mosaicOption});
        return {"option " + option->text().toStdString(),
                [=] { QTest::mouseClick(option, Qt::LeftButton); }};
    }

    Step clickButton()
    {
        QPushButton* button = pickOne<QPushButton*>(
            {c.storeButton, c.copyHexButton, c.greyRampButton, c.refreshButton, c.expandButton,
             c.collapseButton, c.browseButton});
        return {"button " + button->text().toStdString(), [=] {
                    const DialogAnswerer answer(std::nullopt); // "Browse..." cancelled
                    QTest::mouseClick(button, Qt::LeftButton);
                }};
    }

    Step clickSwatch()
    {
        ColorBox* swatch = pickOne<ColorBox*>({c.firstColorBox, c.secondColorBox});
        std::optional<QColor> color;
        if (chance(70))
            color = QColor(number(0, 255), number(0, 255), number(0, 255));
        return {swatch->objectName().toStdString() + ": " +
                    (color ? "choose " + color->name().toStdString() : "cancel"),
                [=] {
                    const DialogAnswerer answer(color);
                    QTest::mouseClick(swatch, Qt::LeftButton);
                }};
    }

    Step chooseCellSize()
    {
        const Qt::Key key = pickOne<Qt::Key>({Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End});
        return {std::string("cell size key ") + keyName(key),
                [=, this] { QTest::keyClick(c.cellSizeBox, key); }};
    }

    Step loadPicture()
    {
        const QString path = chance(60) ? m_picturePath : m_dir.filePath(randomText(5));
        return {"load picture " + quoted(path), [=, this] {
                    QTest::keyClick(c.imagePathField, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClick(c.imagePathField, Qt::Key_Delete);
                    typeText(c.imagePathField, path);
                    QTest::mouseClick(c.loadImageOption, Qt::LeftButton);
                }};
    }

    std::vector<ColorValue> slotColors() const
    {
        std::vector<ColorValue> colors;
        for (const ColorBox* slot : c.storedSlots)
            colors.push_back(slot->color());
        return colors;
    }

    // One of three files, each saved over again and again: the file must hold the colors of the
    // slots that hold a stored color, in order, and loading it must give them back, the other
    // slots white.
    Step savePalette()
    {
        const QString path = m_dir.filePath(QStringLiteral("soak %1.gpl").arg(number(1, 3)));
        return {"save stored colors to " + quoted(path), [=, this] {
                    const FileDialogAnswerer answer(path);
                    c.saveStoredAction->trigger();
                    std::vector<ColorValue> stored;
                    for (int i = 0; i < 32; ++i)
                        if (m_window.storedColors().holdsStoredColor(i))
                            stored.push_back(c.storedSlots[i]->color());
                    QFile file(path);
                    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : "";
                    const PaletteReadResult read =
                        readGimpPalette(std::string_view(bytes.data(), std::size_t(bytes.size())));
                    if (read.badLine != 0 || read.colors != stored)
                        m_paletteProblem = "the saved file does not hold the stored slots";
                    stored.resize(32, kWhite);
                    m_saved[path] = stored;
                    ++m_paletteSaves;
                }};
    }

    // A saved file gives its colors back; a pipe, a malformed palette or a name never saved
    // changes no slot.
    Step loadPalette()
    {
        std::vector<QString> paths = {m_pipePath, m_malformedPath};
        for (const auto& [path, colors] : m_saved)
            paths.push_back(path);
        const QString path = pickOne(paths);
        return {"load stored colors from " + quoted(path), [=, this] {
                    const std::vector<ColorValue> before = slotColors();
                    {
                        const FileDialogAnswerer answer(path);
                        c.loadStoredAction->trigger();
                    }
                    const auto saved = m_saved.find(path);
                    const std::vector<ColorValue> expected =
                        saved != m_saved.end() ? saved->second : before;
                    if (slotColors() != expected)
                        m_paletteProblem = "the slots after the load are not the expected ones";
                    ++m_paletteLoads;
                }};
    }

    // A press, a few moves with the button held (anywhere, also outside), a release; or moves
    // with no button held.
    Step pick()
    {
        PictureArea* area = c.pictureArea;
        const Qt::MouseButton button =
            pickOne<Qt::MouseButton>({Qt::LeftButton, Qt::RightButton, Qt::MiddleButton});
        const bool drag = chance(75);
        const QPoint press(number(0, area->width() - 1), number(0, area->height() - 1));
        std::vector<QPoint> moves;
        for (int i = number(0, 3); i > 0; --i)
            moves.emplace_back(number(-30, area->width() + 30), number(-30, area->height() + 30));
        std::string description = drag ? "drag: press " + at(press) : "hover:";
        for (const QPoint& m : moves)
            description += " move " + at(m);
        if (drag)
            description += " release";
        return {description, [=] {
                    const Qt::MouseButtons held = drag ? Qt::MouseButtons(button) : Qt::NoButton;
                    if (drag)
                        QTest::mousePress(area, button, {}, press);
                    for (const QPoint& m : moves) {
                        QMouseEvent move(QEvent::MouseMove, m, area->mapToGlobal(m), Qt::NoButton,
                                         held, Qt::NoModifier);
                        QApplication::sendEvent(area, &move);
                    }
                    if (drag)
                        QTest::mouseRelease(area, button, {}, moves.empty() ? press : moves.back());
                }};
    }

    // A failed load or palette read says so in a box; the user reads it and closes it.
    static void closeMessageBoxes()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                box->done(QMessageBox::Ok);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const QString m_palette = SavedColors::defaultPalettePath();
    const QString m_settings = KeptSettings::defaultPath();
    test::SmallDisk m_disk; // before the window, which keeps its files there
    bool m_diskFull = false;
    std::vector<KeptSlots> m_slotsSeen;
    std::vector<KeptRest> m_restSeen;
    int m_keptChecks = 0;
    std::mt19937 m_random;
    MainWindow m_window;
    const Controls& c;
    QTemporaryDir m_dir;
    QString m_picturePath;
    QString m_pipePath;
    QString m_malformedPath;
    std::map<QString, std::vector<ColorValue>> m_saved; // what each file was last saved with
    std::optional<std::string> m_paletteProblem;
    int m_paletteSaves = 0;
    int m_paletteLoads = 0;
    QString m_lastHexTyped = QStringLiteral("FFFFFF");
    mutable int m_viewChecks = 0;
    int m_undos = 0;
    int m_redos = 0;

public:
    int viewChecks() const { return m_viewChecks; }
    int paletteLoads() const { return m_paletteLoads; }
    int paletteSaves() const { return m_paletteSaves; }
    int keptChecks() const { return m_keptChecks; }
    int undos() const { return m_undos; }
    int redos() const { return m_redos; }
    bool ownDisk() const { return m_disk.mounted(); }
};

TEST(Soak, RandomUserActionsKeepTheEditorInStep)
{
    const unsigned seed = envNumber("VELMORA_SOAK_SEED", 20261222);
    const int actions = static_cast<int>(envNumber("VELMORA_SOAK_ACTIONS", 4000));
    Watchdog watchdog(seed);
    Soak soak(seed);
    ASSERT_TRUE(soak.ready());
    ASSERT_EQ(soak.brokenInvariant(), std::nullopt) << "at start";

    for (int n = 1; n <= actions; ++n) {
        const Soak::Step step = soak.next();
        watchdog.starting(n, step.description);
        soak.perform(step);
        if (const auto broken = soak.brokenInvariant())
            FAIL() << "seed " << seed << ", action " << n << " (" << step.description
                   << "): " << *broken;
        if (const auto broken = soak.brokenKeptState())
            FAIL() << "seed " << seed << ", action " << n << " (" << step.description
                   << "): " << *broken;
    }
    std::printf("soak: %d actions from seed %u, every invariant held; the fields held plain "
                "numbers, so every view was checked, after %d of them; %d dialogs answered; "
                "%d palette saves and %d loads checked; %d undos and %d redos; the kept files "
                "checked whole after %d "
                "actions%s\n",
                actions, seed, soak.viewChecks(), DialogAnswerer::answered, soak.paletteSaves(),
                soak.paletteLoads(), soak.undos(), soak.redos(), soak.keptChecks(),
                soak.ownDisk() ? ", on a disk that filled and emptied" : "");
}

} // namespace
} // namespace velmora

// Any file a user might open as a palette, through the window's own loading and saving path with
// real files on disk: either it is taken, the slots then show its first 32 colors, and saving
// them and loading the saved file gives the same slots back (and a second save the same bytes);
// or it is refused with a sentence and no slot changes. The reader alone must also survive a
// write and a second read unchanged.

#include "color/palette_file.h"
#include "fuzz_check.h"
#include "window/controls.h"
#include "window/main_window.h"
#include "window/stored_colors.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

using namespace velmora;

namespace {

MainWindow* window = nullptr;
QTemporaryDir* folder = nullptr;

std::vector<ColorValue> slotColors()
{
    std::vector<ColorValue> colors;
    for (const ColorBox* slot : window->controls().storedSlots)
        colors.push_back(slot->color());
    return colors;
}

void checkReaderAlone(std::string_view text)
{
    const PaletteReadResult read = readGimpPalette(text);
    if (read.badLine != 0) {
        FUZZ_CHECK(read.badLine > 0);
        FUZZ_CHECK(read.problem != PaletteProblem::None);
        return;
    }
    FUZZ_CHECK(read.problem == PaletteProblem::None);
    const std::string written = writeGimpPalette(read.colors, read.names);
    const PaletteReadResult again = readGimpPalette(written);
    FUZZ_CHECK(again.badLine == 0);
    FUZZ_CHECK(again.colors == read.colors);
    FUZZ_CHECK(writeGimpPalette(again.colors, again.names) == written);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // In memory where the system has it: every save is synced to disk.
    const QString shm = QStringLiteral("/dev/shm");
    folder = new QTemporaryDir(QDir(shm).exists() ? shm + QStringLiteral("/palette-fuzz-XXXXXX")
                                                  : QString());
    if (!folder->isValid())
        return 1;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(*argc, *argv);
    window = new MainWindow;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkReaderAlone(text);

    const QString input = folder->filePath(QStringLiteral("input.gpl"));
    {
        QFile file(input);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    StoredColors& stored = window->storedColors();
    const std::vector<ColorValue> before = slotColors();
    const QString said = stored.loadFromFile(input);
    const PaletteReadResult read = readGimpPalette(text);
    if (read.badLine != 0) {
        FUZZ_CHECK(said.startsWith(QStringLiteral("Could not load stored colors from")));
        FUZZ_CHECK(slotColors() == before);
        return 0;
    }
    // Taken: only a palette larger than the grid is told about, the first 32 of its colors.
    FUZZ_CHECK(said.isEmpty() == (read.colors.size() <= 32));
    const std::vector<ColorValue> loaded = slotColors();
    const std::size_t count = std::min<std::size_t>(read.colors.size(), 32);
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        FUZZ_CHECK(loaded[i] == (i < count ? read.colors[i] : kWhite));
        FUZZ_CHECK(stored.holdsStoredColor(int(i)) == (i < count));
    }

    const QString saved = folder->filePath(QStringLiteral("saved.gpl"));
    const auto savedBytes = [&saved] {
        QFile file(saved);
        FUZZ_CHECK(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    FUZZ_CHECK(stored.saveToFile(saved).isEmpty());
    const QByteArray first = savedBytes();
    const PaletteReadResult written =
        readGimpPalette(std::string_view(first.data(), std::size_t(first.size())));
    FUZZ_CHECK(written.badLine == 0);
    FUZZ_CHECK(written.colors == std::vector<ColorValue>(loaded.begin(), loaded.begin() + count));
    FUZZ_CHECK(stored.loadFromFile(saved).isEmpty());
    FUZZ_CHECK(slotColors() == loaded);
    FUZZ_CHECK(stored.saveToFile(saved).isEmpty());
    FUZZ_CHECK(savedBytes() == first);
    return 0;
}

#include "file_dialogs.h"

#include "files/dialog_folders.h"
#include "kept_between_runs.h"
#include "layout.h"
#include "main_window.h"
#include "messages.h"

#include <QFileDialog>
#include <QInputDialog>

namespace velmora {

namespace {

QString paletteFilter(PaletteFormat format)
{
    return QStringLiteral("%1 (*.%2)")
        .arg(Messages::paletteFormatName(format), paletteExtension(format));
}

// The dialog's filters: every format Velmora writes, or, to open, all of them at once first.
QStringList paletteFilters(bool opening)
{
    QStringList filters;
    QStringList patterns;
    for (const PaletteFormat format : allPaletteFormats()) {
        filters << paletteFilter(format);
        patterns << QStringLiteral("*.") + paletteExtension(format);
    }
    if (opening)
        filters.prepend(MainWindow::tr("All palettes (%1)").arg(patterns.join(QLatin1Char(' '))));
    return filters << MainWindow::tr("All files (*)");
}

// The format a filter names, or nothing for "All palettes" and "All files".
std::optional<PaletteFormat> formatOfFilter(const QString& filter)
{
    for (const PaletteFormat format : allPaletteFormats())
        if (filter == paletteFilter(format))
            return format;
    return std::nullopt;
}

} // namespace

std::optional<PaletteChoice> askWhereToSavePalette(QWidget* parent, KeptBetweenRuns& kept)
{
    // The dialog adds ".gpl" to a name without an extension before it asks about overwriting, so
    // the question is about the file that will really be written.
    QFileDialog dialog(parent, MainWindow::tr("Save stored colors"),
                       dialogFolder(DialogFiles::Palettes, kept.paletteFolder()) +
                           QLatin1Char('/') + MainWindow::tr("stored colors.gpl"));
    dialog.setNameFilters(paletteFilters(false));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("gpl"));
    // Another format chosen gives its own extension to a name without one.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         if (const auto format = formatOfFilter(filter))
                             dialog.setDefaultSuffix(paletteExtension(*format));
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    kept.setPaletteFolder(folderOf(path));
    return PaletteChoice{path, formatOfFilter(dialog.selectedNameFilter())};
}

std::optional<PaletteChoice> askWhichPaletteToLoad(QWidget* parent, KeptBetweenRuns& kept)
{
    QString filter;
    const QString path =
        QFileDialog::getOpenFileName(parent, MainWindow::tr("Load stored colors"),
                                     dialogFolder(DialogFiles::Palettes, kept.paletteFolder()),
                                     paletteFilters(true).join(QStringLiteral(";;")), &filter);
    if (path.isEmpty())
        return std::nullopt;
    kept.setPaletteFolder(folderOf(path));
    return PaletteChoice{path, formatOfFilter(filter)};
}

std::optional<int> askMainColorsCount(QWidget* parent, KeptBetweenRuns& kept)
{
    bool chosen = false;
    const int count = QInputDialog::getInt(
        parent, MainWindow::tr("Store the Picture's Main Colors"),
        MainWindow::tr("How many main colors to store, from the next slot on:"),
        kept.mainColorsCount(), 1, kStoredColorSlots, 1, &chosen);
    if (!chosen)
        return std::nullopt;
    kept.setMainColorsCount(count);
    return count;
}

} // namespace velmora

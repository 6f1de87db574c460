#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velmora {

namespace {

// Installs the catalogue of that name for the locale from the first folder that holds one, and
// gives its language ("de"), or nothing where none was found.
QString install(const QString& name, const QLocale& locale, const QStringList& folders)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : folders) {
        if (translator->load(locale, name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return translator->language();
        }
    }
    delete translator;
    return {};
}

} // namespace

void installTranslations()
{
    // The installed files first, so that a translation added or fixed there counts; the copies
    // compiled in serve a program run from its build tree.
    const QString installed = QCoreApplication::applicationDirPath() +
                              QStringLiteral("/" VELMORA_TRANSLATIONS_FROM_BINARY);
    const QString language =
        install(QStringLiteral("velmora"), QLocale(), {installed, QStringLiteral(":/i18n")});
    if (!language.isEmpty())
        install(QStringLiteral("qtbase"), QLocale(language),
                {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
}

} // namespace velmora

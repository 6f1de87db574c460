#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velmora {

namespace {

bool install(const QString& name, const QStringList& folders)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : folders) {
        if (translator->load(QLocale(), name, QStringLiteral("_"), folder))
            return QCoreApplication::installTranslator(translator);
    }
    delete translator;
    return false;
}

} // namespace

void installTranslations()
{
    install(QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    // The installed files first, so that a translation added or fixed there counts; the copies
    // compiled in serve a program run from its build tree.
    const QString installed = QCoreApplication::applicationDirPath() +
                              QStringLiteral("/" VELMORA_TRANSLATIONS_FROM_BINARY);
    install(QStringLiteral("velmora"), {installed, QStringLiteral(":/i18n")});
}

} // namespace velmora

// Any bytes as a compiled catalogue (.qm), as a damaged file of Qt's translations would bring
// them: the check takes them or not, and from whatever it takes QTranslator looks texts up
// without reading outside the bytes (the address sanitizer sees any read past them).

#include "fuzz_check.h"
#include "window/translations.h"

#include <QByteArrayView>
#include <QTranslator>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    if (!velmora::catalogueIsWhole(bytes))
        return 0;
    QTranslator catalogue;
    FUZZ_CHECK(catalogue.load(data, int(size)));
    // Texts of the seeds, so that lookups reach their messages, with and without a comment and a
    // count.
    const char* const texts[][3] = {
        {"velmora::MainWindow", "&File", nullptr},
        {"velmora::MainWindow", "E&xit", nullptr},
        {"velmora::MainWindow", "Red", "channel"},
        {"velmora::Layout", "Red:", nullptr},
        {"velmora::ColorBox", "empty", nullptr},
        {"velmora::StoredColors", "Stored color %1", nullptr},
        {"velmora::StoredColors", "%n colors", nullptr},
        {"QPlatformTheme", "Cancel", nullptr},
    };
    for (const auto& [context, source, comment] : texts) {
        catalogue.translate(context, source, comment);
        catalogue.translate(context, source, comment, 2);
    }
    return 0;
}

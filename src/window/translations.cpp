#include "translations.h"

#include "files/file_access.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtEndian>

#include <map>
#include <memory>

namespace velmora {

namespace {

// The layout of a compiled catalogue, as QTranslator reads it: a magic number, then blocks of a
// tag byte, a 32-bit length and that many bytes.
constexpr char qmMagic[] = "\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd";
enum Block : quint8 {
    Contexts = 0x2f,
    Hashes = 0x42,
    Messages = 0x69,
    NumerusRules = 0x88,
    Dependencies = 0x96,
    Language = 0xa7,
};
// The fields of one message in the Messages block.
enum Field : quint8 {
    End = 1,
    Translation = 3,
    Obsolete1 = 5,
    SourceText = 6,
    Context = 7,
    Comment = 8,
};
constexpr quint32 noTranslation = 0xffffffff;

// Big-endian reads from bytes that know their end: a read past it fails instead of happening.
class Reader
{
public:
    explicit Reader(QByteArrayView bytes, qsizetype at = 0) : m_bytes(bytes), m_at(at) {}

    bool atEnd() const { return m_at >= m_bytes.size(); }
    bool skip(qsizetype count)
    {
        if (count < 0 || m_bytes.size() - m_at < count)
            return false;
        m_at += count;
        return true;
    }
    bool take(qsizetype count, QByteArrayView& taken)
    {
        const qsizetype at = m_at;
        if (!skip(count))
            return false;
        taken = m_bytes.sliced(at, count);
        return true;
    }
    template <typename Number> bool read(Number& number)
    {
        QByteArrayView bytes;
        if (!take(sizeof(Number), bytes))
            return false;
        number = qFromBigEndian<Number>(bytes.data());
        return true;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_at;
};

// One message from its offset in the Messages block: fields up to the end field, each within
// the block. QTranslator reads one only as far as the lookup needs, trusting every length.
bool messageIsWhole(QByteArrayView messages, quint32 offset)
{
    if (offset >= quint32(messages.size()))
        return false;
    Reader message(messages, offset);
    for (;;) {
        quint8 field = 0;
        quint32 length = 0;
        if (!message.read(field))
            return false;
        switch (field) {
        case End:
            return true;
        case Obsolete1:
            if (!message.skip(4))
                return false;
            break;
        case Translation:
            // UTF-16, so an even length; an odd one QTranslator takes for no translation.
            if (!message.read(length) ||
                (length != noTranslation && (length % 2 != 0 || !message.skip(length))))
                return false;
            break;
        case SourceText:
        case Context:
        case Comment:
            if (!message.read(length) || !message.skip(length))
                return false;
            break;
        default:
            return false;
        }
    }
}

// The lookup table: (hash, offset) pairs sorted by hash, each offset a whole message.
bool hashesAreWhole(QByteArrayView hashes, QByteArrayView messages)
{
    if (hashes.size() % 8 != 0)
        return false;
    Reader pairs(hashes);
    quint32 previous = 0;
    while (!pairs.atEnd()) {
        quint32 hash = 0;
        quint32 offset = 0;
        if (!pairs.read(hash) || !pairs.read(offset) || hash < previous ||
            !messageIsWhole(messages, offset))
            return false;
        previous = hash;
    }
    return true;
}

// The table of context names: a bucket count, an offset per bucket, and from each offset a list
// of names (a length byte, then the name) that ends in a zero length.
bool contextsAreWhole(QByteArrayView contexts)
{
    Reader table(contexts);
    quint16 buckets = 0;
    if (!table.read(buckets) || buckets == 0)
        return false;
    const qsizetype lists = 2 + 2 * qsizetype(buckets);
    for (int bucket = 0; bucket < buckets; ++bucket) {
        quint16 offset = 0;
        if (!table.read(offset))
            return false;
        if (offset == 0)
            continue;
        Reader names(contexts, lists + 2 * qsizetype(offset));
        for (quint8 length = 1; length != 0;) {
            if (!names.read(length) || !names.skip(length))
                return false;
        }
    }
    return true;
}

// The plural rules: conditions (an operator byte and its operand, two for "between") joined by
// "and", "or" and "next rule" bytes. QTranslator refuses any other rules as it loads them.
bool numerusRulesAreWhole(QByteArrayView rules)
{
    enum : quint8 { Equal = 1, Between = 4, OperatorMask = 7, And = 0xfd, Or = 0xfe, Next = 0xff };
    Reader reader(rules);
    for (;;) {
        quint8 condition = 0;
        quint8 joint = 0;
        if (!reader.read(condition) || (condition & 0x80) != 0)
            return false;
        if (const quint8 op = condition & OperatorMask;
            op < Equal || op > Between || !reader.skip(op == Between ? 2 : 1))
            return false;
        if (reader.atEnd())
            return true;
        if (!reader.read(joint) || (joint != And && joint != Or && joint != Next))
            return false;
    }
}

// A translator that holds the bytes it was loaded from: QTranslator reads them in place.
class HeldCatalogue : public QTranslator
{
public:
    explicit HeldCatalogue(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    bool loadHeldBytes()
    {
        return load(reinterpret_cast<const uchar*>(m_bytes.constData()), int(m_bytes.size()));
    }

private:
    const QByteArray m_bytes;
};

// A text each catalogue of its kind must translate.
struct KnownText
{
    const char* context;
    const char* source;
};
constexpr KnownText velmoraText{"velmora::MainWindow", "&File"};
constexpr KnownText qtText{"QPlatformTheme", "Cancel"};

// Qt's own catalogues are about 200 KB, Velmora's a tenth of that.
constexpr qint64 largestCatalogue = 4 * 1024 * 1024;

bool speaks(const QTranslator& catalogue, const QString& language, KnownText known)
{
    return !catalogue.isEmpty() &&
           QLocale(catalogue.language()).name() == QLocale(language).name() &&
           !catalogue.translate(known.context, known.source).isEmpty();
}

// The catalogue in that file where it is a regular file of a sane size, whole, and speaks the
// language; otherwise none. The bytes are checked before QTranslator sees them: it trusts every
// length and offset in them, so a damaged file would make it read far outside.
std::unique_ptr<QTranslator> provenCatalogue(const QString& path, const QString& language,
                                             KnownText known)
{
    FileRead read = readRegularFile(path, largestCatalogue);
    if (read.problem.failed() || !catalogueIsWhole(read.bytes))
        return nullptr;
    auto catalogue = std::make_unique<HeldCatalogue>(std::move(read.bytes));
    if (!catalogue->loadHeldBytes() || !speaks(*catalogue, language, known))
        return nullptr;
    return catalogue;
}

void install(std::unique_ptr<QTranslator> catalogue)
{
    catalogue->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(catalogue.release());
}

} // namespace

bool catalogueIsWhole(QByteArrayView qm)
{
    const QByteArrayView magic(qmMagic, sizeof qmMagic - 1);
    if (!qm.startsWith(magic))
        return false;
    Reader reader(qm, magic.size());
    std::map<quint8, QByteArrayView> blocks;
    while (!reader.atEnd()) {
        quint8 tag = 0;
        quint32 length = 0;
        QByteArrayView block;
        if (!reader.read(tag) || !reader.read(length) || length == 0 ||
            !reader.take(length, block) || blocks.count(tag) != 0)
            return false;
        switch (tag) {
        case Contexts:
        case Hashes:
        case Messages:
        case NumerusRules:
        case Language:
            blocks[tag] = block;
            break;
        default: // Dependencies would load further files, named by these bytes
            return false;
        }
    }
    if (!blocks.count(Hashes) || !blocks.count(Messages) || !blocks.count(Language))
        return false;
    return hashesAreWhole(blocks[Hashes], blocks[Messages]) &&
           (!blocks.count(Contexts) || contextsAreWhole(blocks[Contexts])) &&
           (!blocks.count(NumerusRules) || numerusRulesAreWhole(blocks[NumerusRules]));
}

void installTranslations()
{
    // Velmora's own catalogues come from the program alone: the compiled-in copy is always there
    // and cannot be damaged on the disk, and a copy on the disk that differed from it could only
    // be worse, since no check tells a damaged text from a fixed one.
    auto own = std::make_unique<QTranslator>();
    if (!own->load(QLocale(), QStringLiteral("velmora"), QStringLiteral("_"),
                   QStringLiteral(":/i18n")) ||
        !speaks(*own, own->language(), velmoraText))
        return;
    const QString language = own->language();
    install(std::move(own));
    if (auto qt = provenCatalogue(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                      QStringLiteral("/qtbase_%1.qm").arg(language),
                                  language, qtText))
        install(std::move(qt));
}

} // namespace velmora

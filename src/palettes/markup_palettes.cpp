// The palettes in markup: design tokens (the JSON format of the W3C design tokens community
// group: a token is an object with "$value", of "$type" "color" by itself or by its groups; the
// other objects are groups, read in file order and flattened to dotted names) and LibreOffice's
// color table (.soc: XML, a <draw:color draw:name="..." draw:color="#rrggbb"/> per color).

#include "palette_formats.h"

#include "color/color_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cctype>

namespace velmora {

namespace {

// Deeper nesting than any token file needs; deeper still is refused before the stack suffers.
constexpr int kDeepestGroup = 64;
constexpr int kDeepestWrittenGroup = 16;

// JSON values as the token reader needs them, objects keeping their members' order (QJsonObject
// sorts them, and a palette's order is the file's).
struct JsonValue
{
    enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
    std::string text;              // a string's characters, UTF-8
    std::vector<std::string> keys; // an object's member names, in order, beside their values
    std::vector<JsonValue> values;
    std::vector<JsonValue> items;

    const JsonValue* member(std::string_view name) const
    {
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == name)
                return &values[i];
        return nullptr;
    }
};

class JsonReader
{
public:
    explicit JsonReader(std::string_view text) : m_text(text) {}

    std::optional<JsonValue> document()
    {
        auto value = parse(0);
        skipBlanks();
        if (!value || m_at != m_text.size())
            return std::nullopt;
        return value;
    }

    // The line of where reading stopped, for the sentence that refuses the file.
    qint64 line() const
    {
        return 1 + std::count(m_text.begin(),
                              m_text.begin() + qint64(std::min(m_at, m_text.size())), '\n');
    }

private:
    void skipBlanks()
    {
        while (m_at < m_text.size() &&
               std::string_view(" \t\r\n").find(m_text[m_at]) != std::string_view::npos)
            ++m_at;
    }
    bool take(char c)
    {
        skipBlanks();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    bool takeWord(std::string_view word)
    {
        if (m_text.substr(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }

    std::optional<JsonValue> parse(int depth)
    {
        if (depth > kDeepestGroup)
            return std::nullopt;
        skipBlanks();
        if (m_at >= m_text.size())
            return std::nullopt;
        JsonValue value;
        const char c = m_text[m_at];
        if (c == '{') {
            ++m_at;
            value.kind = JsonValue::Object;
            if (take('}'))
                return value;
            do {
                skipBlanks();
                auto key = string();
                if (!key || !take(':'))
                    return std::nullopt;
                auto member = parse(depth + 1);
                if (!member)
                    return std::nullopt;
                value.keys.push_back(std::move(*key));
                value.values.push_back(std::move(*member));
            } while (take(','));
            return take('}') ? std::optional(std::move(value)) : std::nullopt;
        }
        if (c == '[') {
            ++m_at;
            value.kind = JsonValue::Array;
            if (take(']'))
                return value;
            do {
                auto item = parse(depth + 1);
                if (!item)
                    return std::nullopt;
                value.items.push_back(std::move(*item));
            } while (take(','));
            return take(']') ? std::optional(std::move(value)) : std::nullopt;
        }
        if (c == '"') {
            auto text = string();
            if (!text)
                return std::nullopt;
            value.kind = JsonValue::String;
            value.text = std::move(*text);
            return value;
        }
        if (takeWord("true") || takeWord("false")) {
            value.kind = JsonValue::Bool;
            return value;
        }
        if (takeWord("null"))
            return value;
        const std::size_t start = m_at;
        while (m_at < m_text.size() &&
               std::string_view("+-.0123456789eE").find(m_text[m_at]) != std::string_view::npos)
            ++m_at;
        if (m_at == start)
            return std::nullopt;
        value.kind = JsonValue::Number;
        value.text = std::string(m_text.substr(start, m_at - start));
        return value;
    }

    // A string from its opening quote, escapes decoded (\uXXXX through Qt, surrogates joined).
    std::optional<std::string> string()
    {
        if (m_at >= m_text.size() || m_text[m_at] != '"')
            return std::nullopt;
        ++m_at;
        std::u16string units;
        std::string out;
        auto flushUnits = [&] {
            out += QString::fromStdU16String(units).toStdString();
            units.clear();
        };
        while (m_at < m_text.size()) {
            const char c = m_text[m_at++];
            if (c == '"') {
                flushUnits();
                return out;
            }
            if (static_cast<unsigned char>(c) < 0x20)
                return std::nullopt;
            if (c != '\\') {
                flushUnits();
                out += c;
                continue;
            }
            if (m_at >= m_text.size())
                return std::nullopt;
            const char e = m_text[m_at++];
            const std::string_view simple = "\"\\/bfnrt";
            const std::string_view meant = "\"\\/\b\f\n\r\t";
            if (const auto k = simple.find(e); k != std::string_view::npos) {
                flushUnits();
                out += meant[k];
            } else if (e == 'u' && m_at + 4 <= m_text.size()) {
                bool ok = false;
                const uint unit = QByteArray(m_text.data() + m_at, 4).toUInt(&ok, 16);
                if (!ok)
                    return std::nullopt;
                units += char16_t(unit);
                m_at += 4;
            } else {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

// A token's "$value" as a color: a color text, or the object form with "hex".
std::optional<ColorValue> tokenColor(const JsonValue& value)
{
    if (value.kind == JsonValue::String)
        return readColorText(value.text);
    if (const JsonValue* hex = value.member("hex"); hex && hex->kind == JsonValue::String)
        return readColorText(hex->text);
    return std::nullopt;
}

// Collects the color tokens of a group, in order; false where a color token holds no color.
bool collectTokens(const JsonValue& group, const std::string& prefix, const std::string& groupType,
                   PaletteReading& reading, qint64& tokens)
{
    const JsonValue* ownType = group.member("$type");
    const std::string type =
        ownType && ownType->kind == JsonValue::String ? ownType->text : groupType;
    for (std::size_t i = 0; i < group.keys.size(); ++i) {
        const std::string& key = group.keys[i];
        const JsonValue& value = group.values[i];
        if (key.starts_with('$') || value.kind != JsonValue::Object)
            continue;
        const std::string name = prefix.empty() ? key : prefix + "." + key;
        const JsonValue* tokenValue = value.member("$value");
        if (!tokenValue) {
            if (!collectTokens(value, name, type, reading, tokens))
                return false;
            continue;
        }
        const JsonValue* tokenType = value.member("$type");
        const std::string kind =
            tokenType && tokenType->kind == JsonValue::String ? tokenType->text : type;
        if (kind != "color")
            continue;
        ++tokens;
        const auto color = tokenColor(*tokenValue);
        if (!color)
            return false;
        reading.entries.colors.push_back(*color);
        reading.entries.names.push_back(name);
    }
    return true;
}

// A token's name: the characters the format reserves for groups and references ('.', '{', '}')
// and a leading '$' become '-'.
std::string tokenName(const std::string& name, std::size_t index)
{
    std::string token = name;
    for (char& c : token)
        if (c == '.' || c == '{' || c == '}')
            c = '-';
    if (token.starts_with('$'))
        token[0] = '-';
    return token.empty() ? "color-" + std::to_string(index + 1) : token;
}

// A JSON string literal, quotes and escapes included, written by Qt's own JSON writer.
QByteArray jsonString(const std::string& text)
{
    const QByteArray array =
        QJsonDocument(QJsonArray{nameText(text)}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// Tokens as written: groups in the order their first token came, each token or group once.
struct TokenNode
{
    std::string name;
    std::optional<ColorValue> color; // a token; otherwise a group
    std::vector<TokenNode> children;

    // The child of that name, made where needed. Tokens keep the palette's order: a token joins
    // a group only while that group is the last child, otherwise another name is found.
    TokenNode& child(const std::string& wanted, bool token)
    {
        if (!token && !children.empty() && children.back().name == wanted && !children.back().color)
            return children.back();
        std::string name = wanted;
        for (int n = 2; std::any_of(children.begin(), children.end(),
                                    [&](const TokenNode& c) { return c.name == name; });
             ++n)
            name = wanted + "-" + std::to_string(n);
        children.push_back({name, std::nullopt, {}});
        return children.back();
    }
};

void writeNode(const TokenNode& node, QByteArray& out, int indent)
{
    const QByteArray pad(indent * 2, ' ');
    out += "{\n";
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        const TokenNode& child = node.children[i];
        out += pad + "  " + jsonString(child.name) + ": ";
        if (child.color) {
            std::string hex = hexColorText(*child.color);
            std::transform(hex.begin(), hex.end(), hex.begin(), [](char c) {
                return char(std::tolower(static_cast<unsigned char>(c)));
            });
            out +=
                "{ \"$type\": \"color\", \"$value\": \"" + QByteArray::fromStdString(hex) + "\" }";
        } else {
            writeNode(child, out, indent + 1);
        }
        out += i + 1 < node.children.size() ? ",\n" : "\n";
    }
    out += pad + "}";
}

} // namespace

PaletteReading readDesignTokens(const QByteArray& bytes)
{
    JsonReader reader(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    const std::optional<JsonValue> document = reader.document();
    if (!document || document->kind != JsonValue::Object)
        return refusedPalette(PaletteFault::MalformedFile, reader.line());
    PaletteReading reading;
    qint64 tokens = 0;
    if (!collectTokens(*document, {}, {}, reading, tokens))
        return refusedPalette(PaletteFault::NotAColorValue, tokens);
    if (reading.entries.colors.empty())
        return refusedPalette(PaletteFault::NoColors, 0);
    return reading;
}

QByteArray writeDesignTokens(std::span<const ColorValue> colors, std::span<const std::string> names)
{
    TokenNode root;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const std::string name =
            i < names.size() && !names[i].empty() ? names[i] : "color-" + std::to_string(i + 1);
        // A dotted name is a token in groups, as it was read; one that no groups could give
        // (an empty part, more parts than a file nests) is one token.
        const QStringList parts = nameText(name).split(QLatin1Char('.'));
        const bool grouped = parts.size() <= kDeepestWrittenGroup &&
                             std::none_of(parts.begin(), parts.end(),
                                          [](const QString& part) { return part.isEmpty(); });
        TokenNode* group = &root;
        if (grouped)
            for (qsizetype k = 0; k + 1 < parts.size(); ++k)
                group = &group->child(tokenName(parts[k].toStdString(), i), false);
        const std::string token = tokenName(grouped ? parts.back().toStdString() : name, i);
        group->child(token, true).color = colors[i];
    }
    QByteArray out;
    writeNode(root, out, 0);
    return out + "\n";
}

PaletteReading readLibreOffice(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    // Prefixes are matched as written: a table that forgets to declare them is still a table.
    xml.setNamespaceProcessing(false);
    const auto localName = [&xml] {
        const QStringView name = xml.qualifiedName();
        return name.mid(name.lastIndexOf(u':') + 1);
    };
    PaletteReading reading;
    bool inTable = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (!inTable) {
            if (localName() != u"color-table")
                return refusedPalette(PaletteFault::WrongSignature, 0);
            inTable = true;
            continue;
        }
        if (localName() != u"color")
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const auto color =
            readColorText(attributes.value(QLatin1String("draw:color")).toString().toStdString());
        if (!color)
            return refusedPalette(PaletteFault::NotAColorValue,
                                  qint64(reading.entries.colors.size()) + 1);
        reading.entries.colors.push_back(*color);
        reading.entries.names.push_back(
            attributes.value(QLatin1String("draw:name")).toString().toStdString());
    }
    if (xml.hasError())
        return refusedPalette(PaletteFault::MalformedFile, xml.lineNumber());
    if (!inTable)
        return refusedPalette(PaletteFault::WrongSignature, 0);
    return reading;
}

QByteArray writeLibreOffice(std::span<const ColorValue> colors, std::span<const std::string> names)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("office:color-table"));
    xml.writeAttribute(QStringLiteral("xmlns:office"),
                       QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0"));
    xml.writeAttribute(QStringLiteral("xmlns:draw"),
                       QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"));
    for (std::size_t i = 0; i < colors.size(); ++i) {
        std::string hex = hexColorText(colors[i]);
        std::transform(hex.begin(), hex.end(), hex.begin(),
                       [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); });
        const bool named = i < names.size() && !names[i].empty();
        xml.writeEmptyElement(QStringLiteral("draw:color"));
        xml.writeAttribute(QStringLiteral("draw:name"),
                           nameText(named ? names[i] : hexColorText(colors[i])));
        xml.writeAttribute(QStringLiteral("draw:color"), QString::fromStdString(hex));
    }
    xml.writeEndDocument();
    return bytes;
}

} // namespace velmora

#pragma once
// Pastes and drops into the channel fields and the hex field, taking colors in the forms other
// programs hand them over, and the "#" typed into the hex field, which stands beside it already
// and is dropped. A paste goes through the fields as typing does, except where the field could
// not hold what was meant:
// - hex field: six hex digits (blanks and line breaks around them, and a "#", dropped) replace
//   the field's text and run the usual chain; any other color text ("#1A2B3C",
//   "rgb(26, 43, 60)", "26,43,60", application/x-color) sets the color through the channel
//   fields, as a slot click does; up to five hex digits that make the field's six are an edit and
//   go in where the caret is.
// - channel field: a number goes in without the blanks and line breaks around it (a number too
//   long for the field goes in as the value it stands for, 1000 as 255); a color text with all
//   three channels sets all three.
// Anything else leaves every field as it was, and a note by the field says what could not be
// read; a fully transparent color is refused the same way, and a color whose alpha is dropped
// is set and says so.

#include "color/color_value.h"
#include "color_editor.h"

#include <QClipboard>
#include <QObject>
#include <QString>

#include <array>
#include <optional>

class QLineEdit;
class QMimeData;

namespace velmora {

class PasteNote;

class ColorFieldInput : public QObject
{
    Q_OBJECT
public:
    ColorFieldInput(const std::array<QLineEdit*, 3>& channelFields, QLineEdit* hexField,
                    ColorEditor& editor, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Insertion
    {
        enum class Kind { Nothing, SetColor, ReplaceAll, Insert };
        Kind kind = Kind::Nothing;
        ColorValue color;
        QString text;
        QString note; // said by the field once the insertion is made or refused
    };

    Insertion insertionFor(const QLineEdit* field, const QMimeData* data) const;
    static std::optional<Insertion> colorInsertion(const QString& text);
    static Insertion refusal(const QString& text);
    Insertion hexInsertion(const QString& text) const;
    Insertion channelInsertion(const QLineEdit* field, const QString& text) const;
    void apply(QLineEdit* field, const Insertion& insertion, ColorStep step);
    void insert(QLineEdit* field, const Insertion& insertion, ColorStep step);
    void paste(QLineEdit* field, QClipboard::Mode mode);
    void showContextMenu(QLineEdit* field, QPoint globalPosition);
    bool handleDragEvent(QLineEdit* field, QEvent* event);

    std::array<QLineEdit*, 3> m_channelFields;
    QLineEdit* m_hexField;
    ColorEditor& m_editor;
    PasteNote* m_note; // a child of the fields' window
};

} // namespace velmora

#pragma once
// The user's language: Velmora's own texts in the first language of QLocale().uiLanguages() that
// Velmora has a translation for, and Qt's (dialogs, message-box buttons, key names) in that same
// language, so that the dialogs match the window; English throughout where there is none.

#include <QByteArrayView>

namespace velmora {

// Installs the translators into the application; call once after it is created.
void installTranslations();

// Whether the bytes are a compiled catalogue (.qm) whose every table, offset and text lies
// within them, so that QTranslator can look texts up in it without reading outside the bytes.
// It also refuses a catalogue that names other catalogues to load.
bool catalogueIsWhole(QByteArrayView qm);

} // namespace velmora

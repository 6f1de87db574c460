#pragma once
// The user's language: Velmora's own texts and Qt's (dialogs, message-box buttons, shortcut
// names) in the first language of QLocale().uiLanguages() that has a translation, English where
// none has.

namespace velmora {

// Installs the translators into the application; call once after it is created.
void installTranslations();

} // namespace velmora

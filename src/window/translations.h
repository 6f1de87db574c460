#pragma once
// The user's language: Velmora's own texts in the first language of QLocale().uiLanguages() that
// Velmora has a translation for, and Qt's (dialogs, message-box buttons, key names) in that same
// language, so that the dialogs match the window; English throughout where there is none.

namespace velmora {

// Installs the translators into the application; call once after it is created.
void installTranslations();

} // namespace velmora

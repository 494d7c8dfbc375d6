#pragma once

namespace crumblet {

// Shows the game in the first of the system's UI languages (QLocale().uiLanguages(): LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG) that it has a translation for; Japanese, the game's own language,
// where none is asked for. Called once the application exists and before any window is built.
void useSystemLanguage();

} // namespace crumblet

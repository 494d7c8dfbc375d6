#pragma once

namespace crumblet {

// Shows the game in the first of the system's UI languages (QLocale().uiLanguages(): LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG) that it speaks: Japanese, its own language, or one it has a
// translation for; Japanese where none of them is one. Called once the application exists and
// before any window is built.
void useSystemLanguage();

} // namespace crumblet

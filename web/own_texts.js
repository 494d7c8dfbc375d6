"use strict";
// The page's own texts, in Japanese as the game's texts are; their English is in
// translation/crumblet_en.ts with the game's (lupdate reads this file).
const OwnTexts = Object.freeze({
    recordings: QT_TRANSLATE_NOOP("Page", "記録"),
    replay: QT_TRANSLATE_NOOP("Page", "記録を再生:"),
    notOpened: QT_TRANSLATE_NOOP("Page", "記録 %1 をこのページで開けません (%2)。"),
    storageRefused: QT_TRANSLATE_NOOP("Page", "このブラウザーの保存領域に記録を残せません (%1)。ゲームは続けられます。"),
});

function QT_TRANSLATE_NOOP(context, source) { return source; }

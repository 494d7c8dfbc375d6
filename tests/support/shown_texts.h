#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace crumblet::test {

// A text in a language that the game writes in Japanese: any kana or kanji in it.
inline bool isJapanese(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; });
}

// Every text a window shows or gives to a screen reader, each as "control property: text".
inline QStringList shownTexts(const QWidget& window)
{
    QStringList texts;
    const auto add = [&texts](const QWidget& w, const char* what, const QString& text) {
        if (!text.isEmpty())
            texts << QStringLiteral("%1 %2: %3").arg(w.objectName(), QLatin1String(what), text);
    };
    add(window, "title", window.windowTitle());
    add(window, "accessible name", window.accessibleName());
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(w))
            add(*w, "text", label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            add(*w, "text", button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(w))
            add(*w, "title", group->title());
        add(*w, "accessible name", w->accessibleName());
        add(*w, "tool tip", w->toolTip());
    }
    return texts;
}

} // namespace crumblet::test

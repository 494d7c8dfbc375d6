#include "game_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace crumblet {

namespace {

// Every text the rules can write, with the picture file's refusals that they report.
constexpr const char* kPatterns[] = {
    // The status window.
    QT_TRANSLATE_NOOP("GameText", "レベル：%1"),
    QT_TRANSLATE_NOOP("GameText", "%1秒経過"),
    QT_TRANSLATE_NOOP("GameText", "ダイヤモンド×%1"),
    QT_TRANSLATE_NOOP("GameText", "コイン×%1"),
    QT_TRANSLATE_NOOP("GameText", "パワーアップⅡ×%1"),
    QT_TRANSLATE_NOOP("GameText", "スロー×%1"),
    QT_TRANSLATE_NOOP("GameText", "パワーアップ×%1"),
    QT_TRANSLATE_NOOP("GameText", "コミュニケーター×%1"),
    QT_TRANSLATE_NOOP("GameText", "網×%1"),
    QT_TRANSLATE_NOOP("GameText", "パワーアップⅡ（体力50％UP)"),
    QT_TRANSLATE_NOOP("GameText", "スロー(10秒間）"),
    QT_TRANSLATE_NOOP("GameText", "パワーアップ（体力10%UP)"),
    QT_TRANSLATE_NOOP("GameText", "コミュニケーター（体力100%UP）"),
    QT_TRANSLATE_NOOP("GameText", "網(5秒間）"),
    // The boxes.
    QT_TRANSLATE_NOOP("GameText", "開始レベル設定"),
    QT_TRANSLATE_NOOP("GameText", "開始レベルを入力してください(%1-%2)："),
    QT_TRANSLATE_NOOP("GameText", "レベル%1クリア!!"),
    QT_TRANSLATE_NOOP("GameText", "レベル%1クリア!!  "),
    QT_TRANSLATE_NOOP("GameText", "レベル%1クリア!!  ボーナス%2コイン!!"),
    QT_TRANSLATE_NOOP("GameText", "体力が%1なので実行できません。"),
    QT_TRANSLATE_NOOP("GameText", "不明なエラーが発生しました。"),
    // The background picture that could not be read, and why.
    QT_TRANSLATE_NOOP("GameText", "画像ファイル \"%1\" を開けません: %2"),
    QT_TRANSLATE_NOOP("GameText", "ファイルが見つかりません。"),
    QT_TRANSLATE_NOOP("GameText", "シンボリックリンクが循環しています。"),
    QT_TRANSLATE_NOOP("GameText", "読み取りが許可されていません。"),
    QT_TRANSLATE_NOOP("GameText", "開けません (エラー番号 %1)。"),
    QT_TRANSLATE_NOOP("GameText", "フォルダです。"),
    QT_TRANSLATE_NOOP("GameText", "通常のファイルではありません。"),
    QT_TRANSLATE_NOOP("GameText", "読み込めません。"),
    QT_TRANSLATE_NOOP("GameText", "大きすぎます (%1 × %2 ピクセル)。"),
    QT_TRANSLATE_NOOP("GameText", "途中で切れています。"),
    QT_TRANSLATE_NOOP("GameText", "ビットマップとして読み込めません。"),
};

const QRegularExpression kPlaceholder(QStringLiteral("%([1-9])"));

// A pattern as a whole-text match: each placeholder takes what stands in its place.
struct Pattern {
    const char* source;
    QRegularExpression match;
    std::vector<int> placeholders; // the number of each capture, in order
    std::size_t arity = 0;         // the highest number

    explicit Pattern(const char* text) : source(text)
    {
        const QString pattern = QString::fromUtf8(text);
        QString expression = QStringLiteral("\\A");
        qsizetype literalFrom = 0;
        for (auto it = kPlaceholder.globalMatch(pattern); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            expression += QRegularExpression::escape(pattern.mid(literalFrom, m.capturedStart() - literalFrom));
            expression += QStringLiteral("(.+?)");
            placeholders.push_back(m.captured(1).toInt());
            arity = std::max(arity, static_cast<std::size_t>(placeholders.back()));
            literalFrom = m.capturedEnd();
        }
        expression += QRegularExpression::escape(pattern.mid(literalFrom)) + QStringLiteral("\\z");
        match.setPattern(expression);
    }
};

const std::vector<Pattern>& patterns()
{
    static const std::vector<Pattern> all(std::begin(kPatterns), std::end(kPatterns));
    return all;
}

// The translated pattern with each placeholder replaced once (an argument may hold a % itself).
QString filledIn(const QString& pattern, const std::vector<QString>& arguments)
{
    QString text;
    qsizetype from = 0;
    for (auto it = kPlaceholder.globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        text += pattern.mid(from, m.capturedStart() - from);
        const auto n = static_cast<std::size_t>(m.captured(1).toInt());
        text += n <= arguments.size() ? arguments[n - 1] : m.captured();
        from = m.capturedEnd();
    }
    return text + pattern.mid(from);
}

QString translated(const QString& text)
{
    for (const Pattern& p : patterns()) {
        const QRegularExpressionMatch m = p.match.match(text);
        if (!m.hasMatch())
            continue;
        std::vector<QString> arguments(p.arity);
        for (std::size_t i = 0; i < p.placeholders.size(); ++i)
            arguments[static_cast<std::size_t>(p.placeholders[i] - 1)] = translated(m.captured(static_cast<int>(i) + 1));
        return filledIn(QCoreApplication::translate("GameText", p.source), arguments);
    }
    return text;
}

} // namespace

QString shownText(const std::string& text)
{
    return translated(QString::fromStdString(text));
}

std::span<const char* const> gameTextPatterns()
{
    return kPatterns;
}

} // namespace crumblet

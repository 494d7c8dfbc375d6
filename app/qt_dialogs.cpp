#include "qt_dialogs.h"

#include "window_recall.h"
#include "game_texts.h"
#include "qt_time.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QFontDatabase>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <algorithm>
#include <iostream>

namespace crumblet {

namespace {

// The rules' texts in the player's language; the boxes' own Cancel follows the same choice.
QString q(const Text& s) { return shownText(s); }
QString cancel() { return QCoreApplication::translate("Boxes", "キャンセル"); }

// Room beside the caption for what the window manager puts there: its icon and up to three buttons.
constexpr int kCaptionButtonsRoom = 96;

// The window manager draws the caption in a font of its own, bold as a rule: the desktop's title
// font where the desktop names one, which is wider than the game's for Latin letters. A box as wide
// as the caption in the wider of the two, with that room, shows it whole in either language.
int captionWidth(const QDialog& dialog)
{
    int widest = 0;
    for (QFont font : {dialog.font(), QFontDatabase::systemFont(QFontDatabase::TitleFont)}) {
        font.setBold(true);
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(dialog.windowTitle()));
    }
    return widest + kCaptionButtonsRoom;
}

// The boxes are fixed-size dialogs: a close button, nothing to minimise, maximise or resize.
void fixSize(QDialog& dialog)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    QLayout* layout = dialog.layout();
    if (!layout)
        return;
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const int width = captionWidth(dialog);
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) // a message box: an empty strut over its first row
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0, 1,
                      grid->columnCount());
    else if (auto* column = qobject_cast<QBoxLayout*>(layout))
        column->addStrut(width);
}

} // namespace

std::string QtDialogs::inputBox(const Text& caption, const Text& prompt, int maxLength)
{
    QInputDialog dialog;
    dialog.setObjectName(QStringLiteral("InputBox"));
    dialog.setWindowTitle(q(caption));
    dialog.setLabelText(q(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(cancel());
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMaxLength(maxLength);
    fixSize(dialog);
    if (run(dialog) != QDialog::Accepted)
        return {};
    return dialog.textValue().toStdString();
}

bool QtDialogs::messageBox(const Text& text, const Text& caption, BoxIcon icon)
{
    QMessageBox box(icon == BoxIcon::Error ? QMessageBox::Critical : QMessageBox::Information, q(caption), q(text),
                    QMessageBox::Ok);
    fixSize(box);
    run(box);
    // The box has only OK: Escape and the window's close button close it as OK does. Only a box
    // that could not be shown at all would count as not OK.
    return true;
}

void QtDialogs::errorReport(const Text& message)
{
    if (!recording_.empty())
        std::cerr << "crumblet: " << q(message).toLocal8Bit().constData() << "\ncrumblet: this game's recording is "
                  << recording_ << '\n';
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), q(message), QMessageBox::Ok);
    fixSize(box);
    run(box);
}

QtReplayedBoxes::QtReplayedBoxes() = default;
QtReplayedBoxes::~QtReplayedBoxes() = default;

void QtReplayedBoxes::open(const std::string& kind, BoxIcon icon, const Text& caption, const Text& text)
{
    std::unique_ptr<QDialog> box;
    if (kind == "input") {
        auto input = std::make_unique<QInputDialog>();
        input->setWindowTitle(q(caption));
        input->setLabelText(q(text));
        input->setOkButtonText(QStringLiteral("OK"));
        input->setCancelButtonText(cancel());
        box = std::move(input);
    } else {
        box = std::make_unique<QMessageBox>(icon == BoxIcon::Error ? QMessageBox::Critical : QMessageBox::Information,
                                            kind == "error" ? QApplication::applicationName() : q(caption), q(text),
                                            QMessageBox::Ok);
    }
    fixSize(*box);
    // It answers nothing; its icon and texts look as the game showed them.
    for (QWidget* control : box->findChildren<QWidget*>())
        if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control))
            control->setEnabled(false);
    box->setWindowModality(Qt::NonModal);
    box->show();
    shown_.push_back(std::move(box));
}

void QtReplayedBoxes::close()
{
    if (!shown_.empty())
        shown_.pop_back();
}

void QtReplayedBoxes::raise()
{
    for (const std::unique_ptr<QDialog>& box : shown_) {
        box->raise();
        box->activateWindow();
    }
}

int QtDialogs::run(QDialog& box)
{
    QtPump pump(scheduler_);
    WindowRecall recall(box);
    keys_.guard(box);
    return box.exec();
}

} // namespace crumblet

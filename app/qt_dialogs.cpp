#include "qt_dialogs.h"

#include "qt_time.h"

#include <QApplication>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>

namespace crumblet {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The boxes are fixed-size dialogs: a close button, nothing to minimise, maximise or resize.
void fixSize(QDialog& dialog)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    if (QLayout* layout = dialog.layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace

std::string QtDialogs::inputBox(const std::string& caption, const std::string& prompt, int maxLength)
{
    QInputDialog dialog;
    dialog.setObjectName(QStringLiteral("InputBox"));
    dialog.setWindowTitle(q(caption));
    dialog.setLabelText(q(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("キャンセル"));
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMaxLength(maxLength);
    fixSize(dialog);
    QtPump pump(scheduler_);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue().toStdString();
}

bool QtDialogs::messageBox(const std::string& text, const std::string& caption, BoxIcon icon)
{
    QMessageBox box(icon == BoxIcon::Error ? QMessageBox::Critical : QMessageBox::Information, q(caption), q(text),
                    QMessageBox::Ok);
    fixSize(box);
    QtPump pump(scheduler_);
    box.exec();
    // The box has only OK: Escape and the window's close button close it as OK does. Only a box
    // that could not be shown at all would count as not OK.
    return true;
}

void QtDialogs::errorReport(const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), q(message), QMessageBox::Ok);
    fixSize(box);
    QtPump pump(scheduler_);
    box.exec();
}

} // namespace crumblet

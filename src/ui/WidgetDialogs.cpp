#include "WidgetDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

QWidget *WidgetDialogs::parentWindow() {
    return QApplication::activeWindow();
}

void WidgetDialogs::uyari(const QString &text, int kind) {
    QMessageBox box(parentWindow());
    box.setWindowTitle(QStringLiteral("Uyarı"));
    box.setText(text);
    switch (kind) {
    case Olumlu:
        box.setIcon(QMessageBox::Information);
        break;
    case Dikkat:
        box.setIcon(QMessageBox::Critical);
        break;
    case Uyari:
        box.setIcon(QMessageBox::Warning);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    box.addButton(QStringLiteral("Tamam"), QMessageBox::AcceptRole);
    box.exec();
}

bool WidgetDialogs::sorgu(const QString &text) {
    QMessageBox box(parentWindow());
    box.setWindowTitle(QStringLiteral("Onay"));
    box.setIcon(QMessageBox::Question);
    box.setText(text);
    QPushButton *yes = box.addButton(QStringLiteral("Evet"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("Hayır"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void WidgetDialogs::systemMessage(const QString &caption, const QString &text,
                                  SystemIcon icon) {
    const QMessageBox::Icon boxIcon = icon == SystemIcon::Error     ? QMessageBox::Critical
                                      : icon == SystemIcon::Warning ? QMessageBox::Warning
                                                                    : QMessageBox::Information;
    QMessageBox box(boxIcon, caption, text, QMessageBox::Ok, parentWindow());
    box.exec();
}

QString WidgetDialogs::saveFileName(const QString &caption, const QString &filter,
                                    const QString &defaultSuffix) {
    QFileDialog dialog(parentWindow(), caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

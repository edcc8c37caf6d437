/*
 * Shows the program's dialogs as widgets parented to the active window, and runs the modal ones
 * through one ModalRunner. Warnings and questions go through TfrmUyari and TfrmSorgu, system
 * messages through QMessageBox, and file saving through Qt's non-native file dialog. The default
 * constructor owns its runner; the other constructor borrows one.
 */
#include "WidgetDialogs.h"

#include "ModalRunner.h"
#include "TfrmSorgu.h"
#include "TfrmUyari.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

WidgetDialogs::WidgetDialogs()
    : m_ownRunner(std::make_unique<ModalRunner>()), m_runner(m_ownRunner.get()) {}

WidgetDialogs::WidgetDialogs(ModalRunner &runner) : m_runner(&runner) {}

WidgetDialogs::~WidgetDialogs() = default;

QWidget *WidgetDialogs::parentWindow() {
    // Null when no window of the program is active; the dialogs then open without a parent.
    return QApplication::activeWindow();
}

void WidgetDialogs::uyari(const QString &text, int kind) {
    TfrmUyari::Goster(*m_runner, parentWindow(), text, kind);
}

bool WidgetDialogs::sorgu(const QString &text) {
    return TfrmSorgu::Sor(*m_runner, parentWindow(), text);
}

void WidgetDialogs::systemMessage(const QString &caption, const QString &text, SystemIcon icon) {
    // Any icon other than Error or Warning is shown as Information.
    const QMessageBox::Icon boxIcon = icon == SystemIcon::Error     ? QMessageBox::Critical
                                      : icon == SystemIcon::Warning ? QMessageBox::Warning
                                                                    : QMessageBox::Information;
    QMessageBox box(boxIcon, caption, text, QMessageBox::Ok, parentWindow());
    m_runner->exec(box);
}

void WidgetDialogs::openUrl(const QString &address) {
    QDesktopServices::openUrl(QUrl(address));
}

QString WidgetDialogs::saveFileName(const QString &caption, const QString &filter,
                                    const QString &defaultSuffix) {
    QFileDialog dialog(parentWindow(), caption, QString(), filter);
    // Qt's own dialog, whose icons and types come from the names alone: the system's dialog
    // and Qt's default look into files, and a look into the embedded database's files would
    // cost the program its locks on them.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The provider is a member, so it outlives every dialog that borrows it.
    dialog.setIconProvider(&m_iconProvider);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // Cancelling, or accepting with no file selected, gives an empty string. Otherwise the result
    // is the first selected file, with defaultSuffix appended when the name has no suffix.
    if (m_runner->exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

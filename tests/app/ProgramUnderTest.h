#pragma once

#include "DemoDatabaseCopy.h"
#include "MemoryCredentialStore.h"
#include "ScriptedDialogs.h"
#include "app/ProgramAssembly.h"
#include "core/IniAccess.h"
#include "core/TProperties.h"
#include "core/TerminalIdentity.h"
#include "mainwindow/TfrmListeMain.h"
#include "startup/TfrmGirisEkrani.h"
#include "ui/ModalRunner.h"
#include "ui/RowSetModel.h"
#include "ui/Session.h"
#include "ui/TBaseRehberForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

// The program as main.cpp puts it together, in its own program folder on its own copy of the
// demo company database, logged in the way a user does. Only the dialogs seam and the modal
// windows are answered by the test.
class ProgramUnderTest {
public:
    struct Login {
        QString account; // the terminal's account; a representative's own code
        QString password;
        int mode = 1; // 1 dealer, 0 representative
    };

    ProgramUnderTest()
        : m_dir(std::make_unique<QTemporaryDir>()),
          database(DemoDatabaseCopy::into(m_dir->path())) {}
    ~ProgramUnderTest() {
        modalRunner.setInterceptor({});
        program.reset();
        session.reset();
    }
    ProgramUnderTest(const ProgramUnderTest &) = delete;
    ProgramUnderTest &operator=(const ProgramUnderTest &) = delete;

    QString folder() const { return m_dir->path(); }

    // Starts the program and shows its main window. The login window is answered with the
    // login; a customer lookup picks `customer` (none cancels it); every other window goes to
    // onWindow, or is rejected.
    void start(const Login &login) {
        IniAccess ini(folder(), dialogs);
        TProperties properties(ini);
        QVERIFY(ini.write("Ayarlar.ini", "Connect", "Host",
                          properties.cipher().encryptAes("sqlite:" + database)));
        TerminalIdentity terminal(ini);
        QVERIFY(terminal.write("Musteri", login.account));
        QVERIFY(terminal.write("TerminalNo", "1"));
        QVERIFY(terminal.write("MP", QString::number(login.mode)));

        modalRunner.setInterceptor([this, login](QDialog &dialog) {
            windowsShown.append(QString::fromLatin1(dialog.metaObject()->className()));
            windowTitles.append(dialog.windowTitle());
            if (auto *window = qobject_cast<TfrmGirisEkrani *>(&dialog)) {
                if (onLogin)
                    return onLogin(*window);
                window->show();
                window->edtKullaniciKodu->setText(login.account);
                window->edtKullaniciSifre->setText(login.password);
                window->btnEvet->click();
                return window->result();
            }
            if (auto *lookup = qobject_cast<TBaseRehberForm *>(&dialog);
                lookup && lookup->windowTitle() == QStringLiteral("Cari Rehber"))
                return chooseCustomer(*lookup);
            if (onWindow)
                return onWindow(dialog);
            return int(QDialog::Rejected);
        });
        session = std::make_unique<Session>(folder(), dialogs, modalRunner);
        ProgramAssembly::Options options;
        options.login.credentials = &credentials;
        program = std::make_unique<ProgramAssembly>(*session, options);
        window().show();
        // The first show runs right after the window has shown.
        QTRY_COMPARE(window().firstShow().ranSteps().isEmpty(), false);
    }

    TfrmListeMain &window() const { return program->mainWindow(); }

    // The customer lookup's choice.
    QString customer;
    ScriptedDialogs dialogs;
    ModalRunner modalRunner;
    MemoryCredentialStore credentials;
    std::function<int(TfrmGirisEkrani &)> onLogin;
    std::function<int(QDialog &)> onWindow;
    // Looks at the customer lookup, its rows found, before the choice.
    std::function<void(TBaseRehberForm &)> checkLookup;
    QStringList windowsShown;
    QStringList windowTitles; // of every window shown, in turn
    std::unique_ptr<Session> session;
    std::unique_ptr<ProgramAssembly> program;

private:
    int chooseCustomer(TBaseRehberForm &lookup) const {
        if (customer.isEmpty())
            return int(QDialog::Rejected);
        lookup.btnBulClick();
        if (checkLookup)
            checkLookup(lookup);
        for (int row = 0; row < lookup.model()->rowCount(); ++row) {
            if (lookup.model()->text(row, "CARI_KOD") == customer) {
                lookup.grid()->selectRow(row);
                lookup.choose();
                return lookup.result();
            }
        }
        return int(QDialog::Rejected);
    }

    std::unique_ptr<QTemporaryDir> m_dir;

public:
    QString database;
};

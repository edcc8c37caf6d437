/*
 * The login dialog. The constructor builds widgets at fixed positions and reads the terminal
 * identity. showEvent centres the window and runs FormShow, which fills in the picture, the saved
 * code, the boxes and any remembered password. Every close goes through done, which asks
 * FormCloseQuery and then runs FormClose. FormCloseQuery runs the database login check and acts on
 * its LoginDecision. FormClose saves the box states and keeps or removes the password in the
 * credential store. The wait window and the credential store come from LoginServices, or are
 * created when first needed and owned here.
 */
#include "TfrmGirisEkrani.h"

#include "EnterKeyNavigation.h"
#include "KeychainCredentialStore.h"
#include "LoginDecision.h"
#include "LoginPicture.h"
#include "LoginSettings.h"
#include "StartupStyle.h"
#include "TfrmTransfer.h"
#include "core/AppError.h"
#include "core/Dialogs.h"
#include "core/TProperties.h"
#include "core/Utilities.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"
#include "ui/TfrmPreloader.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShowEvent>

namespace {

// The layout is fixed in pixels. The top panel holds the picture and a 40-pixel information strip
// below it; the lower panel takes the remaining 99 pixels.
constexpr int kWidth = 370;
constexpr int kHeight = 463;
constexpr int kTopPanelHeight = 364;
constexpr int kPictureHeight = 324;

// Sizes are in pixels. Tahoma is tried first, then DejaVu Sans, then any sans-serif face.
QFont windowFont(int pixelSize, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The "#" href is never opened: only mouse access to links is enabled, and callers handle
// linkActivated themselves.
QLabel *link(QWidget *parent, const char *name, const QString &text) {
    auto *label = new QLabel(
        QStringLiteral("<a href=\"#\" style=\"color:#00418f; text-decoration:none\">%1</a>")
            .arg(text),
        parent);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

TfrmGirisEkrani::TfrmGirisEkrani(Session &session, LoginServices services, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_session(session), m_services(std::move(services)) {
    setObjectName(QStringLiteral("frmGirisEkrani"));
    setWindowTitle(session.properties().CompanyBr() + QStringLiteral(" - Kullanıcı Girişi"));
    // The widgets must exist before readIdentity, which shows or hides chkLocal, and before
    // lblVersiyon gets its text.
    createWidgets();
    lblVersiyon->setText(QStringLiteral("Versiyon: ") + Utilities::programVersionText());
    // The result is only stored here; LoginSteps::Login checks identityRead before the window is
    // shown.
    m_identityRead = readIdentity();
}

TfrmGirisEkrani::~TfrmGirisEkrani() = default;

void TfrmGirisEkrani::createWidgets() {
    setFont(windowFont(12));
    setFixedSize(kWidth, kHeight);
    StartupStyle::applyFormColor(this, m_session.properties().P_FormColor());

    auto *pnlUst = new QWidget(this);
    pnlUst->setObjectName(QStringLiteral("pnlUst"));
    pnlUst->setGeometry(0, 0, kWidth, kTopPanelHeight);

    ImageLogo = new QLabel(pnlUst);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setGeometry(0, 0, kWidth, kPictureHeight);
    ImageLogo->setAlignment(Qt::AlignCenter);
    ImageLogo->setStyleSheet(QStringLiteral("background: #0b2545;"));
    // The built-in picture appears at once; FormShow may replace it with the web picture when the
    // window is shown.
    ImageLogo->setPixmap(LoginPicture::builtIn());

    auto *strip = new QWidget(pnlUst);
    strip->setObjectName(QStringLiteral("pnlBilgi"));
    strip->setGeometry(0, kPictureHeight, kWidth, kTopPanelHeight - kPictureHeight);
    strip->setStyleSheet(QStringLiteral("QWidget#pnlBilgi { background: #eef2f7; "
                                        "border-bottom: 1px solid #c9d3df; }"));

    lblYapimci = new QLabel(QStringLiteral("Velmora Yazılım"), strip);
    lblYapimci->setObjectName(QStringLiteral("lblYapimci"));
    lblYapimci->setGeometry(14, 3, 170, 17);
    lblYapimci->setFont(windowFont(11));
    lblYapimci->setStyleSheet(QStringLiteral("color: #5b6573;"));

    lblPortKontrol = link(strip, "lblPortKontrol", QStringLiteral("Port Kontrol"));
    lblPortKontrol->setFont(windowFont(11));
    lblPortKontrol->setGeometry(14, 20, 80, 17);
    connect(lblPortKontrol, &QLabel::linkActivated, this, [this] { lblPortKontrolClick(); });

    LinkLabel = link(strip, "LinkLabel", QStringLiteral("Yardım"));
    LinkLabel->setFont(windowFont(11));
    LinkLabel->setGeometry(98, 20, 60, 17);
    // The help link appears only when a remoteHelp handler was given.
    LinkLabel->setVisible(bool(m_services.remoteHelp));
    connect(LinkLabel, &QLabel::linkActivated, this, [this] { LinkLabelClick(); });

    lblVersiyon = new QLabel(strip);
    lblVersiyon->setObjectName(QStringLiteral("lblVersiyon"));
    lblVersiyon->setGeometry(170, 0, kWidth - 170 - 14, kTopPanelHeight - kPictureHeight);
    lblVersiyon->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVersiyon->setFont(windowFont(12, true));
    lblVersiyon->setStyleSheet(QStringLiteral("color: #c8102e;"));

    auto *pnlAlt = new QWidget(this);
    pnlAlt->setObjectName(QStringLiteral("pnlAlt"));
    pnlAlt->setGeometry(0, kTopPanelHeight, kWidth, kHeight - kTopPanelHeight);

    lblKullaniciKodu = new QLabel(QStringLiteral("Kullanıcı Kodu"), pnlAlt);
    lblKullaniciKodu->setGeometry(14, 10, 104, 24);
    edtKullaniciKodu = new QLineEdit(pnlAlt);
    edtKullaniciKodu->setObjectName(QStringLiteral("edtKullaniciKodu"));
    edtKullaniciKodu->setGeometry(120, 10, 136, 24);
    lblKullaniciKodu->setBuddy(edtKullaniciKodu);

    lblKullaniciSifresi = new QLabel(QStringLiteral("Kullanıcı Şifresi"), pnlAlt);
    lblKullaniciSifresi->setGeometry(14, 40, 104, 24);
    edtKullaniciSifre = new QLineEdit(pnlAlt);
    edtKullaniciSifre->setObjectName(QStringLiteral("edtKullaniciSifre"));
    edtKullaniciSifre->setGeometry(120, 40, 136, 24);
    edtKullaniciSifre->setEchoMode(QLineEdit::Password);
    lblKullaniciSifresi->setBuddy(edtKullaniciSifre);

    btnEvet = new QPushButton(QStringLiteral("Giriş"), pnlAlt);
    btnEvet->setObjectName(QStringLiteral("btnEvet"));
    btnEvet->setGeometry(266, 9, 90, 26);
    btnEvet->setDefault(true);
    // Both buttons go through the overridden done. QDialog's close and Escape also reach done as
    // Rejected, so every close passes FormCloseQuery.
    connect(btnEvet, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

    btnHayir = new QPushButton(QStringLiteral("Vazgeç"), pnlAlt);
    btnHayir->setObjectName(QStringLiteral("btnHayir"));
    btnHayir->setGeometry(266, 39, 90, 26);
    connect(btnHayir, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    lblTerminal = new QLabel(pnlAlt);
    lblTerminal->setObjectName(QStringLiteral("lblTerminal"));
    lblTerminal->setGeometry(14, 70, 104, 22);
    QFont bold = lblTerminal->font();
    bold.setBold(true);
    lblTerminal->setFont(bold);
    lblTerminal->setStyleSheet(QStringLiteral("color: #00418f;"));

    chkSifre = new QCheckBox(QStringLiteral("Şifremi Hatırla"), pnlAlt);
    chkSifre->setObjectName(QStringLiteral("chkSifre"));
    chkSifre->setGeometry(118, 70, 124, 22);

    chkLocal = new QCheckBox(QStringLiteral("Local"), pnlAlt);
    chkLocal->setObjectName(QStringLiteral("chkLocal"));
    chkLocal->setGeometry(246, 70, 80, 22);
    chkLocal->setVisible(false);

    // The password field comes first in the tab order, ahead of the code field.
    setTabOrder(edtKullaniciSifre, edtKullaniciKodu);
    setTabOrder(edtKullaniciKodu, btnEvet);
    setTabOrder(btnEvet, btnHayir);
    setTabOrder(btnHayir, chkSifre);
    setTabOrder(chkSifre, chkLocal);

    EnterKeyNavigation::install(this);
}

bool TfrmGirisEkrani::readIdentity() {
    // Without the data module and the user objects, no identity can be read, and the caller warns
    // the user and stops.
    if (!m_session.hasDataModule() || !m_session.hasUserObjects())
        return false;
    try {
        const TDataListeModul &module = m_session.dataModule();
        bool modeOk = false;
        bool terminalOk = false;
        // MP and TerminalNo must parse as integers after trimming; for example, " 2 " reads as 2,
        // and an empty value fails.
        const int mode = module.zevinfo(QStringLiteral("MP")).trimmed().toInt(&modeOk);
        const int terminal =
            module.zevinfo(QStringLiteral("TerminalNo")).trimmed().toInt(&terminalOk);
        const QString account = module.zevinfo(QStringLiteral("Musteri")).trimmed();
        // Nothing is written to the session until both numbers have parsed, so a failed read
        // leaves the user untouched.
        if (!modeOk || !terminalOk)
            return false;
        fGirisSekli = mode;
        TProgramUser &user = m_session.user();
        user.TerninalNo = terminal;
        user.KullaniciKodu = account;
    } catch (const AppError &) {
        return false;
    }
    // The Local box is offered only in mode 0. Any other mode loads the customer after a
    // successful login instead.
    chkLocal->setVisible(fGirisSekli == 0);
    return true;
}

// An owned wait window is created only when none was supplied, and then reused for later checks.
TfrmPreloader &TfrmGirisEkrani::waitWindow() {
    if (m_services.waitWindow)
        return *m_services.waitWindow;
    if (!m_ownWaitWindow)
        m_ownWaitWindow = std::make_unique<TfrmPreloader>();
    return *m_ownWaitWindow;
}

// The same for the credential store: the platform's store is created on first use, with the
// company name as its service.
CredentialStore &TfrmGirisEkrani::credentials() {
    if (m_services.credentials)
        return *m_services.credentials;
    if (!m_ownCredentials)
        m_ownCredentials =
            std::make_unique<KeychainCredentialStore>(m_session.properties().CompanyBr());
    return *m_ownCredentials;
}

QString TfrmGirisEkrani::credentialKey() const {
    // The key contains the program folder's absolute path, so two installations on one machine
    // keep separate passwords.
    return QStringLiteral("Giris:") + QDir(m_session.programFolder()).absolutePath();
}

QString TfrmGirisEkrani::noCredentialStoreMessage() {
    return QStringLiteral("Bu bilgisayarda güvenli bir şifre deposu bulunamadığı için şifreniz "
                          "hatırlanamıyor. Girişte şifrenizi her seferinde yazmanız gerekecek.");
}

void TfrmGirisEkrani::showEvent(QShowEvent *event) {
    // Reset on every show, so a window shown again after closing accepts clicks.
    m_finished = false;
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimised window;
    // only the program's own show centres and refills the window.
    if (event->spontaneous())
        return;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Centres the whole frame, title bar included, in the primary screen's available area.
        QRect frame(QPoint(), frameGeometry().size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    FormShow();
}

void TfrmGirisEkrani::FormShow() {
    // Marks the window ready, so the next close request in FormCloseQuery starts a check.
    m_idle = true;
    const TProperties &properties = m_session.properties();
    // LoginPicture::load runs synchronously, so the window waits for any probe and download before
    // the rest is filled in.
    ImageLogo->setPixmap(LoginPicture::load(properties.GirisResmi(), properties.CompanyWeb(),
                                            m_session.programFolder(),
                                            m_services.pictureTimeoutMs));

    const LoginSettings settings(m_session.ini());
    edtKullaniciKodu->setText(settings.bayiKodu());
    chkLocal->setChecked(settings.local());
    chkSifre->setChecked(settings.passChk());
    lblTerminal->setText(QStringLiteral("Terminal : ") +
                         QString::number(m_session.user().TerninalNo));
    QString remembered;
    // The store is asked only when the box was saved as checked; a missing entry leaves the field
    // empty.
    if (chkSifre->isChecked())
        remembered = credentials().read(credentialKey()).value_or(QString());
    edtKullaniciSifre->setText(remembered);
    edtKullaniciSifre->setFocus(Qt::OtherFocusReason);
}

void TfrmGirisEkrani::done(int result) {
    // A window closed from outside (the error window's "Çıkış") takes no later click: the
    // program is ending and must not log in behind the user's back.
    if (m_finished)
        return;
    // When FormCloseQuery refuses, as after a wrong password or an unreachable database, the
    // window stays open for another try.
    if (!FormCloseQuery(result))
        return;
    FormClose();
    // From here on, done ignores every call until showEvent resets the flag.
    m_finished = true;
    QDialog::done(result);
}

bool TfrmGirisEkrani::FormCloseQuery(int result) {
    // A check in progress closes the window itself when its answer says so.
    if (!m_idle)
        return true;
    // Marks a check in progress. The scope guard sets idle again and hides the wait window on
    // every exit, an exception included.
    m_idle = false;
    // Cleared first, so a cancel or a failed check never leaves a true from an earlier attempt.
    m_session.loggedIn = false;
    TfrmPreloader &wait = waitWindow();
    wait.showNow();
    const auto restore = qScopeGuard([this, &wait] {
        m_idle = true;
        wait.hideNow();
    });

    const bool login = result == QDialog::Accepted;
    TProperties &properties = m_session.properties();
    try {
        // The Local box's choice reaches the properties before the login check, and on cancel too.
        // There, an AppError is swallowed.
        properties.setLocalConnection(chkLocal->isChecked());
    } catch (const AppError &) {
        // Unreadable connection settings must not keep the user from leaving.
        if (login)
            throw;
    }
    if (!login)
        return true;

    const QString code = edtKullaniciKodu->text();
    const QString password = edtKullaniciSifre->text();
    TDataListeModul &module = m_session.dataModule();
    // fGirisSekli from readIdentity selects the login mode; the code is kept in m_lastResult.
    m_lastResult = module.KullaniciGirisTest(code, password, false, fGirisSekli);

    const LoginSettings settings(m_session.ini());
    const LoginDecision decision =
        LoginDecision::forResult(m_lastResult, password, settings.initialPassword());
    if (decision.action == LoginDecision::Action::LoggedIn) {
        TProgramUser &user = m_session.user();
        // The code and terminal are saved only after a successful login, so the next start offers
        // the last code that worked.
        settings.setBayiKodu(code);
        settings.setTerminal(user.TerninalNo);
        // In any mode other than 0, the customer for this code and terminal is loaded through
        // module.dbSirket.
        if (fGirisSekli != 0)
            user.MusteriYukle(module.dbSirket, code, user.TerninalNo);
        m_session.loggedIn = true;
        m_session.forcedPasswordChange = decision.forcedPasswordChange;
    }
    if (!decision.message.isEmpty()) {
        // The wait window is hidden before the warning so it does not cover it; the guard still
        // calls hideNow on exit.
        wait.hideNow();
        m_session.dialogs().uyari(decision.message, Dialogs::Dikkat);
    }
    if (decision.action == LoginDecision::Action::KeepOpen) {
        edtKullaniciSifre->setFocus(Qt::OtherFocusReason);
        edtKullaniciSifre->selectAll();
        // Returning false keeps the dialog open with the password selected for retyping, as after
        // code 7.
        return false;
    }
    // Close and LoggedIn both let the window close; LoginSteps::Login then returns loggedIn.
    return true;
}

void TfrmGirisEkrani::FormClose() {
    const LoginSettings settings(m_session.ini());
    settings.setLocal(chkLocal->isChecked());
    // "Pass" is blanked on every close, whatever the box says.
    settings.clearPass();
    bool remembered = false;
    if (chkSifre->isChecked()) {
        // When the write fails, as where no credential store is reachable, the box is unchecked
        // and the user is warned.
        remembered = credentials().write(credentialKey(), edtKullaniciSifre->text());
        if (!remembered) {
            // The box goes off with the warning, so the next start does not repeat it.
            chkSifre->setChecked(false);
            m_session.dialogs().uyari(noCredentialStoreMessage(), Dialogs::Uyari);
        }
    } else {
        // An unchecked box removes any remembered password, so unticking it forgets the password
        // at this close.
        credentials().remove(credentialKey());
    }
    // PassChk records whether a password was actually stored, not merely whether the box was
    // ticked.
    settings.setPassChk(remembered);
}

void TfrmGirisEkrani::lblPortKontrolClick() {
    // The port check runs modally over the login window, with the properties and the configured
    // service port.
    TfrmTransfer window(m_session.properties(), this, m_services.serviceLinkPort);
    m_session.modalRunner().exec(window);
}

void TfrmGirisEkrani::LinkLabelClick() {
    // The check is still needed: without a handler the link is hidden, but calling an empty
    // std::function would throw.
    if (m_services.remoteHelp)
        m_services.remoteHelp();
}

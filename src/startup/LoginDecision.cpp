/*
 * Turns the login check's integer code into a LoginDecision. Codes 1 and 7 keep the window open
 * with a message, and 0 logs the user in. Codes 2, 3, 6 and 8 close the window with a message. Any
 * other code also closes it, with no message, because action keeps its default Close and message
 * stays empty.
 */
#include "LoginDecision.h"

LoginDecision LoginDecision::forResult(int result, const QString &typedPassword,
                                       const QString &initialPassword) {
    LoginDecision decision;
    switch (result) {
    case 0:
        decision.action = Action::LoggedIn;
        // A change is forced only when an initial password is configured and the typed password
        // equals it exactly. With initialPassword empty, even an empty typed password forces
        // nothing.
        decision.forcedPasswordChange =
            !initialPassword.isEmpty() && typedPassword == initialPassword;
        break;
    case 1:
        decision.action = Action::KeepOpen;
        decision.message =
            QStringLiteral("Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz...");
        break;
    case 2:
        decision.message = QStringLiteral("Tanımlamalarınızla ilgili bir problem var. "
                                          "Satıcınızı arayın");
        break;
    case 3:
        decision.message =
            QStringLiteral("Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada "
                           "Satıcı firma ile görüşünüz..");
        break;
    case 6:
        decision.message = QStringLiteral("Bu kullanıcı kodu ile giriş yapamazsınız...");
        break;
    case 7:
        decision.action = Action::KeepOpen;
        decision.message = QStringLiteral("Şifreniz yanlış tekrar deneyiniz...");
        break;
    case 8:
        decision.message = QStringLiteral("Terminal Ayarları bulunamadı...");
        break;
    default:
        // An answer this program does not know ends the login without a word.
        break;
    }
    return decision;
}

#pragma once

#include <QPixmap>
#include <QString>

// The picture at the top of the login window: the distributor's current one from its web site
// when the settings ask for it and the site answers, otherwise the one built into the program.
// Nothing that goes wrong on the way is shown to the user.
class LoginPicture {
public:
    // Where the downloaded picture is kept, inside the program folder.
    static constexpr const char *kMediaFolder = "Media";
    static constexpr const char *kFileName = "Giris.jpg";

    // companyWeb ends in "/" by convention; the address is used as it comes out.
    static QString address(const QString &companyWeb);
    static QPixmap builtIn();

    // fromWeb: the settings' switch for the web picture. The download replaces
    // "Media/Giris.jpg" only when it is a picture.
    static QPixmap load(bool fromWeb, const QString &companyWeb, const QString &programFolder,
                        int timeoutMs = 5000);

private:
    // The picture at address saved into the program folder; null on any failure.
    static QPixmap download(const QString &address, const QString &programFolder, int timeoutMs);
};

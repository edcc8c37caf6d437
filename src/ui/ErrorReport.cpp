/*
 * Builds the HTML error report as a fixed list of lines, one table row per field, and the
 * description text that fills its last row.
 */
#include "ErrorReport.h"

namespace {

// Label and value are escaped before CRLF pairs become <br>, so the inserted tags stay markup; a
// lone LF stays as it is. Narrow rows fix the label cell at 17% width.
QString row(const QString &label, const QString &value, bool narrowLabel) {
    const QString width = narrowLabel ? QStringLiteral(" width=\"17%\"") : QString();
    return QStringLiteral("<tr><td%1><b>%2</b></td><td><b style=\"Color: Navy;\">%3</b></td>"
                          "</tr>")
        .arg(width, label.toHtmlEscaped(),
             value.toHtmlEscaped().replace(QStringLiteral("\r\n"), QStringLiteral("<br>")));
}

} // namespace

QString ErrorReport::description(const QString &message) {
    // The CRLF breaks here turn into <br> once the text goes through a report row.
    return QStringLiteral("DİKKAT! Hata Algılandı!\r\nTespit Edilen hata türü : \r\n") + message;
}

// The customer row joins code and name with " - " even when both are empty.
QStringList ErrorReport::lines(const Fields &fields) {
    return {
        QStringLiteral("<html>"),
        QStringLiteral("<head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                       "charset=iso-8859-9\"><title>Hata Bildirim Raporu</title></head>"),
        QStringLiteral("<body style=\"font-family: verdana;\"><center>"),
        QStringLiteral("<h4>Kavrel<br>Hata Bildirim Raporu</h4>"),
        QStringLiteral("<hr style=\"Color: Red;\">"),
        QStringLiteral("<table width=\"100%\">"),
        row(QStringLiteral("Program Türü"),
            fields.company + QStringLiteral(" Müşteri Sipariş Otomasyonu"), true),
        row(QStringLiteral("Hata Alan Müşteri"),
            fields.cariKodu + QStringLiteral(" - ") + fields.cariIsim, true),
        row(QStringLiteral("Program Versiyonu"), fields.version, true),
        row(QStringLiteral("Tarih"), fields.time, false),
        row(QStringLiteral("Başlık"), fields.caption, false),
        row(QStringLiteral("Sınf Adı"), fields.className, false),
        row(QStringLiteral("Hatayı oluşturan"), fields.sender, false),
        row(QStringLiteral("Hata açıklaması"), fields.description, false),
        QStringLiteral("</table>"),
        QStringLiteral("<br><hr style=\"Color: navy;\">"),
        QStringLiteral("</center></body>"),
        QStringLiteral("</html>"),
    };
}

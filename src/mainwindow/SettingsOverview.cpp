/*
 * Builds a read-only page listing the settings the program has read: its folder and version,
 * values from TProperties, and the terminal's account, number and login mode from
 * TerminalIdentity. Each value sits in a selectable, word-wrapped label in one form. Reads that
 * can throw AppError go through shown, so a failing setting shows its error in its own row while
 * the rest of the page still builds.
 */
#include "SettingsOverview.h"

#include "core/AppError.h"
#include "core/TProperties.h"
#include "core/TerminalIdentity.h"
#include "core/Utilities.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Reads one value for display; a value that cannot be read shows its error instead.
template <typename Read> QString shown(Read read) {
    // Only AppError is caught; any other exception leaves the constructor. An empty value gets a
    // placeholder so the row is not blank.
    try {
        const QString value = read();
        return value.isEmpty() ? QStringLiteral("(boş)") : value;
    } catch (const AppError &error) {
        return QStringLiteral("HATA: ") + error.message();
    }
}

} // namespace

SettingsOverview::SettingsOverview(const QString &programFolder, const TProperties &properties,
                                   const TerminalIdentity &identity, QWidget *parent)
    : QWidget(parent) {
    QWidget *central = this;
    // All labels are parented to this widget through `central`.
    auto *layout = new QVBoxLayout(central);
    auto *heading = new QLabel(QStringLiteral("Okunan ayarlar"), central);
    QFont headingFont = heading->font();
    headingFont.setPointSize(headingFont.pointSize() + 4);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    layout->addWidget(heading);

    auto *form = new QFormLayout;
    // The form has no parent until addLayout near the end, which takes ownership of it.
    const auto add = [&](const QString &caption, const QString &value) {
        auto *label = new QLabel(value, central);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setWordWrap(true);
        form->addRow(caption, label);
    };
    add(QStringLiteral("Program klasörü:"), programFolder);
    add(QStringLiteral("Sürüm:"), Utilities::programVersionText());
    add(QStringLiteral("Firma profili:"), properties.CompanyBr());
    add(QStringLiteral("Sunucu (Host):"), shown([&] { return properties.HostName(); }));
    add(QStringLiteral("Servis sunucusu:"), shown([&] { return properties.ServisHost(); }));
    add(QStringLiteral("Port:"), shown([&] { return QString::number(properties.Port()); }));
    add(QStringLiteral("Yerel bağlantı:"),
        properties.LocalConnection() ? QStringLiteral("Evet") : QStringLiteral("Hayır"));
    // Read once and reused: mode picks the login caption, while musteri and terminal also build
    // the connection text below.
    const QString musteri = shown([&] { return identity.value(QStringLiteral("Musteri")); });
    const QString terminal = shown([&] { return identity.value(QStringLiteral("TerminalNo")); });
    const QString mode = shown([&] { return identity.value(QStringLiteral("MP")); });
    add(QStringLiteral("Terminal hesabı (Musteri):"), musteri);
    add(QStringLiteral("Terminal no:"), terminal);
    // Only 0 and 1 get a role caption; any other text, including the placeholder or an error, is
    // shown as it is.
    add(QStringLiteral("Giriş şekli (MP):"),
        mode == QStringLiteral("0")   ? QStringLiteral("0 — plasiyer")
        : mode == QStringLiteral("1") ? QStringLiteral("1 — bayi")
                                      : mode);
    add(QStringLiteral("Bağlantı metni:"), shown([&] {
            // toInt gives 0 when the terminal text is not a number, such as the placeholder or an
            // error text.
            return properties.connectionStringForDisplay(
                TProperties::applicationName(musteri, terminal.toInt()));
        }));
    // Only a yes or no caption; the alias itself is not shown.
    add(QStringLiteral("İstemci takma adı:"), properties.registryAliasWritten()
                                                  ? QStringLiteral("yazıldı")
                                                  : QStringLiteral("yazılmadı (bu sistemde yok)"));
    layout->addLayout(form);
    layout->addStretch();
}

/*
 * Builds the fixed-size shortcut dialog: a group box with two read-only, two-column lists, one for
 * dealer shortcuts and one for representative shortcuts, and an OK button that accepts. The
 * representative list is created in every case but shown only when the constructor is told the
 * user is a representative, and the dialog's width follows that choice. Both list heights come
 * from the dealer list's row height, and lines() reads any list back as key and meaning pairs.
 */
#include "TfrmTusBilgi.h"

#include "ShellAppearance.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Whole dialog widths: dealer only, and with the representative list beside it.
constexpr int dealerWidth = 235;
constexpr int representativeWidth = 541;
// Width of the key column; the meaning column stretches over the rest.
constexpr int keyColumnWidth = 62;

struct Line {
    const char *key;
    const char *meaning;
};

constexpr Line dealerLines[] = {
    {"Enter", "Bul"},
    {"F3", "Temizle"},
    {"F12", "İskonto Ekranı"},
    {"Ctrl + F", "Hızlı Arama"},
    {"Ctrl + S", "Sepet"},
    {"Ctrl + R", "Resim"},
    {"Ctrl + H", "Hesap Makinası"},
    {"Ctrl + D", "Muadil Stoklar"},
    {"F11", "Banner Ekranı"},
};

constexpr Line representativeLines[] = {
    {"Ctrl + M", "Plasiyer Açık Sepet Rehberi"}, {"Ctrl + N", "Tüm Plasiyer Açık Sepet Rehberi"},
    {"Ctrl + B", "Müşteri Açık Sepet Rehberi"},  {"Ctrl + 1", "Müşteri Değiştirme Rehberi"},
    {"Ctrl + X", "Müşteri Bilgileri"},
};

// The template takes the line count from the array itself.
template <std::size_t N>
QTreeWidget *makeList(QWidget *parent, const char *objectName, const Line (&content)[N]) {
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(objectName));
    list->setColumnCount(2);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setFocusPolicy(Qt::NoFocus);
    list->setAlternatingRowColors(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->header()->setStretchLastSection(true);
    list->setColumnWidth(0, keyColumnWidth);
    QFont bold = list->font();
    bold.setBold(true);
    for (const Line &line : content) {
        // Each line is one top-level item: key in column 0, meaning in column 1.
        auto *item = new QTreeWidgetItem(
            list, {QString::fromUtf8(line.key), QString::fromUtf8(line.meaning)});
        item->setFont(0, bold);
        // Only ItemIsEnabled, so lines can't be selected, edited or checked.
        item->setFlags(Qt::ItemIsEnabled);
    }
    return list;
}

} // namespace

TfrmTusBilgi::TfrmTusBilgi(bool representative, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmTusBilgi"));
    setWindowTitle(QStringLiteral("Tuş Bilgisi"));
    setFont(ShellAppearance::frameFont());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    grpKisaYollar = new QGroupBox(QStringLiteral("Kısa Yollar"), this);
    grpKisaYollar->setObjectName(QStringLiteral("grpKisaYollar"));
    auto *lists = new QHBoxLayout(grpKisaYollar);
    lists->setContentsMargins(6, 6, 6, 6);
    lstBayi = makeList(grpKisaYollar, "lstBayi", dealerLines);
    lstPlasiyer = makeList(grpKisaYollar, "lstPlasiyer", representativeLines);
    lists->addWidget(lstBayi, 0, Qt::AlignTop);
    lists->addWidget(lstPlasiyer, 1, Qt::AlignTop);
    // Hidden, not removed, so lines() still works on it for dealers.
    lstPlasiyer->setVisible(representative);
    layout->addWidget(grpKisaYollar);

    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    btnTamam->setMinimumWidth(80);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(btnTamam, 0, Qt::AlignHCenter);

    // Every line shows without scrolling; the representative's list beside the dealer's.
    const int rowHeight = lstBayi->sizeHintForRow(0);
    // The dealer list has 9 lines against the representative's 5, so this height shows every line
    // of both. Example: row height 20 and frame width 1 give 20 × 9 + 2 = 182.
    const int listHeight = rowHeight * int(std::size(dealerLines)) + 2 * lstBayi->frameWidth();
    for (QTreeWidget *list : {lstBayi, lstPlasiyer})
        list->setFixedHeight(listHeight);
    // 235 minus the dialog margins (2 × 8), the group box margins (2 × 6) and 4 more pixels leaves
    // 203 for the dealer list.
    lstBayi->setFixedWidth(dealerWidth - 2 * 8 - 2 * 6 - 4);
    // The height is taken from sizeHint() after the list heights are fixed, so it includes them.
    setFixedSize(representative ? representativeWidth : dealerWidth, sizeHint().height());
}

// Reads only top-level items, the only kind makeList adds, in row order.
QList<QPair<QString, QString>> TfrmTusBilgi::lines(const QTreeWidget *list) {
    QList<QPair<QString, QString>> result;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = list->topLevelItem(row);
        result.append({item->text(0), item->text(1)});
    }
    return result;
}

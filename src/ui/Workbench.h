#pragma once

#include <QList>
#include <QString>

class ProductCursor;

// What one work area asks of another: the main window hands each request to the area that
// owns it. A request nobody can serve yet does nothing.
class Workbench {
public:
    virtual ~Workbench() = default;

    // The order-line entry for a product; origin "liste", "sepet", ... tells where it came
    // from.
    virtual void SiparisEkleAc(const QString &stokKodu, const QString &origin) {
        (void)stokKodu;
        (void)origin;
    }
    // The picture window of a product, browsing `list` when it came from one (may be null).
    virtual void showProductPictures(const QString &stokKodu, const QString &stokAdi,
                                     ProductCursor *list) {
        (void)stokKodu;
        (void)stokAdi;
        (void)list;
    }
    // The equivalents window of an equivalence group; `stockColumnsVisible` tells, in this
    // order, whether the opener shows the three stock-status columns, the factory-stock
    // column and the three balance columns.
    virtual void showEquivalents(const QString &groupId, const QList<bool> &stockColumnsVisible) {
        (void)groupId;
        (void)stockColumnsVisible;
    }
    // The complementary groups of a product.
    virtual void showComplements(const QString &stokKodu) { (void)stokKodu; }
    // Puts a product on the user's watch list.
    virtual void addToWatchList(const QString &stokKodu) { (void)stokKodu; }
    // The movements of a product, for the current customer only or for everyone.
    virtual void showStockMovements(const QString &stokKodu, bool currentCustomerOnly) {
        (void)stokKodu;
        (void)currentCustomerOnly;
    }
    // A catalogue search for a text and a brand (banners, other lists).
    virtual void runSearch(const QString &text, const QString &brand) {
        (void)text;
        (void)brand;
    }
};

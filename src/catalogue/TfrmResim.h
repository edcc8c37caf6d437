#pragma once

#include "ProductDetailStore.h"

#include <QDialog>
#include <QImage>
#include <QString>

class ModalRunner;
class ProductCursor;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class Session;
class TfrmResimFrame;
class TfrmResimImage;

namespace db {
class Connection;
}

// "Stok Resim": the pictures of one product, one page each, stepping through the product list
// the window was opened from.
class TfrmResim : public QDialog {
    Q_OBJECT

public:
    explicit TfrmResim(db::Connection &connection, QWidget *parent = nullptr);
    ~TfrmResim() override;

    // Opens the window for a product, browsing `list` when it came from one (may be null),
    // shows it modally and frees it; returns the modal result.
    static int open(Session &session, const QString &stokKodu, const QString &stokAdi,
                    ProductCursor *list, QWidget *parent = nullptr);

    // Given by the opener before the window shows.
    QString sStok;
    QString sIsim;
    ProductCursor *fquery = nullptr; // not owned; null when not opened from a list

    // Copies the product into the strip and loads its pictures; runs when the window shows.
    void FormShow();
    // The previous / next product of the list; on the first / last one the same product is
    // shown again. Without a list nothing happens.
    void btnGeriClick();
    void btnIleriClick();
    // Switches a picture between natural size and fitted to the page.
    void ImageClick(TfrmResimImage *image);

    // Decodes a picture by the upper-cased last three letters of its file name: "BMP", "JPG"
    // and "PNG" by their own decoders only, anything else an empty picture. Content that the
    // named decoder cannot read is an error (AppError) naming picture `number`.
    static QImage decodePicture(const QString &uzanti, const QByteArray &bilgi, int number);

    int pageCount() const;
    // The picture control of a page; null for a page that is not there.
    TfrmResimImage *image(int page) const;

    TfrmResimFrame *pnlCerceve;
    QPushButton *btnGeri;
    QPushButton *btnIleri;
    QLineEdit *edtKod;
    QPlainTextEdit *edtIsim;
    QTabWidget *pageResim;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void step(int direction);
    void loadPictures();
    void removePages();
    void addPage(int number, const QImage &picture);

    ProductDetailStore m_store;
};

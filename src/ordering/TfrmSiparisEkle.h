#pragma once

#include <QDialog>
#include <QPoint>

class LayoutTargets;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class Session;
class Workbench;

// "Sipariş Ekle": the window in which the user sets the quantity (and where allowed an extra
// discount, a special price and a line note) of one product before it goes into the basket or
// its basket row changes. It works on the session's product record.
class TfrmSiparisEkle : public QDialog {
    Q_OBJECT

public:
    // `layout` gives the catalogue grid whose columns decide which prices and stock states
    // show; null shows none of them.
    TfrmSiparisEkle(Session &session, Workbench &workbench, const LayoutTargets *layout,
                    QWidget *parent = nullptr);

    // The product code, prices and stock states from the record, before the window shows.
    void fillFromRecord();
    // Arranges and fills the window: what shows, the product's basket row, the captions of a
    // change, the extra discount and its price.
    void FormShow();
    // The close with "Sepete Ekle": checks the input and writes the basket row; false keeps
    // the window open with the input as it is.
    bool FormCloseQuery();
    // Leaving "Cep İskonto" and "Fiyat" keeps the two in step.
    void numCepIskExit();
    void numFiyatExit();
    void pnlResimClick();

    // The pieces per case and the unit, as the window was shown.
    int koliAdedi() const { return fKoliAdedi; }
    const QString &birim() const { return fBirim; }

    QLabel *lblSepet;
    QLabel *lblStokKodu;
    QLineEdit *edtStokKodu;
    QPlainTextEdit *edtStokAdi;
    QLineEdit *numListeFiat;
    QLineEdit *numNetFiat;
    QLineEdit *numKDVliNetFiyat;
    QLineEdit *numMinSiparis;
    QLabel *pnlDepo;
    QLabel *pnlDepo1;
    QLabel *pnlDepo2;
    QComboBox *cmbDurum;
    QComboBox *cmbDurum1;
    QComboBox *cmbDurum2;
    QLabel *PnlFabrika;
    QComboBox *cmbDurumFabrika;
    QFrame *pnlKoli;
    QLineEdit *numKoli;
    QLineEdit *numPuan;
    QLineEdit *numPuanDegeri;
    QPushButton *pnlResim;

    QDoubleSpinBox *numCepIsk;
    QDoubleSpinBox *numFiyat;
    QSpinBox *numMiktar;
    QDoubleSpinBox *numOzelFiyat;
    QLineEdit *edtNot;
    QPushButton *btnSepeteEkle;
    QPushButton *btnIptal;

public slots:
    void done(int result) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void buildUpperPanel(QFrame *panel);
    void buildLowerPanel(QFrame *panel);
    void applyCatalogueLayout();
    void showAsChange(bool change);
    void focusQuantity();
    // A catalogue column's visibility and caption; hidden and empty without the grid.
    bool catalogueShows(const char *column) const;
    QString catalogueCaption(const char *column) const;

    Session &m_session;
    Workbench &m_workbench;
    const LayoutTargets *m_layout;
    int fKoliAdedi = 0;
    QString fBirim;
    QPoint m_dragOffset;
    // Label and field pairs that show and hide together.
    QWidget *m_rowListeFiat;
    QWidget *m_rowNetFiat;
    QWidget *m_rowKdvliNetFiyat;
    QWidget *m_rowPuan;
    QWidget *m_rowPuanDegeri;
    QWidget *m_rowCepIsk;
    QWidget *m_rowFiyat;
    QWidget *m_rowOzelFiyat;
    QWidget *m_rowNot;
};

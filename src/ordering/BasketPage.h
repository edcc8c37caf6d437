#pragma once

#include "BasketStore.h"
#include "OrderLineEntry.h"
#include "ui/PageSettings.h"
#include "ui/WorkPage.h"

#include <QColor>
#include <QList>
#include <QWidget>
#include <functional>

class DataGrid;
class LayoutTargets;
class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Session;
class Shell;
class Workbench;

// The basket page "Sepet": the current customer's basket rows as the server computes them,
// their ticks, the totals of the ticked rows, the order note and the shipping location, the
// row and basket deletes, and the customer and open-basket choices of representatives.
class BasketPage : public WorkPage {
    Q_OBJECT

public:
    BasketPage(Session &session, Shell &shell, Workbench &workbench, QWidget *parent = nullptr);
    ~BasketPage() override;

    // Grid colours, captions, the "CEP %" column, the export entry and the shipping
    // locations (filled once, from the first settings loaded after login).
    void applySettings(const PageSettings &settings) override;
    // "grdSepet" and the controls that column switches and company profiles adjust; the
    // catalogue grid registered there decides the order-line window's layout.
    void registerLayoutTargets(LayoutTargets &targets) override;
    // The customer and open-basket choices (Ctrl+F1, Ctrl+M, Ctrl+N, Ctrl+B).
    QList<WindowAction> windowActions() override;
    // Copies the stock code of the focused row while the basket is on show; false otherwise.
    bool copyFocusedStockCode();

    // Reads the basket of the current customer: rows and totals. An error of the procedure
    // itself passes to the caller; a later one is told to the user.
    void actSepetOpen();
    // Whether the customer's whole basket holds rows (the exit question); switches the
    // choice to "Tüm Sepet". Any error answers false.
    bool SepetDoluMu();

    // What the order submission reads from the page.
    bool isOpen() const { return m_open; }
    bool hasRows() const;
    bool tumSepet() const;
    const BasketStore::Totals &totals() const { return m_totals; }
    double genelToplam() const { return m_totals.genelToplam(); }
    QString siparisNotu() const;
    void clearSiparisNotu();
    // The chosen shipping location; null when there is none.
    const PageSettings::ShippingLocation *sevkiyatYeri() const;

    // The order-line entry the basket grid opens; the program opens it for product lists too.
    OrderLineEntry &orderLineEntry() { return m_orderLineEntry; }

    // Operations of the page's controls and pop-up menu.
    void chkSepetOnayClick(bool checked);
    void mnSatirSilClick();
    void btnTumSepetiSilClick();
    void mnMiktarDegistirClick();
    void mnStokKoduKopyalaClick();
    void mnExcelAktarClick();
    void grdSepetViewCellDblClick(int row, const QString &columnName);

    QGroupBox *rdoSepet;
    QRadioButton *rdoKullaniciSepeti;
    QRadioButton *rdoTumSepet;
    QCheckBox *chkSepetOnay;
    DataGrid *grdSepet;
    QGroupBox *grpAltToplamlar;
    QLineEdit *numBrutTutar;
    QLineEdit *numIskonto;
    QLineEdit *numAraToplam;
    QLineEdit *numKDV;
    QLineEdit *numGenelToplam;
    QLineEdit *numSatirIskTutar;
    QLineEdit *edtNot;
    QGroupBox *rdoSevkiyatYeri;
    QPushButton *btnSiparisGonder;
    QPushButton *btnTumSepetiSil;
    QAction *mnSatirSil;
    QAction *mnMiktarDegistir;
    QAction *mnStokKoduKopyala;

public slots:
    // A customer was loaded: the basket follows when its page is showing.
    void customerChanged() override;
    // Ctrl+F1: the customer choice (a representative's lookup, or a dealer's other accounts).
    void ackCariSecimExecute();
    // Ctrl+M: a representative's own open baskets.
    void ackSepetSecimExecute();
    // Ctrl+N: every representative's open baskets, for sales support only.
    void ackTumSepetSecimExecute();
    // Ctrl+B: every customer's open basket, for representatives.
    void ackMusteriSepetSecimExecute();

signals:
    // "Sipariş Gönder": the order submission takes over from here.
    void actHemenSiparisRequested();
    // The basket has been read (rows and totals are current).
    void basketRead();

protected:
    void aboutToShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createGrid();
    // A slot that runs an operation of the page and hands its errors to the program's handler.
    std::function<void()> guarded(void (BasketPage::*operation)());
    QWidget *createBottomPanel();
    bool ready() const;
    BasketStore store() const;
    void showTotals();
    qlonglong focusedKey() const;
    void focusKey(qlonglong key);
    QString focusedField(const QString &field) const;
    // The deletes read the basket again on the way out, also when they fail.
    void rereadAfter(const std::function<void()> &change);
    void scheduleRead();
    void loadCustomer(const QString &cariKod);
    void fillShippingLocations(const QList<PageSettings::ShippingLocation> &locations);
    QList<bool> stockColumnsVisible() const;

    Session &m_session;
    Shell &m_shell;
    Workbench &m_workbench;
    OrderLineEntry m_orderLineEntry;
    QButtonGroup *m_sepetChoice;
    QButtonGroup *m_shippingChoice;
    QList<PageSettings::ShippingLocation> m_shippingLocations;
    bool m_shippingFilled = false;
    bool m_open = false;
    bool m_readScheduled = false;
    bool m_styleFailureTold = false;
    BasketStore::Totals m_totals;
    QColor m_campaignColour;
};

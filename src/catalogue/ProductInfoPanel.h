#pragma once

#include <QGroupBox>
#include <QList>
#include <QPointer>

class DataGrid;
class LayoutTargets;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class Session;
struct PageSettings;

// "Ürün Bilgileri (F12)": prices and discounts of the focused search result and the
// product's stock note, at the bottom of the search page.
class ProductInfoPanel : public QGroupBox {
    Q_OBJECT

public:
    static constexpr const char *kMoneyFormat = ",0.00;-,0.00";

    explicit ProductInfoPanel(Session &session, QWidget *parent = nullptr);

    // The search result whose focused row the panel shows (not owned).
    void setResultGrid(DataGrid *grid);

    // The result has opened: shows its focused row.
    void qryListeAfterOpen();
    // The result has closed: the fields and the stock note empty.
    void qryListeAfterClose();
    // The focused row of the result changed (-1: none). The fields follow at once; the stock
    // note is read only while the panel is shown and the result has rows, so a hidden panel
    // costs no statement and shows its last note when F12 brings it back.
    void qryListeAfterScroll(int row);

    // F12: shows or hides the panel, without reading anything.
    void toggleVisible();
    // After login: shown or hidden by the settings, discount captions from them. Settings not
    // yet loaded change nothing.
    void applySettings(const PageSettings &settings);
    // The labels, values and sub-panels the user's column switches show and hide.
    void registerLayoutTargets(LayoutTargets &targets) const;

    QLineEdit *edtListeFiyati;
    QWidget *pnlGenel1; // caption of the general discounts
    QWidget *pnlGenel2; // the general discounts
    QLabel *lblGenel1, *lblGenel2, *lblGenel3;
    QLineEdit *edtGenel1, *edtGenel2, *edtGenel3;
    QWidget *pnlSatir1; // caption of the line discounts
    QWidget *pnlSatir2; // the line discounts
    QLabel *lblSatir1, *lblSatir2, *lblSatir3;
    QLineEdit *edtSatir1, *edtSatir2, *edtSatir3;
    QLabel *lblSatir4; // the seventh discount stands on its own
    QLineEdit *edtSatir4;
    QLineEdit *edtNetMaliyet;
    QLineEdit *edtKdvliNetMaliyet;
    QPlainTextEdit *mmBilgi;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Field {
        QLineEdit *edit;
        const char *field;
    };

    void showFields(int row);
    void loadNote(const QString &stokKodu);
    // Copy guard of the note: any text on the clipboard goes when a key is released in it.
    void mmBilgiKeyUp(QKeyEvent *event);
    static bool isCopyKey(const QKeyEvent *event);

    Session &m_session;
    QPointer<DataGrid> m_grid;
    QList<Field> m_fields;
    QList<QLabel *> m_discountLabels;
};

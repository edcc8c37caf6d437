#pragma once

#include <QFrame>

class QLabel;
class QToolButton;

// The box with the contact details of the customer's sales representative and a one-click
// message link to the representative's mobile number.
class RepresentativeCard : public QFrame {
    Q_OBJECT

public:
    explicit RepresentativeCard(QWidget *parent = nullptr);

    // Fills the three labels and shows the box.
    void showContact(const QString &name, const QString &mobile, const QString &email);

    // The messaging address for a mobile number: spaces removed, appended to the service's
    // address after "/send?phone=9", at most 300 characters in all.
    static QString messageAddress(const QString &serviceAddress, const QString &mobile);

    QLabel *lblTemsilciAdi;
    QLabel *lblTemsilciCep;
    QLabel *lblTemsilciEmail;
    QToolButton *imgMesaj;

signals:
    // The message link was clicked.
    void messageRequested(const QString &mobile);
};

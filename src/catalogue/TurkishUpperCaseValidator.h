#pragma once

#include <QValidator>

// Keeps the letters of a text box in upper case by Turkish rules (i → İ, ı → I), whether they
// are typed, pasted or set by the program.
class TurkishUpperCaseValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    static QString toUpper(const QString &text);

    // Every text is acceptable; its letters are raised and the cursor keeps its place.
    State validate(QString &input, int &position) const override;
    void fixup(QString &input) const override;
};

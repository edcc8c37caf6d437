#pragma once

#include <QString>

// The pocket calculator's arithmetic: entry, the four operations, a display with a decimal comma.
class CalculatorEngine {
public:
    enum class Operation { None, Add, Subtract, Multiply, Divide };

    void digit(int value);
    void comma();
    void operation(Operation operation);
    // Completes the waiting operation; pressed again, repeats the last one.
    void equals();
    void clear();
    // Takes back the last typed character of the number being entered.
    void backspace();

    // One key as the keyboard gives it: "0"-"9", "," or ".", "+", "-" or "−", "*", "×" or
    // "x", "/" or "÷", "=", "C". False for a key the calculator does not know.
    bool press(QChar key);
    void press(const QString &keys);

    // "Hata" after a division by zero or an overflow, until a digit or "C".
    QString display() const;
    // The operation waiting for its second number ("12 +"), else empty.
    QString expression() const;
    bool hasError() const { return m_error; }

    // A number as the display shows it: up to 12 significant digits, decimal comma.
    static QString format(double value);

private:
    double enteredValue() const;
    // False (and the error state) when the result is not a number to show.
    bool apply(double &left, Operation operation, double right);

    QString m_entry; // the number being typed, empty when none is
    double m_value = 0;
    double m_accumulator = 0;
    Operation m_pending = Operation::None;
    Operation m_lastOperation = Operation::None;
    double m_lastOperand = 0;
    bool m_error = false;
};

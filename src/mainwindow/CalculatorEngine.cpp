/*
 * A calculator with no user interface. Typed characters collect as text in m_entry, using a
 * decimal comma. An operation folds the entry into m_accumulator and waits in m_pending. equals
 * applies the waiting operation and remembers it, with its operand, so that a further equals
 * repeats it. m_value is what the display shows when nothing is being typed. Every calculation
 * goes through apply, which sets the error state on a division by zero or a non-finite result.
 * Only digit, comma and clear leave that state, and they do it by resetting everything.
 */
#include "CalculatorEngine.h"

#include <cmath>

namespace {
// The cap counts digits only, so a comma does not use up a place. Fifteen digits stay within the
// whole numbers a double holds exactly.
constexpr int maxDigits = 15;

QString symbol(CalculatorEngine::Operation operation) {
    switch (operation) {
    case CalculatorEngine::Operation::Add:
        return QStringLiteral("+");
    case CalculatorEngine::Operation::Subtract:
        // These are the Unicode minus, times and division signs, not the ASCII "-", "*" and "/".
        return QStringLiteral("−");
    case CalculatorEngine::Operation::Multiply:
        return QStringLiteral("×");
    case CalculatorEngine::Operation::Divide:
        return QStringLiteral("÷");
    case CalculatorEngine::Operation::None:
        break;
    }
    return {};
}
} // namespace

void CalculatorEngine::digit(int value) {
    if (value < 0 || value > 9)
        return;
    if (m_error)
        clear();
    // After equals, nothing is pending and the entry is empty, so typing 7 starts a new number
    // instead of extending the result.
    if (m_pending == Operation::None && m_entry.isEmpty())
        m_accumulator = 0; // a new calculation after a result
    // A lone "0" is replaced, so typing 0 and then 5 gives "5", not "05". "0," is kept because it
    // is not equal to "0".
    if (m_entry == QStringLiteral("0"))
        m_entry.clear();
    int digits = 0;
    for (QChar character : m_entry)
        digits += character.isDigit() ? 1 : 0;
    if (digits >= maxDigits)
        return;
    m_entry.append(QChar(u'0' + value));
}

void CalculatorEngine::comma() {
    if (m_error)
        clear();
    // A comma with nothing typed starts "0,". A second comma in the same number is ignored.
    if (m_entry.isEmpty())
        m_entry = QStringLiteral("0");
    if (!m_entry.contains(u','))
        m_entry.append(u',');
}

void CalculatorEngine::operation(Operation operation) {
    if (m_error || operation == Operation::None)
        return;
    // For example, 12 + 3 and then ×: the entry 3 completes the waiting addition, giving 15, and ×
    // then waits with 15.
    if (!m_entry.isEmpty()) {
        const double entered = enteredValue();
        m_entry.clear();
        if (m_pending == Operation::None) {
            m_accumulator = entered;
        } else if (!apply(m_accumulator, m_pending, entered)) {
            return;
        }
    } else if (m_pending == Operation::None) {
        // An operation right after a result goes on from that result.
        m_accumulator = m_value;
    }
    // Pressed twice in a row, the later operation replaces the earlier one.
    m_pending = operation;
    // The display follows the running total until the next number is typed.
    m_value = m_accumulator;
}

void CalculatorEngine::equals() {
    if (m_error)
        return;
    if (m_pending != Operation::None) {
        // With no second number typed, the accumulator is also the operand, so 5 + = gives 10.
        const double operand = m_entry.isEmpty() ? m_accumulator : enteredValue();
        m_entry.clear();
        double result = m_accumulator;
        if (!apply(result, m_pending, operand))
            return;
        // Remembered for repeats: after 5 + 3 = gives 8, another = adds 3 again and gives 11.
        m_lastOperation = m_pending;
        m_lastOperand = operand;
        m_pending = Operation::None;
        m_accumulator = result;
        m_value = result;
        return;
    }
    // Nothing is waiting here. The typed number, or else the shown result, gets the remembered
    // operation applied again; if no operation is remembered, it simply becomes the value.
    double result = m_entry.isEmpty() ? m_value : enteredValue();
    m_entry.clear();
    if (m_lastOperation != Operation::None && !apply(result, m_lastOperation, m_lastOperand))
        return;
    m_value = result;
    m_accumulator = result;
}

// Assigning a default-built engine resets every field, including the remembered operation and the
// error flag.
void CalculatorEngine::clear() {
    *this = CalculatorEngine();
}

void CalculatorEngine::backspace() {
    if (m_error || m_entry.isEmpty())
        return;
    m_entry.chop(1);
    // Taking the comma off "0," leaves "0", which is cleared as well, so the display falls back to
    // m_value.
    if (m_entry == QStringLiteral("0"))
        m_entry.clear();
}

bool CalculatorEngine::press(QChar key) {
    // isDigit accepts any Unicode decimal digit, and digitValue maps it to 0 to 9.
    if (key.isDigit()) {
        digit(key.digitValue());
        return true;
    }
    switch (key.unicode()) {
    case u',':
    case u'.':
        comma();
        return true;
    case u'+':
        operation(Operation::Add);
        return true;
    case u'-':
    // Both the ASCII and the Unicode form of each sign are accepted.
    case u'−':
        operation(Operation::Subtract);
        return true;
    case u'*':
    case u'×':
    case u'x':
    case u'X':
        operation(Operation::Multiply);
        return true;
    case u'/':
    case u'÷':
        operation(Operation::Divide);
        return true;
    case u'=':
        equals();
        return true;
    case u'C':
    case u'c':
        clear();
        return true;
    default:
        return false;
    }
}

void CalculatorEngine::press(const QString &keys) {
    // Unknown characters are skipped, and each press result is dropped.
    for (QChar key : keys)
        press(key);
}

QString CalculatorEngine::display() const {
    if (m_error)
        return QStringLiteral("Hata");
    if (!m_entry.isEmpty())
        return m_entry;
    return format(m_value);
}

QString CalculatorEngine::expression() const {
    if (m_error || m_pending == Operation::None)
        return {};
    return format(m_accumulator) + QLatin1Char(' ') + symbol(m_pending);
}

QString CalculatorEngine::format(double value) {
    // The comparison is also true for -0.0. For example, 0 − 5 × 0 produces -0.0, which is shown
    // as "0".
    if (value == 0)
        return QStringLiteral("0"); // never "-0"
    // With 'g' and 12 significant digits, very large or very small values switch to exponent form;
    // 1e15 shows as "1e+15".
    QString text = QString::number(value, 'g', 12);
    text.replace(u'.', u',');
    return text;
}

double CalculatorEngine::enteredValue() const {
    QString text = m_entry;
    text.replace(u',', u'.');
    return text.toDouble();
}

bool CalculatorEngine::apply(double &left, Operation operation, double right) {
    double result = left;
    switch (operation) {
    case Operation::Add:
        result = left + right;
        break;
    case Operation::Subtract:
        result = left - right;
        break;
    case Operation::Multiply:
        result = left * right;
        break;
    case Operation::Divide:
        // A zero divisor is checked first, so 0 ÷ 0 gives the error here instead of producing a
        // NaN.
        if (right == 0) {
            m_error = true;
            return false;
        }
        result = left / right;
        break;
    case Operation::None:
        break;
    }
    // An overflow to infinity also sets the error. Whenever the step fails, left keeps its old
    // value.
    if (!std::isfinite(result)) {
        m_error = true;
        return false;
    }
    left = result;
    return true;
}

#include "TurkishUpperCaseValidator.h"

QString TurkishUpperCaseValidator::toUpper(const QString &text) {
    // The dotted and dotless i are the two letters whose Turkish capitals differ from the
    // general ones; everything else follows the general rules.
    QString turkish = text;
    turkish.replace(QChar(u'i'), QChar(0x0130)).replace(QChar(0x0131), QChar(u'I'));
    return turkish.toUpper();
}

QValidator::State TurkishUpperCaseValidator::validate(QString &input, int &position) const {
    const QString raised = toUpper(input);
    if (raised != input) {
        // A few letters grow when raised (ß → SS): the cursor stays behind the same letter.
        position = int(toUpper(input.left(position)).size());
        input = raised;
    }
    return Acceptable;
}

void TurkishUpperCaseValidator::fixup(QString &input) const {
    input = toUpper(input);
}

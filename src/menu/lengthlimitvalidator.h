#pragma once

#include <QValidator>

class QLineEdit;

// A limit on what a user may type into a line edit, which never cuts a text the program puts
// there. Typing stops at the limit and a paste is cut to what fits; a longer text set by the
// program stays whole and may be edited and shortened, but no edit makes it longer than it was
// set, and once an edit brings it down to the limit, the limit holds again. Undo and redo bring
// back what was there.
class LengthLimitValidator : public QValidator
{
public:
    LengthLimitValidator(QLineEdit* edit, int limit);

    State validate(QString& input, int& position) const override;

private:
    QLineEdit* m_edit;
    const int m_limit;
    // The text before the edit being validated.
    QString m_before;
    // How long an edit may make the text.
    mutable qsizetype m_allowed;
};

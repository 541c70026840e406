#include "lengthlimitvalidator.h"

#include <QLineEdit>

#include <algorithm>

LengthLimitValidator::LengthLimitValidator(QLineEdit* edit, int limit)
    : QValidator(edit), m_edit(edit), m_limit(limit), m_before(edit->text()),
      m_allowed(std::max<qsizetype>(limit, edit->text().size()))
{
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_before = text; });
}

QValidator::State LengthLimitValidator::validate(QString& input, int& position) const
{
    // A text set by the program starts without undo steps; an undo or redo leaves a redo step.
    // Both come as they are.
    if (!m_edit->isUndoAvailable()) {
        m_allowed = std::max<qsizetype>(m_limit, input.size());
        return Acceptable;
    }
    if (m_edit->isRedoAvailable())
        return Acceptable;
    const qsizetype excess = input.size() - m_allowed;
    if (excess > 0) {
        // What was typed or pasted ends at the cursor: as much of it is kept as fits.
        const qsizetype from = std::max<qsizetype>(position - excess, 0);
        input.remove(from, excess);
        if (input == m_before)
            return Invalid; // nothing fitted: the edit is refused and the undo steps stay
        position = int(from);
    }
    if (input.size() <= m_limit)
        m_allowed = m_limit;
    return Acceptable;
}

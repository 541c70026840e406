#include "readonlyfield.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// Refuses every input; the program's own texts are not validated.
class NoInput : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString&, int&) const override { return Invalid; }
};

} // namespace

void makeReadOnly(QLineEdit* field)
{
    field->setReadOnly(true);
    field->setValidator(new NoInput(field));
}

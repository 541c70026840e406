#pragma once

class QLineEdit;

// Makes a field that shows what the program puts in it and takes no input from anyone: typing,
// pasting, and a screen reader setting its value (which a read-only line edit still lets through).
// Del stays the field's own key there, where it does nothing.
void makeReadOnly(QLineEdit* field);

#pragma once

#include <QString>

// The wording of an interface text in the current language. Every text the program shows passes
// through here, written as one whole Russian literal where it is set; without an active
// dictionary, or for a text the dictionary lacks, the Russian text comes back unchanged.
QString translate(const char* russianText);

// A text shown before a change of language, said in the current one. It recognises the wordings
// translate has given in any language: a whole wording, or a wording that ends in a blank or a
// punctuation mark followed by run-time data ("Не найден " and a path). Any other text, user data
// included, comes back unchanged.
QString reworded(const QString& shownText);

#pragma once

#include <QStyle>

class QToolButton;
class QWidget;

// A small picture button of a toolbar: its hint (in the current language) is also its name for
// screen readers.
QToolButton* pictureButton(QWidget* parent, const char* objectName, const char* hint,
                           QStyle::StandardPixmap picture);

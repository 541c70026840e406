#pragma once

#include <QGroupBox>

class QImage;
class QLabel;

// The preview group and its phone screen, centred in the group at the chosen size.
// It shows the picture PreviewCommands paints.
class PreviewScreen : public QGroupBox
{
    Q_OBJECT

public:
    explicit PreviewScreen(QWidget* parent = nullptr);

    QSize screenSize() const;
    // Sizes the screen and centres it in the group.
    void setScreenSize(QSize size);
    void showPicture(const QImage& picture);
    // The screen starts hidden; the first completed render shows it.
    void setScreenVisible(bool visible);
    bool isScreenVisible() const;

private:
    QLabel* m_screen;
};

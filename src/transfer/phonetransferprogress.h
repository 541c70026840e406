#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// What a window of a transfer with the phone shows while it runs and when it ends: a line that
// says what is happening (or, before, what the window has to tell) and a progress bar with the
// bytes moved. The send and the fetch windows both show one.
class PhoneTransferProgress : public QWidget
{
    Q_OBJECT

public:
    // bytesName names the bar for screen readers ("Отправлено байт"), in Russian.
    PhoneTransferProgress(const char* bytesName, QWidget* parent = nullptr);

    // Only the line, with this text (empty for none); no bar.
    void showLine(const QString& text);
    // The transfer begins: the phone is being connected to, nothing moved yet.
    void begin();
    // What is being moved now, and the bytes moved of all there are.
    void showBytes(const QString& line, qint64 done, qint64 total);
    // The end, in words; the bar stays as it was.
    void end(const QString& text);

private:
    void setLine(const QString& text);

    QLabel* m_line;
    QProgressBar* m_bar;
};

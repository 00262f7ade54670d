#pragma once
#include <QObject>
#include <QPointer>

class QWidget;

// While engaged, swallows the mouse and keyboard input (access keys included)
// meant for one window or any of its controls, so nothing the player does can
// change a play that is still being revealed. The controls keep their look.
class InputGuard : public QObject {
    Q_OBJECT
public:
    explicit InputGuard(QWidget* window);
    ~InputGuard() override;

    void engage();
    void release();
    bool engaged() const { return m_engaged; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    bool m_engaged = false;
};

/*
 * Declares the window operations the overlay drives as a pure interface, and a Qt implementation
 * that forwards each one to a QWindow.
 */
#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>

#include <QWindow>

namespace orvane {

// What the player overlay does to the application window; tests use a recording double.
class WindowControl {
public:
    // Virtual so that deleting any implementation through the interface runs its own destructor.
    virtual ~WindowControl() = default;
    virtual void setMinimumSize(QSize size) = 0;
    virtual void setMaximumSize(QSize size) = 0;
    virtual void resize(QSize size) = 0;
    virtual void moveTo(QPoint topLeft) = 0;
    virtual void center() = 0;
    virtual void setAlwaysOnTop(bool on) = 0;
    virtual void showMaximized() = 0;
    virtual void showNormal() = 0;
    virtual bool isMaximized() const = 0;
    virtual void show() = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual bool isFullScreen() const = 0;
    // The primary display's available area.
    virtual QRect screenArea() const = 0;
};

// The real window.
class QtWindowControl : public WindowControl {
public:
    // The window is not owned; destroying it turns the stored pointer null rather than leaving it
    // dangling.
    explicit QtWindowControl(QWindow* window) : m_window(window) {}
    void setMinimumSize(QSize size) override;
    void setMaximumSize(QSize size) override;
    void resize(QSize size) override;
    void moveTo(QPoint topLeft) override;
    void center() override;
    void setAlwaysOnTop(bool on) override;
    void showMaximized() override;
    void showNormal() override;
    bool isMaximized() const override;
    void show() override;
    void setFullScreen(bool on) override;
    bool isFullScreen() const override;
    QRect screenArea() const override;

private:
    // QPointer tracks the window's lifetime, which is why each method tests it before use.
    QPointer<QWindow> m_window;
};

}  // namespace orvane

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <optional>

namespace orvane {

// Floating messages, shown one after another for a second each. The view draws the current one.
class ToastQueue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the shell owns the toasts")
    Q_PROPERTY(bool showing READ showing NOTIFY currentChanged)
    Q_PROPERTY(QString text READ text NOTIFY currentChanged)
    Q_PROPERTY(double width READ width NOTIFY currentChanged)
public:
    static constexpr int kShowMs = 1000;
    static constexpr double kDefaultWidth = 300;

    struct Toast {
        QString text;
        std::optional<double> bottomPadding;
        double width = kDefaultWidth;
    };

    explicit ToastQueue(QObject* parent = nullptr);

    void show(Toast toast);
    bool showing() const { return m_current.has_value(); }
    QString text() const { return m_current ? m_current->text : QString(); }
    double width() const { return m_current ? m_current->width : kDefaultWidth; }
    int pending() const { return int(m_waiting.size()); }

    // Margins of the current toast inside a screen of the given size.
    Q_INVOKABLE double sideMargin(double screenWidth) const { return (screenWidth - width()) / 2; }
    Q_INVOKABLE double bottomMargin(double screenHeight) const;

signals:
    void currentChanged();

private:
    void next();

    std::optional<Toast> m_current;
    std::deque<Toast> m_waiting;
    QTimer m_timer;
};

}  // namespace orvane

/*
 * Exposes the chosen interface language to QML as status and selectedCode, both notified by
 * stateChanged. A call from QML through selectLanguage and a call from C++ through add both end up
 * on the same event queue.
 */
#pragma once

#include "LocalizationEvent.h"
#include "LocalizationState.h"
#include "blocs/EventQueue.h"

#include <QObject>

namespace orvane {

// The interface language the user picked. Every state is published, even an equal one.
class LocalizationBloc : public QObject {
    Q_OBJECT
    Q_PROPERTY(int status READ statusValue NOTIFY stateChanged)
    Q_PROPERTY(QString selectedCode READ selectedCode NOTIFY stateChanged)
public:
    explicit LocalizationBloc(QObject* parent = nullptr);

    const LocalizationState& state() const { return m_state; }
    void add(SelectLanguage event);
    Q_INVOKABLE void selectLanguage(const QString& code) { add(SelectLanguage{code}); }
    // Forwards the queue's idle(), so callers can check whether any queued selection remains.
    bool idle() const { return m_queue.idle(); }

    int statusValue() const { return int(m_state.status); }
    // Returns a copy of the lower-case code; the copy is empty until the first selection.
    QString selectedCode() const { return m_state.selectedCode; }

signals:
    void stateChanged();

private:
    QCoro::Task<> handle(SelectLanguage event);
    void emitState(LocalizationState next);

    LocalizationState m_state;
    EventQueue m_queue;
};

}  // namespace orvane

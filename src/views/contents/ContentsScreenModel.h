#pragma once

#include "views/contents/ContentsViewModel.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <memory>

namespace orvane {

// The browser's frame as QML makes it: start() with the kind makes the browser; the frame keeps
// its own Tab position (Enter on position 0 resets the searches and the live selection) and hands
// every other key to the browser. Detail pages open over the window.
class ContentsScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::ContentsViewModel* view READ view NOTIFY viewChanged)
    Q_PROPERTY(int tabPosition READ tabPosition NOTIFY tabPositionChanged)

public:
    explicit ContentsScreenModel(QObject* parent = nullptr);
    ~ContentsScreenModel() override;

    ContentsViewModel* view() const { return m_view.get(); }
    int tabPosition() const { return m_tab; }

    // The movies browser, or the series browser.
    Q_INVOKABLE void start(bool series);
    // True when the key was used (the view accepts the event).
    Q_INVOKABLE bool handleKeyboard(int key);
    // A Qt key press from the view; repeats of a held key are swallowed, so one press is one step.
    Q_INVOKABLE bool handleQtKey(int qtKey, bool autoRepeat);
    // The browser's back action: live selection and searches reset, auto-play read again.
    void goBack();

signals:
    void viewChanged();
    void tabPositionChanged();

private:
    std::unique_ptr<ContentsViewModel> m_view;
    int m_tab = 2;
};

// Named, so QML reads its areas (ContentsViewModel.GridArea); made only by the frame.
struct ContentsViewModelForeign {
    Q_GADGET
    QML_FOREIGN(orvane::ContentsViewModel)
    QML_NAMED_ELEMENT(ContentsViewModel)
    QML_UNCREATABLE("made by ContentsScreenModel")
};

}  // namespace orvane

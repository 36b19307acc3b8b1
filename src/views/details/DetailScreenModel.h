#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace orvane {

// What the detail pages' models share: start() with the page's arguments makes the view-model QML
// binds to (the subclass names it, typed, as its "view" property), the pages it asks for are
// pushed over the window, and the page closes by closeRequested.
class DetailScreenModel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;
    ~DetailScreenModel() override;

signals:
    void viewChanged();
    void closeRequested();

protected:
    // Takes the page's new view-model and passes its close request on; viewChanged is the
    // caller's, once the view's other requests are connected.
    template <typename View>
    View* adopt(std::unique_ptr<View> view) {
        View* raw = view.get();
        connect(raw, &View::closeRequested, this, &DetailScreenModel::closeRequested);
        m_view = std::move(view);
        return raw;
    }
    template <typename View>
    View* viewAs() const {
        return static_cast<View*>(m_view.get());
    }
    // Pushes a page over the window; closed runs once it has gone, while view lives.
    static void openOver(QObject* view, const QString& url, const QVariantMap& args,
                         std::function<void()> closed);

private:
    std::unique_ptr<QObject> m_view;
};

}  // namespace orvane

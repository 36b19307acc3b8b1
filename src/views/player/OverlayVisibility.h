#pragma once

#include <QObject>
#include <QPointF>
#include <QTimer>

#include <optional>

namespace orvane {

// Whether the player's bars show: pointer movement or a tap shows them for 7 s (movement while
// they show does not extend that), the pointer leaving hides them at once. A key that shows them
// (or acts on them) keeps them up for another 7 s, so a remote user is not cut off mid-way.
class OverlayVisibility : public QObject {
    Q_OBJECT
public:
    explicit OverlayVisibility(QObject* parent = nullptr);

    bool visible() const { return m_visible; }
    void show();
    // The pointer reported at a place over the player. The scene repeats hover reports while a
    // video draws, so only a new place counts as movement.
    void pointerAt(QPointF at);
    void leave();
    void showByKey();
    void hide();
    // Tests shorten the 7 s.
    void setHideDelay(int ms) { m_hide.setInterval(ms); }

signals:
    void visibleChanged();

private:
    void setVisible(bool on);

    QTimer m_hide;
    std::optional<QPointF> m_pointer;
    bool m_visible = false;
};

}  // namespace orvane

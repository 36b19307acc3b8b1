#pragma once

#include "views/widgets/FocusModel.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>

namespace orvane {

class DialogStack;

// The settings grid: twelve tiles in two columns, two fixed movement orders, focus recovery after
// a dialog, and the dialog each tile opens.
class SettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int focused READ focused NOTIFY focusChanged)
    Q_PROPERTY(int inputFocus READ inputFocus WRITE setInputFocus NOTIFY inputFocusChanged)
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
public:
    enum Tile {
        ParentalControl,
        Sorting,
        HideLive,
        HideMovies,
        HideSeries,
        ClearHistory,
        Automatic,
        ChangeLanguage,
        StreamFormat,
        SubtitleSettings,
        TimeFormat,
        UpdateNow,
        TileCount
    };
    Q_ENUM(Tile)

    static const QList<int> kVertical;
    static const QList<int> kHorizontal;

    explicit SettingsViewModel(QObject* parent = nullptr);

    int focused() const { return m_focused; }
    int inputFocus() const { return m_inputFocus; }
    // The view reports which tile holds input focus (-1: none).
    void setInputFocus(int position);
    QVariantList tiles() const;

    // Handled keys return true; a Left or Right with nowhere to go is left to the home screen,
    // which takes Left back to its menu.
    Q_INVOKABLE bool handleKeyboard(int key);
    Q_INVOKABLE bool handleQtKey(int qtKey);
    Q_INVOKABLE void changeFocus(int position);
    // False when no tile held input focus: the first tile gets it and the key is spent.
    Q_INVOKABLE bool checkHasFocus();
    Q_INVOKABLE void onClick(int position);
    Q_INVOKABLE void pointerEntered(int position) { changeFocus(position); }
    Q_INVOKABLE void pointerLeft() { changeFocus(-1); }
    // The language changed: the tiles read their labels again.
    Q_INVOKABLE void redraw() { emit tilesChanged(); }

    // The dialog a tile opens: body address, title, height, width. Empty address for Update Now.
    struct DialogPlan {
        QString body;
        QString title;
        double height = 0;
        double width = 0;
        QVariantMap options;
    };
    static DialogPlan dialogFor(int position);

signals:
    void focusChanged();
    void inputFocusChanged();
    void tilesChanged();
    // The view gives input focus to the tile, or takes it away (below 0).
    void focusTile(int position);
    void updateRequested();

private:
    int nextAlong(const QList<int>& order, int step) const;
    DialogStack* dialogs() const;

    int m_focused = -1;
    int m_inputFocus = -1;
    FocusModel m_focus;
};

}  // namespace orvane

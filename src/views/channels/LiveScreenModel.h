#pragma once

#include "views/channels/ChannelsViewModel.h"
#include "views/channels/GuideGridModel.h"
#include "views/player/ChannelPlayerModel.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

#include <memory>

namespace orvane {

class MpvEngine;

// The live TV page's parts that outlive a redraw: the page model, the one live engine of the
// page, and the preview and full-screen players on it.
class LiveScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::ChannelsViewModel* view READ view CONSTANT)
    Q_PROPERTY(orvane::ChannelPlayerModel* previewPlayer READ previewPlayer NOTIFY playersChanged)
    Q_PROPERTY(orvane::ChannelPlayerModel* fullPlayer READ fullPlayer NOTIFY playersChanged)
    Q_PROPERTY(bool showArchiveIcon READ showArchiveIcon CONSTANT)
    Q_PROPERTY(QObject* engine READ engineObject CONSTANT)

public:
    explicit LiveScreenModel(QObject* parent = nullptr);
    ~LiveScreenModel() override;

    ChannelsViewModel* view() { return m_view.get(); }
    ChannelPlayerModel* previewPlayer() const { return m_preview.get(); }
    ChannelPlayerModel* fullPlayer() const { return m_full.get(); }
    MediaEngine* engine() const;
    QObject* engineObject() const;
    bool showArchiveIcon() const;

    // The small player was clicked.
    Q_INVOKABLE void previewClicked();
    // The guide button: the preview channel's catch-up page over the window; the preview pauses
    // until it closes.
    Q_INVOKABLE void openGuide();
    // The full guide of the category on show over the window (from the page or full screen);
    // the preview pauses until it closes.
    Q_INVOKABLE void openGuideGrid();
    GuideGridModel* guideGrid() const { return m_grid; }

signals:
    void playersChanged();
    // Entering or leaving full screen: the home screen hides or shows its menu.
    void fullScreenToggled();

private:
    static QCoro::Task<QHash<QString, QList<ProgramPtr>>> loadGuide(QList<ChannelPtr> channels, qint64 from,
                                                                    qint64 to);
    void playArchive(const ChannelPtr& channel, const QList<ProgramPtr>& programs, int index);
    void sync();
    void enterFullScreen();
    void leaveFullScreen();

    std::unique_ptr<ChannelsViewModel> m_view;
    std::unique_ptr<MpvEngine> m_engine;
    std::unique_ptr<ChannelPlayerModel> m_preview;
    std::unique_ptr<ChannelPlayerModel> m_full;
    QPointer<GuideGridModel> m_grid;
    int m_playAfterGrid = -1;  // the row to play full screen once the guide has closed
    ChannelPtr m_shownChannel;
    bool m_shownPlay = false;
    bool m_shownVideo = false;
    bool m_shownLocked = false;
};

struct GuideGridModelForeign {
    Q_GADGET
    QML_FOREIGN(orvane::GuideGridModel)
    QML_ANONYMOUS
};

struct ChannelRowsModelForeign {
    Q_GADGET
    QML_FOREIGN(orvane::ChannelRowsModel)
    QML_ANONYMOUS
};

struct VariantRowsModelForeign {
    Q_GADGET
    QML_FOREIGN(orvane::VariantRowsModel)
    QML_ANONYMOUS
};

// Lets QML read the page model that C++ made.
struct ChannelsViewModelForeign {
    Q_GADGET
    QML_FOREIGN(orvane::ChannelsViewModel)
    QML_ANONYMOUS
};

}  // namespace orvane

#pragma once

#include "models/ActiveSource.h"
#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "models/ProgramModel.h"
#include "repositories/util/UtilRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "views/channels/ChannelRowsModel.h"
#include "views/channels/ParentalCheck.h"
#include "views/channels/VariantRowsModel.h"
#include "views/widgets/CategoryList.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace orvane {

class ContentBloc;

// The live TV page without its looks: which categories and channels are listed, what the preview
// shows, the guide under it, category reordering and the parental checks. The catalogue stays in
// the content bloc; this keeps the page's own choices and copies of the lists it shows.
class ChannelsViewModel : public QObject {
    Q_OBJECT
    // The lists change only when a data pass ran; everything else notifies through changed().
    Q_PROPERTY(orvane::VariantRowsModel* categories READ categoryRows CONSTANT)
    Q_PROPERTY(orvane::ChannelRowsModel* channels READ channelRows CONSTANT)
    Q_PROPERTY(int selectedCategoryIndex READ selectedCategoryIndex NOTIFY changed)
    Q_PROPERTY(int selectedChannelIndex READ selectedChannelIndex NOTIFY changed)
    Q_PROPERTY(QVariantMap previewChannel READ previewChannelMap NOTIFY changed)
    Q_PROPERTY(QVariantList programs READ programsList NOTIFY changed)
    Q_PROPERTY(QVariantMap currentProgram READ currentProgramMap NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed)
    Q_PROPERTY(QString sortType READ sortType NOTIFY changed)
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY changed)
    Q_PROPERTY(bool previewActive READ previewActive WRITE setPreviewActive NOTIFY changed)
    Q_PROPERTY(bool guideRequested READ guideRequested NOTIFY changed)
    // The preview channel is an adult one that came up by itself (the first of a list, channel up):
    // nothing of it plays until the PIN is given.
    Q_PROPERTY(bool previewLocked READ previewLocked NOTIFY changed)
    // The special rows (recent, all, favorites) lead the list and never move.
    Q_PROPERTY(int fixedCategoryRows READ fixedCategoryRows CONSTANT)
    // Shown instead of the lists when the loaded catalogue has no channel at all.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)

public:
    explicit ChannelsViewModel(ContentBloc* content, QObject* parent = nullptr);
    ~ChannelsViewModel() override;

    // The stored "channel-auto-play" (empty or "1": on): whether the preview plays by itself.
    static bool autoPlaySetting();
    // LIVE_AUTO_PLAY: the setting when the page opens, on once the user chose a channel here.
    bool liveAutoPlay() const { return m_autoPlay; }
    // The source of the catalogue the channels are from.
    ActiveSource source() const;

    // Runs the data pass when something asked for it or the search text moved on.
    void refresh();
    void getContentData();

    Q_INVOKABLE void moveCategory(int from, int to);
    Q_INVOKABLE void selectCategory(int index);
    Q_INVOKABLE void selectChannelRow(int index);
    void addToRecent(const ChannelPtr& channel);
    Q_INVOKABLE void leaveFullScreen();
    // The row's channel full screen at once (after the PIN where one is asked for).
    void playFullScreen(int index);
    QString selectedCategoryLabel() const;
    // Whether choosing this channel now asks for the PIN: a channel row's rule, where an adult
    // category counts as opened only once its PIN was given on this page.
    bool needsPin(const ChannelPtr& channel) const;
    bool previewLocked() const { return m_previewLocked; }
    Q_INVOKABLE void skip(bool next);
    Q_INVOKABLE void toggleFavorite();

    const QList<CategoryPtr>& shownCategories() const { return m_categories; }
    const QList<ChannelPtr>& shownChannels() const { return m_channels; }
    const QList<ProgramPtr>& shownPrograms() const { return m_programs; }
    ProgramPtr currentProgramRecord() const { return m_currentProgram; }
    ChannelPtr preview() const { return m_preview; }
    QStringList categoryOrder() const { return m_categoryOrder; }
    QStringList lockedIds() const { return m_lockedIds; }
    QStringList recentIds() const { return m_recentIds; }
    bool reloadNeeded() const { return m_reloadNeeded; }
    bool firstPass() const { return m_firstPass; }

    QVariantList categoriesList() const { return m_categoryRows.rows(); }
    VariantRowsModel* categoryRows() { return &m_categoryRows; }
    ChannelRowsModel* channelRows() { return &m_channelRows; }
    QVariantList channelsList() const;
    int selectedCategoryIndex() const { return m_selectedCategory; }
    int selectedChannelIndex() const { return m_selectedChannel; }
    QVariantMap previewChannelMap() const;
    QVariantList programsList() const;
    QVariantMap currentProgramMap() const;
    QString searchText() const { return m_searchText; }
    QString sortType() const { return m_sortType; }
    bool fullScreen() const { return m_fullScreen; }
    bool previewActive() const { return m_previewActive; }
    void setPreviewActive(bool on);
    bool guideRequested() const { return m_guideRequested; }
    QString emptyText() const;
    static constexpr int kFixedCategoryRows = CategoryList::kFixedRows;
    int fixedCategoryRows() const { return kFixedCategoryRows; }

signals:
    void changed();
    void fullScreenChanged(bool on);
    void scrollChannelsToTop();
    void focusCategoryRow(int row);

private:
    void onStateChanged();
    void applyCategorySelection(int index, bool pinGiven);
    void applyChannelSelection(int index);
    void pinGivenHere();
    void unlockPreview();
    void goFullScreen();
    void previewAt(int index);
    void clearGuide();
    QCoro::Task<> requestGuide();
    CategoryPtr selectedCategory() const;
    CategoryPtr ownCategory(const ChannelPtr& channel) const;
    QVariantMap programMap(const ProgramPtr& program) const;
    // After a pass: the rows the lists show.
    void publishLists();
    QVariantList makeCategoryRows() const;
    void indexCatalogue(const QList<ChannelPtr>& all);

    // Where each category's channels are in the catalogue's list, with the counts the rows show;
    // made once per list. Positions, not records: a big playlist is not held twice.
    struct CatalogueIndex {
        const void* list = nullptr;
        qsizetype size = -1;
        QHash<QString, QList<int>> byCategory;
        int watched = 0;
        int liked = 0;
    };
    // The catalogue's channels with these ids, in their order (the first of each id).
    static QList<ChannelPtr> channelsWithIds(const QList<ChannelPtr>& all, const QStringList& ids);
    CatalogueIndex m_index;

    QPointer<ContentBloc> m_content;
    bool m_autoPlay = true;
    std::shared_ptr<UtilRepository> m_util = service<UtilRepository>();  // guide times in every row
    QList<CategoryPtr> m_categories;
    QList<ChannelPtr> m_channels;
    VariantRowsModel m_categoryRows;
    ChannelRowsModel m_channelRows;
    int m_selectedCategory = -1;
    int m_selectedChannel = -1;
    ChannelPtr m_preview;
    ChannelPtr m_guideFor;  // the channel whose guide is on its way
    QList<ProgramPtr> m_programs;
    ProgramPtr m_currentProgram;
    QStringList m_lockedIds;
    QStringList m_recentIds;
    QStringList m_categoryOrder;
    QString m_sortType = QStringLiteral("default");
    QString m_searchText;
    QString m_usedSearchText;
    bool m_firstPass = true;
    bool m_guideRequested = false;
    bool m_reloadNeeded = true;
    bool m_fullScreen = false;
    bool m_previewActive = true;
    bool m_previewLocked = false;
    QString m_unlockedCategory;         // the adult category opened with the PIN on this page
    ChannelPtr m_granted;               // the channel a search result unlocked
    parental::LiveHandOver m_handOver;  // from a search result, used by the first pass
};

}  // namespace orvane

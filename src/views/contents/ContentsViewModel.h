#pragma once

#include "models/CategoryModel.h"
#include "models/ContentModel.h"
#include "shared/utils/ContentsType.h"
#include "views/channels/VariantRowsModel.h"
#include "views/widgets/CategoryList.h"
#include "views/widgets/ContentRowsModel.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orvane {

class ContentBloc;
class EpisodsBloc;
class ContentRepository;
class StorageRepository;

// The movies or series browser without its looks: which categories and cards are listed and in
// what order, the header of the card under the highlight, the sort, category reordering, the
// parental checks, opening a detail page, and where the keyboard highlight is.
class ContentsViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int kind READ kindValue CONSTANT)
    Q_PROPERTY(bool series READ isSeries CONSTANT)
    Q_PROPERTY(orvane::VariantRowsModel* categories READ categoryRows CONSTANT)
    Q_PROPERTY(orvane::ContentRowsModel* items READ itemRows CONSTANT)
    Q_PROPERTY(int selectedCategoryIndex READ selectedCategoryIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedItemIndex READ selectedItemIndex NOTIFY selectionChanged)
    Q_PROPERTY(int sortIndex READ sortIndex NOTIFY sortChanged)
    Q_PROPERTY(QString sortLabel READ sortLabel NOTIFY sortChanged)
    Q_PROPERTY(QStringList sortLabels READ sortLabels CONSTANT)
    Q_PROPERTY(QVariantMap header READ header NOTIFY headerChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY listsChanged)
    Q_PROPERTY(bool navigationAllowed READ navigationAllowed NOTIFY navigationChanged)
    Q_PROPERTY(int columns READ columns NOTIFY columnsChanged)
    Q_PROPERTY(int focusArea READ focusArea NOTIFY focusChanged)
    Q_PROPERTY(int focusIndex READ focusIndex NOTIFY focusChanged)
    Q_PROPERTY(int fixedCategoryRows READ fixedCategoryRows CONSTANT)

public:
    // Where the keyboard highlight is.
    enum Area { SearchArea, CategoryArea, SortArea, SortMenuArea, GridArea };
    Q_ENUM(Area)
    enum Sort { ByAdded, ByNumber, ByRating, AtoZ, ZtoA };
    Q_ENUM(Sort)
    static constexpr int kFixedCategoryRows = CategoryList::kFixedRows;
    static constexpr int kDetailDelayMs = 400;

    struct Header {
        QString title, image, description, year, duration, languages, codec, rating, genre;
        bool operator==(const Header&) const = default;
    };
    // Opens a full-window page; `closed` runs once that page has gone.
    using Opener =
        std::function<void(const QString& url, const QVariantMap& args, std::function<void()> closed)>;

    ContentsViewModel(ContentsType kind, ContentBloc* content, EpisodsBloc* episods,
                      QObject* parent = nullptr);
    ~ContentsViewModel() override;

    void setOpener(Opener opener) { m_opener = std::move(opener); }

    // The header fields a detail answer gives, read in display order; the first field that cannot
    // be read (or a duration without hours and minutes) ends the reading and keeps what came before.
    static Header headerFromDetails(ContentsType kind, const QByteArray& json, const Header& base);

    // Rebuilds when asked for or when the search text moved on.
    void refresh();
    void getContentData();

    Q_INVOKABLE void selectCategory(int index);
    // The pointer entered a card (fromKeys: moved there by the arrows).
    Q_INVOKABLE void selectItem(int index, bool fromKeys = false);
    Q_INVOKABLE void openItem(int index);
    Q_INVOKABLE void setSort(int index);
    Q_INVOKABLE void moveCategory(int from, int to);
    // The window's size picks 5 or 6 columns.
    Q_INVOKABLE void setWindowSize(double width, double height);
    // An arrow, Enter or Escape; false when the key is not used here (Left from the leftmost
    // column and Escape from the categories go on to the home screen's menu).
    Q_INVOKABLE bool handleKey(int key);
    // The pointer or the view moved the highlight.
    Q_INVOKABLE void setFocus(int area, int index);

    ContentsType kind() const { return m_kind; }
    int kindValue() const { return int(m_kind); }
    bool isSeries() const { return m_kind == ContentsType::series; }
    const QList<CategoryPtr>& shownCategories() const { return m_categories; }
    const QList<ContentPtr>& shownItems() const { return m_items; }
    QStringList categoryOrder() const { return m_categoryOrder; }
    QString lastResumedId() const { return m_lastResumedId; }
    QString searchText() const { return m_searchText; }
    bool reloadNeeded() const { return m_reloadNeeded; }
    VariantRowsModel* categoryRows() { return &m_categoryRows; }
    ContentRowsModel* itemRows() { return &m_itemRows; }
    int selectedCategoryIndex() const { return m_selectedCategory; }
    int selectedItemIndex() const { return m_selectedItem; }
    int sortIndex() const { return m_sortIndex; }
    QString sortLabel() const;
    QStringList sortLabels() const;
    QVariantMap header() const;
    const Header& headerFields() const { return m_header; }
    bool loading() const;
    bool navigationAllowed() const { return m_navigationAllowed; }
    int columns() const { return m_columns; }
    int focusArea() const { return m_focusArea; }
    int focusIndex() const { return m_focusIndex; }
    int fixedCategoryRows() const { return kFixedCategoryRows; }
    bool detailsPending() const { return m_detailTimer.isActive(); }

signals:
    void listsChanged();
    void selectionChanged();
    void sortChanged();
    void headerChanged();
    void navigationChanged();
    void columnsChanged();
    void focusChanged();
    // The home screen's background follows the card under the highlight.
    void backgroundImage(const QString& address);
    void scrollGridToTop();
    // Escape from the categories: the home screen's menu takes the keys.
    void leaveRequested();

private:
    void onStateChanged();
    void applyCategorySelection(int index);
    void open(const ContentPtr& item);
    void showItem(const ContentPtr& item);
    QCoro::Task<> loadDetails(ContentPtr item);
    CategoryPtr selectedCategory() const;
    QString readLastResumedId() const;
    QList<ContentPtr> itemsOf(const CategoryPtr& category) const;
    void sortItems(QList<ContentPtr>& items) const;
    const std::vector<int>& titleRanks() const;
    QCoro::Task<> rankInBackground();
    QStringList catalogueTitles() const;
    // Each title's place in A-Z order (lower-case titles compared).
    static std::vector<int> rankTitles(QStringList titles);
    static constexpr qsizetype kBackgroundRankSize = 5000;
    static constexpr int kBackgroundRankDelayMs = 1000;
    void indexCatalogue(const QList<ContentPtr>& all);
    QVariantList makeCategoryRows() const;
    void moveFocus(Area area, int index);
    void clearHeader();
    bool gridKey(int key);

    // The catalogue's items by category with the counts the rows show and the sort keys; made
    // once per list (and again when marks change).
    struct CatalogueIndex {
        const void* list = nullptr;
        qsizetype size = -1;
        QHash<QString, QList<ContentPtr>> byCategory;
        // By catalogue position: the sort keys, read once.
        QHash<const ContentModel*, int> position;
        std::vector<qint64> added;
        std::vector<double> rating;
        std::vector<int> titleRank;  // empty until a title order needs it
        int liked = 0;
        int watched = 0;
        int resumed = 0;
    };
    mutable CatalogueIndex m_index;
    // The last sorted list, reused while nothing it depends on changed.
    struct SortedCache {
        const void* list = nullptr;
        qsizetype size = -1;
        QString category;
        int sort = -1;
        QList<ContentPtr> items;
    };
    mutable SortedCache m_sorted;

    ContentsType m_kind;
    QPointer<ContentBloc> m_content;
    QPointer<EpisodsBloc> m_episods;
    std::shared_ptr<StorageRepository> m_storage;
    std::shared_ptr<ContentRepository> m_repository;
    Opener m_opener;
    QList<CategoryPtr> m_categories;
    QList<ContentPtr> m_items;
    VariantRowsModel m_categoryRows;
    ContentRowsModel m_itemRows;
    QStringList m_hiddenIds;
    QStringList m_categoryOrder;
    QString m_lastResumedId;
    QString m_searchText;
    bool m_searchApplied = false;
    int m_selectedCategory = -1;
    int m_selectedItem = -1;
    int m_columns = 5;
    int m_sortIndex = ByAdded;
    bool m_navigationAllowed = true;
    bool m_reloadNeeded = true;
    Header m_header;
    ContentPtr m_headerItem;  // the card the header shows
    ContentPtr m_detailFor;   // the card whose details are awaited
    QTimer m_detailTimer;
    int m_focusArea = CategoryArea;
    int m_focusIndex = 0;
    int m_menuIndex = 0;
};

}  // namespace orvane

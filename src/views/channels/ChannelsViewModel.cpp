/*
 * Drives the channels page from the content bloc's state: it chooses the categories and channels
 * shown, the previewed channel, its programme guide, and whether full screen is on. Any change
 * comes through refresh, which rebuilds the lists with getContentData only when m_reloadNeeded is
 * set or the search text changed, and always emits changed. The first pass also applies the
 * hand-over from a search, selecting its channel and category. Selections that may touch adult
 * content go through parental::afterPin and are applied in its callback. Each selection is
 * mirrored to the bloc with selectChannel so later passes read the same indexes back.
 */
#include "ChannelsViewModel.h"

#include "blocs/content/ContentBloc.h"
#include "models/AdultContent.h"
#include "models/ContentOrder.h"
#include "models/ProgramText.h"
#include "repositories/content/ContentRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "repositories/util/UtilRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "views/channels/ParentalCheck.h"
#include "views/widgets/CategoryList.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <exception>
#include <string_view>
#include <unordered_map>

namespace orvane {

namespace {

using CategoryList::kAll;
using CategoryList::kFavorites;
using CategoryList::kRecent;
// Id of the placeholder preview. needsPin, toggleFavorite, requestGuide and the guide listener
// treat it as "no channel".
const QString kNone = QStringLiteral("none");
constexpr int kGuideRows = 10;
constexpr int kFullScreenGuideRows = 4;

ChannelPtr placeholderChannel() {
    auto c = std::make_shared<ChannelModel>();
    c->setId(kNone);
    return c;
}

// A start outside the list gives no rows, and mid stops at the end. Example: 12 programmes, from
// 9, count 10 give 3 rows.
QList<ProgramPtr> rowsFrom(const QList<ProgramPtr>& programs, qsizetype from, qsizetype count) {
    return from < 0 || from >= programs.size() ? QList<ProgramPtr>() : programs.mid(from, count);
}

}  // namespace

// A PIN already given with the hand-over grants that channel, so needsPin lets it through without
// asking again.
ChannelsViewModel::ChannelsViewModel(ContentBloc* content, QObject* parent)
    : QObject(parent), m_content(content), m_autoPlay(autoPlaySetting()), m_preview(placeholderChannel()) {
    if (auto storage = service<StorageRepository>()) {
        const QString sort = storage->getCoreData(StorageKeys::sortChannelType);
        m_sortType = sort.isEmpty() ? QStringLiteral("default") : sort;
        if (storage->hasDataStore()) m_lockedIds = storage->getLockedCategories(ContentsType::channel);
    }
    m_handOver = parental::takeLiveHandOver();
    if (m_handOver.pinGiven) m_granted = m_handOver.channel;
    if (m_content) connect(m_content, &ContentBloc::stateChanged, this, &ChannelsViewModel::onStateChanged);
    // An M3U guide read after the preview asked for it fills the preview in.
    if (auto repo = service<ContentRepository>())
        connect(repo.get(), &ContentRepository::guideChanged, this, [this] {
            // Nothing to do with no real preview, a current programme already known, or a request
            // for this preview in flight. Otherwise the done flag is cleared so requestGuide asks
            // again.
            if (!m_preview || m_preview->id() == kNone || m_currentProgram || m_guideFor == m_preview) return;
            m_guideRequested = false;
            requestGuide();
        });
    refresh();
}

ChannelsViewModel::~ChannelsViewModel() = default;

QString ChannelsViewModel::emptyText() const {
    if (!m_content) return {};
    const ContentState& state = m_content->state();
    // While the first load runs there is nothing to judge yet.
    if (state.status == ContentProcessStatus::INIT || state.status == ContentProcessStatus::LOADING)
        return {};
    return state.channels.isEmpty() ? qtTrId("no_channels") : QString();
}

// An unset value or "1" means on. Any other stored value turns auto play off.
bool ChannelsViewModel::autoPlaySetting() {
    auto storage = service<StorageRepository>();
    const QString value = storage ? storage->getCoreData(StorageKeys::channelAutoPlay) : QString();
    return value.isEmpty() || value == QLatin1String("1");
}

ActiveSource ChannelsViewModel::source() const {
    return m_content ? m_content->state().source : ActiveSource{};
}

// LOADED and LIKED force a rebuild of the lists. Those two plus WATCHED and CLEARED also drop the
// index's list pointer, since marks change the records in place and indexCatalogue would otherwise
// keep stale counts.
void ChannelsViewModel::onStateChanged() {
    // A freshly loaded catalogue or a changed like invalidates the lists shown.
    const auto status = m_content->state().status;
    if (status == ContentProcessStatus::LOADED || status == ContentProcessStatus::LIKED)
        m_reloadNeeded = true;
    // Marks change records in place: the counts are made again.
    if (status == ContentProcessStatus::LOADED || status == ContentProcessStatus::LIKED ||
        status == ContentProcessStatus::WATCHED || status == ContentProcessStatus::CLEARED)
        m_index.list = nullptr;
    refresh();
}

void ChannelsViewModel::refresh() {
    if (m_content && (m_reloadNeeded || m_content->state().secondSearchTitle != m_usedSearchText))
        getContentData();
    emit changed();
}

// Reads all selection state back from the bloc, so a call here overrides local indexes with the
// catalogue's.
void ChannelsViewModel::getContentData() {
    if (!m_content) return;
    const ContentState& state = m_content->state();
    const QList<CategoryPtr>& categories = state.channelCategories;
    const QList<ChannelPtr>& all = state.channels;
    indexCatalogue(all);
    m_searchText = state.secondSearchTitle;
    m_usedSearchText = m_searchText;
    m_selectedCategory = state.selectedChannelCategoryIndex;
    m_selectedChannel = state.selectedChannelIndex;

    auto storage = service<StorageRepository>();
    const bool hasData = storage && storage->hasDataStore();
    m_recentIds = hasData ? storage->getWatchedContents(ContentsType::channel) : QStringList();

    const QStringList stored =
        hasData ? storage->getListData(StorageKeys::categoryOrderChannel) : QStringList();
    // The shown categories come from the catalogue's list, the stored and local order, the search
    // text and the locked ids.
    m_categories = CategoryList::shown(CategoryList::ordered(categories, stored, m_categoryOrder),
                                       m_searchText, m_lockedIds);

    if (!m_categories.isEmpty()) {
        m_selectedCategory =
            CategoryList::selection(m_selectedCategory, m_categories.size(), !m_searchText.isEmpty());
        // A search result's channel is shown in its own category (the catalogue's index of it
        // counts hidden and moved categories too).
        if (m_firstPass && m_handOver.channel) {
            for (qsizetype i = 0; i < m_categories.size(); ++i) {
                if (m_categories[i]->id != m_handOver.channel->categoryId()) continue;
                if (i != m_selectedCategory) {
                    // The catalogue forgets its channel with its category; the row is found below.
                    if (m_content) m_content->selectChannel(true, int(i));
                    m_selectedChannel = -1;
                }
                m_selectedCategory = int(i);
                break;
            }
        }
    }

    QList<ChannelPtr> channels;
    const CategoryPtr category = selectedCategory();
    if (category) {
        if (category->id == kAll) {
            channels = all;
        } else if (category->id == kRecent) {
            channels = channelsWithIds(all, m_recentIds);
        } else if (category->id == kFavorites) {
            for (const ChannelPtr& c : all)
                if (c->liked) channels.append(c);
        } else {
            // value() copies the index list and gives an empty one for a category with no
            // channels.
            const QList<int> at = m_index.byCategory.value(category->id);
            channels.reserve(at.size());
            for (const int i : at) channels.append(all[i]);
        }
        // Recent keeps its watch order. Only "a-z" and "z-a" sort, and the stable sort keeps
        // catalogue order among equal titles.
        if (category->id != kRecent && m_sortType != QLatin1String("default")) {
            const bool ascending = m_sortType == QLatin1String("a-z");
            if (ascending || m_sortType == QLatin1String("z-a")) {
                std::stable_sort(channels.begin(), channels.end(),
                                 [ascending](const ChannelPtr& a, const ChannelPtr& b) {
                                     // Comparing lowered titles makes the order ignore case.
                                     const int order = a->title().toLower().compare(b->title().toLower());
                                     return ascending ? order < 0 : order > 0;
                                 });
            }
        }
    }
    m_channels = channels;

    // The hand-over and the first preview are set only on the first pass; m_firstPass is cleared
    // below.
    if (m_firstPass && !m_channels.isEmpty()) {
        // A search result previews the channel it found, wherever the sort put it.
        if (const ChannelPtr found = m_handOver.channel) {
            for (qsizetype i = 0; i < m_channels.size(); ++i) {
                // Matching by id as well finds the channel when the catalogue holds another record
                // for it.
                if (m_channels[i] != found && m_channels[i]->id() != found->id()) continue;
                if (i != m_selectedChannel && m_content) m_content->selectChannel(false, int(i));
                m_selectedChannel = int(i);
                // The PIN counts for the category only when the channel is listed in its own
                // category.
                if (m_handOver.pinGiven && category && category->id == found->categoryId()) pinGivenHere();
                break;
            }
        }
        if (m_selectedChannel < 0) {
            m_selectedChannel = 0;
            // The catalogue learns it too: later passes copy its index, and channel up from the
            // first preview would otherwise start again at the top.
            if (m_content) m_content->selectChannel(false, 0);
        }
        if (m_selectedChannel < m_channels.size()) {
            m_preview = m_channels[m_selectedChannel];
            // Chosen by the page, not the user: an adult one waits for its PIN.
            m_previewLocked = needsPin(m_preview);
            clearGuide();
            requestGuide();
        }
    }
    // Cleared here so later passes keep the user's selection instead of the hand-over's.
    m_firstPass = false;
    m_reloadNeeded = false;
    publishLists();
}

void ChannelsViewModel::publishLists() {
    m_categoryRows.setRows(makeCategoryRows());
    m_channelRows.setChannels(m_channels);
}

// The list pointer and size act as the cache key. Example: categories A, A, B, A give byCategory A
// = [0, 1, 3] and B = [2], with three hash lookups, one per run.
void ChannelsViewModel::indexCatalogue(const QList<ChannelPtr>& all) {
    // Another list (a new load) or marks changed (see onStateChanged) make it again.
    if (m_index.list == all.constData() && m_index.size == all.size()) return;
    m_index = CatalogueIndex{};
    m_index.list = all.constData();
    m_index.size = all.size();
    // A playlist lists a category's channels together: the run's list is found once.
    QUtf8StringView runCategory;
    QList<int>* run = nullptr;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const ChannelModel& c = *all[i];
        const QUtf8StringView category = c.utf8(ChannelModel::CategoryId);
        if (!run || category != runCategory) {
            run = &m_index.byCategory[c.categoryId()];
            runCategory = category;
        }
        run->append(int(i));
        m_index.watched += c.watched ? 1 : 0;
        m_index.liked += c.liked ? 1 : 0;
    }
}

// Keeps the order of ids and takes the first channel with each id. Ids with no channel are
// dropped, and a repeated id appears again. Example: ids [b, a, zz] over channels [a, b] give [b,
// a].
QList<ChannelPtr> ChannelsViewModel::channelsWithIds(const QList<ChannelPtr>& all, const QStringList& ids) {
    if (ids.isEmpty()) return {};
    std::vector<QByteArray> wanted;
    wanted.reserve(size_t(ids.size()));
    for (const QString& id : ids) wanted.push_back(id.toUtf8());
    // The map's keys view bytes owned by wanted, so wanted is complete before any key is made and
    // outlives the map.
    std::unordered_map<std::string_view, qsizetype> firstAt;
    for (const QByteArray& id : wanted)
        firstAt.emplace(std::string_view(id.constData(), size_t(id.size())), -1);
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QUtf8StringView id = all[i]->utf8(ChannelModel::Id);
        const auto it = firstAt.find(std::string_view(id.data(), size_t(id.size())));
        if (it != firstAt.end() && it->second < 0) it->second = i;
    }
    QList<ChannelPtr> out;
    for (const QByteArray& id : wanted) {
        // Every wanted id was put in the map above, so operator[] only reads here.
        const qsizetype at = firstAt[std::string_view(id.constData(), size_t(id.size()))];
        if (at >= 0) out.append(all[at]);
    }
    return out;
}

CategoryPtr ChannelsViewModel::selectedCategory() const {
    if (m_selectedCategory < 0 || m_selectedCategory >= m_categories.size()) return nullptr;
    return m_categories[m_selectedCategory];
}

// Searches the catalogue's whole category list, not only those shown.
CategoryPtr ChannelsViewModel::ownCategory(const ChannelPtr& channel) const {
    if (!m_content || !channel) return nullptr;
    for (const CategoryPtr& c : m_content->state().channelCategories)
        if (c->id == channel->categoryId()) return c;
    return nullptr;
}

// The moved category is selected at its new place only after the rebuild, through the usual PIN
// check.
void ChannelsViewModel::moveCategory(int from, int to) {
    if (!CategoryList::move(m_categoryOrder, m_categories, from, to)) return;
    if (auto storage = service<StorageRepository>(); storage && storage->hasDataStore())
        storage->saveListData(StorageKeys::categoryOrderChannel, m_categoryOrder);
    m_reloadNeeded = true;
    refresh();
    selectCategory(to);
}

// An adult category asks for its PIN first. The callback is told whether one was given and then
// marks the category unlocked.
void ChannelsViewModel::selectCategory(int index) {
    if (index < 0 || index >= m_categories.size()) return;
    const bool adult = AdultContent::isAdult(m_categories[index]->title);
    parental::afterPin(
        adult, this, [index, adult](ChannelsViewModel* self) { self->applyCategorySelection(index, adult); });
}

// No PIN for the placeholder or the channel granted by the hand-over. Inside a selected adult
// category, a PIN is needed unless that category was unlocked on this page. Otherwise
// parental::channelNeedsPin decides from the catalogue's categories.
bool ChannelsViewModel::needsPin(const ChannelPtr& channel) const {
    if (!channel || channel->id() == kNone) return false;
    if (m_granted && (channel == m_granted || channel->id() == m_granted->id())) return false;
    const CategoryPtr category = selectedCategory();
    // An adult category remembered from an earlier visit was not opened here.
    if (category && AdultContent::isAdult(category->title) && category->id != m_unlockedCategory) return true;
    const QList<CategoryPtr> all = m_content ? m_content->state().channelCategories : QList<CategoryPtr>();
    return parental::channelNeedsPin(all, category, *channel);
}

void ChannelsViewModel::pinGivenHere() {
    const CategoryPtr category = selectedCategory();
    if (category && AdultContent::isAdult(category->title)) m_unlockedCategory = category->id;
}

void ChannelsViewModel::unlockPreview() {
    m_previewLocked = false;
    refresh();
}

// The index check matters because the callback may run after the categories changed. true tells
// the bloc a category was chosen rather than a channel.
void ChannelsViewModel::applyCategorySelection(int index, bool pinGiven) {
    if (pinGiven && index < m_categories.size()) m_unlockedCategory = m_categories[index]->id;
    if (m_content) m_content->selectChannel(true, index);
    clearGuide();
    m_reloadNeeded = true;
    refresh();
    emit scrollChannelsToTop();
    emit focusCategoryRow(index);
}

void ChannelsViewModel::selectChannelRow(int index) {
    if (index < 0 || index >= m_channels.size()) return;
    const bool locked = needsPin(m_channels[index]);
    parental::afterPin(locked, this, [index, locked](ChannelsViewModel* self) {
        if (locked) self->pinGivenHere();
        self->applyChannelSelection(index);
    });
}

// Choosing the row already previewed plays it. A row elsewhere only moves the preview there.
void ChannelsViewModel::applyChannelSelection(int index) {
    if (index < 0 || index >= m_channels.size()) return;
    m_autoPlay = true;
    m_reloadNeeded = true;
    if (index == m_selectedChannel) {
        // A locked preview chosen (with its PIN) plays where it is first.
        if (m_previewLocked)
            unlockPreview();
        else
            goFullScreen();
        return;
    }
    previewAt(index);
    if (m_content) m_content->selectChannel(false, index);
    refresh();
}

// Entering full screen records the channel in the recent list.
void ChannelsViewModel::goFullScreen() {
    if (m_selectedChannel < 0 || m_selectedChannel >= m_channels.size()) return;
    const ChannelPtr channel = m_channels[m_selectedChannel];
    m_fullScreen = true;
    emit fullScreenChanged(true);
    addToRecent(channel);
    refresh();
}

// The list may change while the PIN is asked, so the index is checked again inside the callback.
void ChannelsViewModel::playFullScreen(int index) {
    if (index < 0 || index >= m_channels.size()) return;
    const bool locked = needsPin(m_channels[index]);
    parental::afterPin(locked, this, [index, locked](ChannelsViewModel* self) {
        if (index >= self->m_channels.size()) return;
        if (locked) self->pinGivenHere();
        self->m_previewLocked = false;
        self->m_autoPlay = true;
        self->m_reloadNeeded = true;
        if (index != self->m_selectedChannel) {
            self->previewAt(index);
            self->m_selectedChannel = index;
            if (self->m_content) self->m_content->selectChannel(false, index);
        }
        self->goFullScreen();
    });
}

QString ChannelsViewModel::selectedCategoryLabel() const {
    const CategoryPtr c = selectedCategory();
    return c ? CategoryList::label(c->id, c->title) : QString();
}

// The caller must pass a valid index. The guide is dropped and asked for again for the new
// channel.
void ChannelsViewModel::previewAt(int index) {
    m_preview = m_channels[index];
    m_previewLocked = false;
    clearGuide();
    requestGuide();
}

void ChannelsViewModel::clearGuide() {
    m_programs.clear();
    m_currentProgram.reset();
    m_guideRequested = false;
}

// Only a channel whose own category is shown is recorded, and nothing is recorded when the
// selected category, the channel's category or its title is adult.
void ChannelsViewModel::addToRecent(const ChannelPtr& channel) {
    if (!channel || !m_content) return;
    const CategoryPtr own = ownCategory(channel);
    if (!own || std::none_of(m_categories.cbegin(), m_categories.cend(),
                             [&own](const CategoryPtr& c) { return c->id == own->id; }))
        return;
    const CategoryPtr current = selectedCategory();
    if ((current && AdultContent::isAdult(current->title)) || AdultContent::isAdult(own->title) ||
        AdultContent::isAdult(channel->title()))
        return;
    m_content->watched(ContentsType::channel, channel->id());
}

// The preview's stored guide gives the programme running now (strictly between its start and stop
// seconds) and up to kFullScreenGuideRows rows from it. Without a running programme both stay
// empty.
void ChannelsViewModel::leaveFullScreen() {
    m_fullScreen = false;
    m_reloadNeeded = true;
    m_currentProgram.reset();
    m_programs.clear();
    if (const auto guide = m_preview ? m_preview->programs() : std::nullopt) {
        const QList<ProgramPtr>& programs = *guide;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (qsizetype i = 0; i < programs.size(); ++i) {
            const qint64 start = programs[i]->start.toLongLong();
            const qint64 stop = programs[i]->stop.toLongLong();
            if (start < now && now < stop) {
                m_currentProgram = programs[i];
                m_programs = rowsFrom(programs, i, kFullScreenGuideRows);
                break;
            }
        }
    }
    emit fullScreenChanged(false);
    refresh();
}

// Channel up or down moves the preview straight away, with no PIN first. A locked channel stays
// dark and is not marked watched. Only changed is emitted, with no rebuild.
void ChannelsViewModel::skip(bool next) {
    const int target = m_selectedChannel + (next ? 1 : -1);
    if (target < 0 || target >= m_channels.size()) return;
    const ChannelPtr channel = m_channels[target];
    const bool locked = needsPin(channel);
    previewAt(target);
    m_previewLocked = locked;
    m_selectedChannel = target;
    if (m_content) {
        m_content->selectChannel(false, target);
        if (!locked) m_content->watched(ContentsType::channel, m_preview->id());
    }
    emit changed();
    // Channel up onto an adult channel: it stays dark until its PIN; a cancel leaves it dark and
    // the next channel up moves on.
    if (locked)
        parental::afterPin(true, this, [channel](ChannelsViewModel* self) {
            // Does nothing if the preview has moved on, or if it was already unlocked, by the time
            // the PIN comes.
            if (self->m_preview != channel || !self->m_previewLocked) return;
            self->pinGivenHere();
            self->unlockPreview();
        });
}

// Flips the like on the previewed channel and rebuilds, since favourites and counts depend on it.
void ChannelsViewModel::toggleFavorite() {
    if (!m_content || !m_preview || m_preview->id() == kNone) return;
    m_content->liked(ContentsType::channel, m_preview->id(), !m_preview->liked);
    m_reloadNeeded = true;
    refresh();
}

void ChannelsViewModel::setPreviewActive(bool on) {
    if (m_previewActive == on) return;
    m_previewActive = on;
    emit changed();
}

// m_guideFor marks a request in flight for that channel, and m_guideRequested marks the guide as
// answered for the preview. The QPointer guards the coroutine against the model being destroyed
// during the await.
QCoro::Task<> ChannelsViewModel::requestGuide() {
    const ChannelPtr channel = m_preview;
    if (!channel || channel->id() == kNone || m_guideRequested || m_guideFor == channel) co_return;
    QPointer<ChannelsViewModel> self(this);
    m_guideFor = channel;
    if (auto repo = service<ContentRepository>()) {
        const ContentRepository::Programs answer = co_await repo->getPrograms(channel->id());
        if (!self) co_return;
        // An answer for a channel no longer previewed is dropped. The guide is kept on the channel
        // so leaveFullScreen can find the running programme.
        if (answer.programs && answer.currentProgram && channel == m_preview) {
            const QList<ProgramPtr>& programs = *answer.programs;
            // A current programme missing from the list starts the rows at the top.
            const qsizetype at = std::max<qsizetype>(programs.indexOf(answer.currentProgram), 0);
            m_programs = rowsFrom(programs, at, kGuideRows);
            m_currentProgram = answer.currentProgram;
            channel->setGuide(programs, answer.currentProgram);
        }
    }
    // Another channel's request may have taken the mark meanwhile, so it is cleared only if still
    // this one's.
    if (m_guideFor == channel) m_guideFor.reset();
    // A later channel asks for its own guide.
    if (channel != m_preview) co_return;
    m_guideRequested = true;
    emit changed();
}

// Counts come from the catalogue index, so they follow indexCatalogue's cache.
QVariantList ChannelsViewModel::makeCategoryRows() const {
    if (!m_content) return {};
    CategoryList::Counts counts;
    counts.all = m_index.size;
    counts.watched = m_index.watched;
    counts.liked = m_index.liked;
    counts.inCategory = [this](const QString& id) { return m_index.byCategory.value(id).size(); };
    return CategoryList::rows(m_categories, counts);
}

QVariantList ChannelsViewModel::channelsList() const {
    QVariantList out;
    out.reserve(m_channels.size());
    int number = 0;
    for (const ChannelPtr& c : m_channels) out.append(ChannelRowsModel::rowOf(*c, ++number));
    return out;
}

// The number matches the preview's row in channelsList, which counts from 1.
QVariantMap ChannelsViewModel::previewChannelMap() const {
    if (!m_preview) return {};
    return QVariantMap{
        {QStringLiteral("id"), m_preview->id()},     {QStringLiteral("title"), m_preview->title()},
        {QStringLiteral("icon"), m_preview->icon()}, {QStringLiteral("archived"), m_preview->tvArchived},
        {QStringLiteral("liked"), m_preview->liked}, {QStringLiteral("number"), m_selectedChannel + 1}};
}

// Times are formatted through the util repository and are empty without one or without a value for
// them.
QVariantMap ChannelsViewModel::programMap(const ProgramPtr& program) const {
    if (!program) return {};
    UtilRepository* util = m_util.get();
    const auto time = [util](const QString& seconds) {
        return util ? util->getProgramTime(seconds).value_or(QString()) : QString();
    };
    return QVariantMap{
        {QStringLiteral("start"), time(program->start)},
        {QStringLiteral("stop"), time(program->stop)},
        {QStringLiteral("title"), ProgramText::guideText(program->title, program->plainText)},
        {QStringLiteral("description"), ProgramText::guideText(program->description, program->plainText)},
        {QStringLiteral("hasArchive"), program->hasArchive}};
}

QVariantList ChannelsViewModel::programsList() const {
    QVariantList out;
    for (const ProgramPtr& p : m_programs) out.append(programMap(p));
    return out;
}

QVariantMap ChannelsViewModel::currentProgramMap() const {
    return programMap(m_currentProgram);
}

}  // namespace orvane

/*
 * Gives a content record its seasons and episodes. Most records never get any, so m_parts stays
 * null until setParts, addSeason or addEpisod first calls parts(), which allocates it. Readers get
 * a shared empty optional while nothing is allocated, and copies deep-copy the parts.
 */
#include "ContentModel.h"

#include <utility>

namespace orvane {

ContentModel::ContentModel(const ContentModel& other)
    : CompactTexts(other),
      liked(other.liked),
      watched(other.watched),
      progress(other.progress),
      m_parts(other.m_parts ? std::make_unique<Parts>(*other.m_parts) : nullptr) {}

ContentModel& ContentModel::operator=(const ContentModel& other) {
    // Builds the full copy first and then move-assigns it, so a copy that throws leaves this
    // record unchanged.
    if (this != &other) *this = ContentModel(other);
    return *this;
}

const std::optional<QList<SeasonPtr>>& ContentModel::seasons() const {
    // Static so the returned reference outlives the call while no parts exist.
    static const std::optional<QList<SeasonPtr>> none;
    return m_parts ? m_parts->seasons : none;
}

const std::optional<QList<EpisodPtr>>& ContentModel::episods() const {
    static const std::optional<QList<EpisodPtr>> none;
    return m_parts ? m_parts->episods : none;
}

ContentModel::Parts& ContentModel::parts() {
    if (!m_parts) m_parts = std::make_unique<Parts>();
    return *m_parts;
}

void ContentModel::setParts(QList<SeasonPtr> seasons, QList<EpisodPtr> episods) {
    parts().seasons = std::move(seasons);
    parts().episods = std::move(episods);
}

void ContentModel::addSeason(SeasonPtr season) {
    Parts& p = parts();
    // An absent list becomes present and empty before the append, so the first added season also
    // makes seasons() present.
    if (!p.seasons) p.seasons.emplace();
    p.seasons->append(std::move(season));
}

void ContentModel::addEpisod(EpisodPtr episod) {
    Parts& p = parts();
    if (!p.episods) p.episods.emplace();
    p.episods->append(std::move(episod));
}

}  // namespace orvane

/*
 * Records viewing history through the content and episode blocs: a start marks the episode or
 * movie watched, and a movie leaves continue watching once until reset clears the flag.
 */
#include "ViewingMarks.h"

namespace orvane {

void ViewingMarks::setBlocs(ContentBloc* content, EpisodsBloc* episods) {
    m_content = content;
    m_episods = episods;
}

void ViewingMarks::started(const ContentPtr& movie, const EpisodPtr& episode) {
    // An episode takes precedence over a movie when both are given; its key is the series id, a
    // hyphen and the episode id.
    if (episode && m_episods)
        m_episods->watched(episode->seriesId() + QLatin1Char('-') + episode->id());
    else if (movie && m_content)
        m_content->watched(ContentsType::movie, movie->id());
}

void ViewingMarks::removeFromContinue(const ContentPtr& movie) {
    if (movie && m_content && !m_removed) {
        m_removed = true;
        m_content->removeFromContinueMovies(movie->id());
    }
}

}  // namespace orvane

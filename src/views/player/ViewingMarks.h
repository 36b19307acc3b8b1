#pragma once

#include "blocs/content/ContentBloc.h"
#include "blocs/episods/EpisodsBloc.h"
#include "models/ContentModel.h"
#include "models/EpisodModel.h"

#include <QPointer>

namespace orvane {

// The history a player writes: the watched mark when a movie or episode starts, and the movie
// leaving continue watching once near its end (once per item).
class ViewingMarks {
public:
    void setBlocs(ContentBloc* content, EpisodsBloc* episods);
    bool hasBlocs() const { return m_content || m_episods; }

    void started(const ContentPtr& movie, const EpisodPtr& episode);
    void removeFromContinue(const ContentPtr& movie);
    // Another item plays: it may leave continue watching again.
    void reset() { m_removed = false; }

private:
    QPointer<ContentBloc> m_content;
    QPointer<EpisodsBloc> m_episods;
    bool m_removed = false;
};

}  // namespace orvane

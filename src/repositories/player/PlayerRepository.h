#pragma once

#include "shared/utils/ContentsType.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

namespace orvane {

// The viewing history of the selected playlist: favourites, watched marks and resume points.
// Each change reads the stored text, changes it and writes it back without yielding.
class PlayerRepository : public QObject {
    Q_OBJECT
public:
    explicit PlayerRepository(QObject* parent = nullptr);

    QCoro::Task<bool> liked(ContentsType kind, QString id);
    QCoro::Task<bool> watched(ContentsType kind, QString id);
    QCoro::Task<bool> saveToContinueWatching(ContentsType kind, QString id, double progress);
    QCoro::Task<bool> removeFromContinueWatching(QString id);

    // The synchronous steps (the tasks above wrap them).
    static bool toggleFavorite(ContentsType kind, const QString& id);
    static bool markWatched(ContentsType kind, const QString& id);
    static bool saveProgress(ContentsType kind, const QString& id, double progress);
    static bool removeProgress(const QString& id);
};

}  // namespace orvane

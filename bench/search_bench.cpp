// Timed run of the Home page rows and the search over a catalogue of 300,000 channels, 150,000
// movies and 50,000 series: the Home rows' computation, the UI-thread work per keystroke (the
// call itself and the longest stall of the event loop while typing), and the time from the last
// keystroke until its results are shown. Prints one JSON line.
//   search_bench [CHANNELS MOVIES SERIES]
#include "blocs/content/ContentBloc.h"
#include "views/latest/LatestViewModel.h"
#include "views/search/SearchViewModel.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

using namespace orvane;

namespace {
// Twenty-four words; titles combine two of them, so a query made of two words matches only some
// titles.
const char* const kWords[] = {"night", "river",  "gold", "shadow", "storm",  "garden", "iron",  "silent",
                              "north", "ocean",  "fire", "glass",  "crown",  "winter", "light", "stone",
                              "wild",  "secret", "city", "dream",  "broken", "last",   "blue",  "hidden"};
constexpr int kWordCount = int(sizeof(kWords) / sizeof(kWords[0]));

// For i 30 and prefix "TV": 30 % 24 is 6 and 30 / 24 % 24 is 1, giving "TV iron river 30"; the
// number keeps every title unique.
QString name(int i, const char* prefix) {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(QLatin1String(prefix), QLatin1String(kWords[i % kWordCount]),
             QLatin1String(kWords[(i / kWordCount) % kWordCount]), QString::number(i));
}

ContentPtr title(int i, const char* prefix, const QString& category) {
    auto c = std::make_shared<ContentModel>();
    c->setId(QString::number(i));
    c->setTitle(name(i, prefix));
    c->setCategoryId(category);
    // The multiplier scatters added times, so newest first does not follow id order: i 2 gives
    // 1600015838.
    c->setAdded(QString::number(1600000000 + (i * 7919) % 100000000));
    // Ratings run from 0 to 9.9 in steps of 0.1: i 57 gives "5.7".
    c->setRating(QString::number((i % 100) / 10.0));
    return c;
}
}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const int channels = argc > 1 ? atoi(argv[1]) : 300000;
    const int movies = argc > 2 ? atoi(argv[2]) : 150000;
    const int series = argc > 3 ? atoi(argv[3]) : 50000;

    ContentState state;
    state.status = ContentProcessStatus::LOADED;
    state.channelCategories = {CategoryModel::make("1", "News")};
    state.movieCategories = {CategoryModel::make("2", "Films")};
    state.seriesCategories = {CategoryModel::make("3", "Shows")};
    for (int i = 0; i < channels; ++i) {
        auto c = std::make_shared<ChannelModel>();
        c->setId(QString::number(i));
        c->setTitle(name(i, "TV"));
        c->setCategoryId("1");
        state.channels << c;
    }
    for (int i = 0; i < movies; ++i) state.movies << title(i, "Film", "2");
    for (int i = 0; i < series; ++i) state.series << title(i, "Show", "3");
    // The catalogue is seeded straight into the bloc, so no loading is timed.
    ContentBloc bloc;
    bloc.seed(state);

    QJsonObject out;
    {
        QElapsedTimer t;
        t.start();
        LatestViewModel latest(&bloc, nullptr);
        out.insert("home_rows_ms", double(t.nsecsElapsed()) / 1e6);
        out.insert("home_movies", latest.movies()->count());
    }

    SearchViewModel search(&bloc);
    // The event loop's longest gap while typing: the UI thread's longest stretch of work.
    qint64 longest = 0;
    QElapsedTimer gap;
    QTimer tick;
    tick.setInterval(1);
    // A 1 ms timer: gap.restart returns the time since the previous timeout, so a long gap means
    // the event loop was busy.
    QObject::connect(&tick, &QTimer::timeout, [&] { longest = qMax(longest, gap.restart()); });

    const QString typed = QStringLiteral("night river");
    double slowestCall = 0;
    QElapsedTimer sinceLast;
    int typedKeys = 0;
    QTimer typist;
    // At 120 ms per key, the 11 characters of "night river" take about 1.3 s.
    typist.setInterval(120);  // a fast typist
    QObject::connect(&typist, &QTimer::timeout, [&] {
        if (typedKeys == typed.size()) {
            typist.stop();
            return;
        }
        ++typedKeys;
        QElapsedTimer call;
        call.start();
        // Each key sends the prefix typed so far: "n", "ni", up to the whole phrase.
        search.setQuery(typed.left(typedKeys));
        slowestCall = qMax(slowestCall, double(call.nsecsElapsed()) / 1e6);
        // Restarted after each call, so its last start is the moment the final keystroke's call
        // returned.
        sinceLast.start();
    });
    double resultsMs = -1;
    int shownBefore = search.shownResults();
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Finished only when all keys are in, the shown count has grown past shownBefore, no
        // search is running and the query is the whole phrase.
        if (typedKeys == typed.size() && search.shownResults() > shownBefore && !search.searching() &&
            search.query() == typed) {
            resultsMs = double(sinceLast.nsecsElapsed()) / 1e6;
            app.quit();
        }
    });
    // Connected after the first slot on the same timer, so it runs after setQuery; at the last key
    // typedKeys already equals the length, so shownBefore keeps the count from the keystroke
    // before.
    QObject::connect(&typist, &QTimer::timeout, [&] {
        if (typedKeys < typed.size()) shownBefore = search.shownResults();
    });
    gap.start();
    tick.start();
    typist.start();
    watch.start();
    // Gives up after 60 s; resultsMs then stays -1 and the exit code is 1.
    QTimer::singleShot(60000, &app, &QGuiApplication::quit);
    app.exec();

    out.insert("titles", channels + movies + series);
    out.insert("keystroke_call_max_ms", slowestCall);
    out.insert("ui_longest_stall_ms", double(longest));
    out.insert("results_after_last_key_ms", resultsMs);
    out.insert("results_channels", search.channels()->count());
    out.insert("results_movies", search.movies()->count());
    out.insert("results_series", search.series()->count());
    const QByteArray text = QJsonDocument(out).toJson(QJsonDocument::Compact);
    std::printf("%s\n", text.constData());
    return resultsMs < 0 ? 1 : 0;
}

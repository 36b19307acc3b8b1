/*
 * Lets other screens open a detail page. find looks a record up in the ContentBloc's catalogue,
 * needsPin decides whether the adult lock applies, and open pushes the page either directly or
 * through the shell's lock prompt.
 */
#include "DetailPages.h"

#include "blocs/content/ContentBloc.h"
#include "models/AdultContent.h"
#include "shared/config/ServiceRegistry.h"
#include "views/shell/Shell.h"
#include "views/widgets/AppRoot.h"

#include <QTimer>

namespace orvane::DetailPages {

ContentPtr find(ContentsType kind, const QString& id) {
    AppRoot* root = AppRoot::instance();
    ContentBloc* content = root ? root->contentBloc() : nullptr;
    // No app root, no bloc or an empty id each give null.
    if (!content || id.isEmpty()) return nullptr;
    const QList<ContentPtr>& list =
        kind == ContentsType::series ? content->state().series : content->state().movies;
    for (const ContentPtr& c : list)
        if (c->textIs(ContentModel::Id, id)) return c;
    return nullptr;
}

bool needsPin(const QString& categoryTitle, const QString& title) {
    return AdultContent::isAdult(categoryTitle) || AdultContent::isAdult(title);
}

void open(ContentsType kind, const QString& id, bool locked) {
    auto push = [kind, id] {
        if (AppRoot* root = AppRoot::instance()) {
            if (kind == ContentsType::series)
                root->pushPage(kSeries, {{QStringLiteral("seriesId"), id}});
            else
                root->pushPage(kMovie, {{QStringLiteral("contentId"), id}});
        }
    };
    if (!locked) {
        push();
        return;
    }
    // The page comes once the prompt has closed, not from inside its answer.
    if (auto shell = service<Shell>()) shell->showLockAlert([push] { QTimer::singleShot(0, push); });
}

}  // namespace orvane::DetailPages
